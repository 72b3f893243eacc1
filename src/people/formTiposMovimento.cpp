/*
 * Builds the dialog that lists movement types in a grid and edits one of them at a time. The
 * constructor creates the controls and then calls recarrega, which reads the list, fills the grid
 * and hands the selected row to carrega; carrega copies that row into the fields and ends in
 * atualizaEstados. Grid rows and m_lista share one order, so a row number indexes both. Saving and
 * deleting go through m_tipos with m_codigoAtual as the key.
 */
#include "people/formTiposMovimento.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/services/MessageService.h"
#include "people/ControlesDoCadastro.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexed by the radio button ids 0 to 2, so the order must match legendas in the constructor: id
// 1 shows the MovDemissao() caption and stores "D".
const QString kSentidos[] = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("B")};

} // namespace

TfrmTiposMovimento::TfrmTiposMovimento(TiposMovimento &tipos, MessageService &messages, const TMainSettings &settings,
                                       QWidget *parent)
    : TfrmCadastroSimples(messages, parent), m_tipos(tipos)
{
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Movimento"));
    auto *layout = new QVBoxLayout(this);
    auto *botoes = new QHBoxLayout;
    ControlesDoCadastro::Botoes(botoes, this, {{&m_novo, "&Novo"}, {&m_altera, "&Altera"}, {&m_exclui, "&Exclui"},
                                               {&m_salva, "&Salva"}, {&m_cancela, "&Cancela"}});
    m_novo->setToolTip(QStringLiteral("Inclui um novo registro"));
    m_altera->setToolTip(QStringLiteral("Altera o registro corrente"));
    m_exclui->setToolTip(QStringLiteral("Exclui o registro corrente"));
    m_salva->setToolTip(QStringLiteral("Salva o registro corrente"));
    m_cancela->setToolTip(QStringLiteral("Cancela o inclusão ou alteração"));
    layout->addLayout(botoes);
    auto *form = new QFormLayout;
    m_nome = new QLineEdit(this);
    form->addRow(QStringLiteral("Tipo de movimento"), m_nome);
    layout->addLayout(form);
    auto *grupo = new QGroupBox(QStringLiteral(" Sentido "), this);
    auto *linha = new QHBoxLayout(grupo);
    m_sentido = new QButtonGroup(this);
    const QString legendas[] = {settings.MovAdmissao(), settings.MovDemissao(), QStringLiteral("Ambos")};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(legendas[i], grupo);
        m_sentido->addButton(b, i);
        linha->addWidget(b);
    }
    layout->addWidget(grupo);
    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("dbgrdTiposMovimento"),
                                         {QStringLiteral("Movimentos realizados"), QStringLiteral("Sentido")});
    layout->addWidget(m_grade, 1);
    auto *fim = new QHBoxLayout;
    fim->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    fim->addWidget(m_ok);
    layout->addLayout(fim);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    ligaControles();
    // Comes last because it writes to the grid, the name and the radio buttons created above.
    recarrega(0);
}

// Selects the row whose code is codigo: with codes 5, 8 and 9, recarrega(8) selects row 1. A code
// not in the list falls back to row 0, and an empty list gives -1, which carrega turns into a
// blank type.
void TfrmTiposMovimento::recarrega(int codigo)
{
    m_lista = m_tipos.Lista();
    QVector<QStringList> linhas;
    int selecionada = m_lista.isEmpty() ? -1 : 0;
    for (const auto &t : m_lista) {
        if (t.codigo == codigo)
            selecionada = int(linhas.size());
        linhas.append({t.nome, t.sentido});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    carrega(selecionada);
}

void TfrmTiposMovimento::carrega(int linha)
{
    const TiposMovimento::Tipo t = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : TiposMovimento::Tipo{};
    m_codigoAtual = t.codigo;
    m_nome->setText(t.nome);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared. Without this, a type with no matching direction would still
    // show the previous type's.
    m_sentido->setExclusive(false);
    for (QAbstractButton *b : m_sentido->buttons())
        b->setChecked(false);
    m_sentido->setExclusive(true);
    for (int i = 0; i < 3; ++i)
        if (t.sentido == kSentidos[i])
            m_sentido->button(i)->setChecked(true);
    atualizaEstados();
}

void TfrmTiposMovimento::atualizaEstados()
{
    m_nome->setReadOnly(!m_editando);
    for (QAbstractButton *b : m_sentido->buttons())
        b->setEnabled(m_editando);
    atualizaBotoes(m_codigoAtual != 0);
}

// checkedId() is -1 when no direction is chosen, and an empty string is then passed instead of
// indexing kSentidos. A 0 from Salva counts as "not stored": the name gets the focus and the
// caller receives the 0.
int TfrmTiposMovimento::grava()
{
    const int escolhido = m_sentido->checkedId();
    // The direction the user chose is the one stored.
    const int codigo = m_tipos.Salva({m_codigoAtual, m_nome->text(), escolhido >= 0 ? kSentidos[escolhido] : QString()});
    if (codigo == 0)
        m_nome->setFocus();
    return codigo;
}

bool TfrmTiposMovimento::apaga()
{
    return m_tipos.Exclui(m_codigoAtual);
}

// OK, Esc and the window's close button all end here, so this one check keeps the dialog open
// during an edit.
void TfrmTiposMovimento::done(int resultado)
{
    if (m_editando) {
        m_messages.ShowMessage(QStringLiteral("Você deve salvar ou cancelar a operação de inclusão/alteração antes de fechar!"));
        return;
    }
    QDialog::done(resultado);
}
