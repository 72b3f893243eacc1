/*
 * Asks for the options of the growth chart in a dialog that lives on between uses. Pergunta
 * refreshes the captions, lets the given executor show the dialog and turns the way it was closed
 * into an answer. The choices travel from the boxes to m_opcoes in ok() alone, so boxes changed
 * and then cancelled stay changed on screen but do not reach the answer.
 */
#include "reports/charts/formCrescMembresia.h"

#include "core/mainsettings/TMainSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The layout makes the group box the parent of the boxes, whatever parent they were created with.
QGroupBox *grupo(const QString &titulo, const QList<QWidget *> &caixas, QWidget *pai)
{
    auto *g = new QGroupBox(titulo, pai);
    auto *l = new QVBoxLayout(g);
    for (QWidget *c : caixas)
        l->addWidget(c);
    return g;
}

} // namespace

TfrmCrescMembresia::TfrmCrescMembresia(const TMainSettings &settings, std::function<void()> abreAjuda, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_abreAjuda(std::move(abreAjuda))
{
    setObjectName(QStringLiteral("frmCrescMembresia"));
    setWindowTitle(QStringLiteral("Crescimento de Membresia"));
    m_mensal = new QRadioButton(QStringLiteral("Mensal"), this);
    m_mensal->setObjectName(QStringLiteral("rdbtnMensal"));
    m_anual = new QRadioButton(QStringLiteral("Anual"), this);
    m_anual->setObjectName(QStringLiteral("rdbtnAnual"));
    m_anual->setChecked(true);
    m_arrolamentos = new QCheckBox(this);
    m_arrolamentos->setObjectName(QStringLiteral("chkArrolamentos"));
    m_desligamentos = new QCheckBox(this);
    m_desligamentos->setObjectName(QStringLiteral("chkDesligamentos"));
    m_diferenca = new QCheckBox(this);
    m_diferenca->setObjectName(QStringLiteral("chkDiferenca"));
    m_crescimento = new QCheckBox(QStringLiteral("Crescimento"), this);
    m_crescimento->setObjectName(QStringLiteral("chkCrescimento"));
    for (QCheckBox *c : {m_arrolamentos, m_desligamentos, m_diferenca, m_crescimento})
        c->setChecked(true);
    m_todos = new QRadioButton(this);
    m_todos->setObjectName(QStringLiteral("rdbtnTodosOsMembros"));
    m_todos->setChecked(true);
    m_ativos = new QRadioButton(this);
    m_ativos->setObjectName(QStringLiteral("rdbtnApenasMembrosAtivos"));

    // Radio buttons without a button group exclude each other among siblings, so a group box for
    // each pair lets the measure and the members be chosen independently.
    auto *medicao = grupo(QStringLiteral(" Medição "), {m_mensal, m_anual}, this);
    auto *mostrar = grupo(QStringLiteral(" Mostrar "), {m_arrolamentos, m_desligamentos, m_diferenca, m_crescimento}, this);
    auto *considerar = grupo(QStringLiteral(" Considerar "), {m_todos, m_ativos}, this);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *okBotao = botoes->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    okBotao->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    QPushButton *ajuda = botoes->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    // Joined to the button itself, since ok() must store the choices before it calls accept().
    connect(okBotao, &QPushButton::clicked, this, &TfrmCrescMembresia::ok);
    // Marks the cancel before closing. Esc and the title bar close the dialog without passing
    // here, so they leave the mark as it was.
    connect(botoes, &QDialogButtonBox::rejected, this, [this] {
        m_cancelado = true;
        reject();
    });
    connect(ajuda, &QPushButton::clicked, this, [this] {
        if (m_abreAjuda)
            m_abreAjuda();
    });
    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : {static_cast<QWidget *>(medicao), static_cast<QWidget *>(mostrar),
                       static_cast<QWidget *>(considerar), static_cast<QWidget *>(botoes)})
        layout->addWidget(w);
}

void TfrmCrescMembresia::AplicaPalavras()
{
    // Plurals are made by adding an "s" to the configured word: "Membro" and "Ativo" give "Apenas
    // membros ativos".
    const QString admissao = m_settings.MovAdmissao(), demissao = m_settings.MovDemissao();
    const QString membros = m_settings.VinculoMembro().toLower() + u's';
    m_arrolamentos->setText(admissao);
    m_desligamentos->setText(demissao);
    m_diferenca->setText(admissao + QStringLiteral(" - ") + demissao);
    m_todos->setText(QStringLiteral("Todos os ") + membros);
    m_ativos->setText(QStringLiteral("Apenas ") + membros + u' ' + m_settings.VinculoAtivo().toLower() + u's');
}

TfrmCrescMembresia::Resposta TfrmCrescMembresia::Pergunta(const std::function<int(QDialog &)> &executor)
{
    AplicaPalavras();
    // Closing by the title bar keeps the last button's mark and copies nothing.
    const bool aceito = executor(*this) == QDialog::Accepted;
    Resposta r;
    // After "Ok", desenha is true and the options are filled. After "Cancela" it is false. When
    // the dialog is closed in another way the last button decides: drawing goes on without
    // options, and the caller keeps those it has, unless that button was "Cancela".
    r.desenha = !m_cancelado;
    if (aceito)
        r.opcoes = m_opcoes;
    return r;
}

void TfrmCrescMembresia::ok()
{
    // One button of each pair is read and negated: what is not monthly is yearly, and what is not
    // for all members is for the active ones.
    m_opcoes.anual = !m_mensal->isChecked();
    m_opcoes.apenasAtivos = !m_todos->isChecked();
    m_opcoes.admissoes = m_arrolamentos->isChecked();
    m_opcoes.demissoes = m_desligamentos->isChecked();
    m_opcoes.diferenca = m_diferenca->isChecked();
    m_opcoes.crescimento = m_crescimento->isChecked();
    // Takes back the mark of an earlier "Cancela", which would otherwise stop the drawing although
    // "Ok" was pressed.
    m_cancelado = false;
    accept();
}
