/*
 * Builds a modal-style form for several items of one resource type and hands what was typed to the
 * data module, which does the checking and the creating. The constructor lays out the boxes and
 * fills the lists from the module, so the module must outlive the dialog. OK copies the boxes into
 * a VariosRecursos and calls CadastraVarios. During that call the module can name a box through
 * focaCampo, which moves the focus there. A refusal leaves the dialog open with everything as
 * typed, while any count closes it.
 */
#include "events/resources/TfrmCadVariosRecursosMateriais.h"

#include "events/resources/TdmRecursosTecnicos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmCadVariosRecursosMateriais::TfrmCadVariosRecursosMateriais(TdmRecursosTecnicos &dm, int codTipoRecTec,
                                                               const QString &nomeTipoRecTec, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_codTipo(codTipoRecTec)
    , m_nome(new QLineEdit(nomeTipoRecTec, this))
    , m_quantidade(new QLineEdit(this))
    , m_custo(new QLineEdit(this))
    , m_garantia(new QLineEdit(this))
    , m_dataAquisicao(new QDateEdit(this))
    , m_formas(new QButtonGroup(this))
    , m_localCompra(new QComboBox(this))
    , m_local(new QComboBox(this))
    , m_motivo(new QComboBox(this))
    , m_foraDeUso(new QCheckBox(QStringLiteral("Fora de uso"), this))
    , m_manutencao(new QCheckBox(QStringLiteral("Necessita manutenção"), this))
    , m_necessidades(new QPlainTextEdit(this))
    , m_obs(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmCadVariosRecursosMateriais"));
    setWindowTitle(QStringLiteral("QUORVELLE 3.0"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto nomeia = [](QWidget *w, const char *nome) { w->setObjectName(QString::fromLatin1(nome)); };
    nomeia(m_nome, "edtNome");
    m_nome->setMaxLength(50);
    form->addRow(QStringLiteral("Nome"), m_nome);
    nomeia(m_quantidade, "edtQuantidade");
    form->addRow(QStringLiteral("Quantidade de itens"), m_quantidade);

    auto *formas = new QGroupBox(QStringLiteral(" Adquirido por "), this);
    auto *lf = new QHBoxLayout(formas);
    const auto &kinds = TdmRecursosTecnicos::FormasDeAquisicao();
    // The button id is the position in FormasDeAquisicao, and ok() turns it back into a code with
    // the same list. A button with id 2 therefore stands for the third entry, and the ids must
    // keep following the list's order.
    for (int i = 0; i < kinds.size(); ++i) {
        auto *r = new QRadioButton(kinds.at(i).second, formas);
        r->setObjectName(QStringLiteral("rbForma") + kinds.at(i).first);
        m_formas->addButton(r, i);
        lf->addWidget(r);
    }
    // Needs at least one acquisition kind in the list, since button(0) is null when there is none.
    m_formas->button(0)->setChecked(true);
    form->addRow(formas);

    nomeia(m_dataAquisicao, "dtpDataAquisicao");
    m_dataAquisicao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_dataAquisicao->setCalendarPopup(true);
    // No date until one is chosen.
    m_dataAquisicao->setSpecialValueText(QStringLiteral(" "));
    // A date box always holds a date, so its minimum stands for none: Qt shows the special text in
    // place of that value, and ok() leaves dataAquisicao invalid when it finds it.
    m_dataAquisicao->setDate(m_dataAquisicao->minimumDate());
    form->addRow(QStringLiteral("Data de aquisição"), m_dataAquisicao);
    nomeia(m_custo, "edtCusto");
    form->addRow(QStringLiteral("Custo (R$)"), m_custo);
    nomeia(m_garantia, "edtPrazoGarantia");
    m_garantia->setMaxLength(4);
    form->addRow(QStringLiteral("Prazo de garantia (dias)"), m_garantia);
    nomeia(m_localCompra, "cbLocalCompra");
    // Must come before lineEdit() is used below, because a combo box that isn't editable has no
    // line edit.
    m_localCompra->setEditable(true);
    m_localCompra->addItems(m_dm.LocaisDeCompra());
    // Adding items to an empty combo box selects the first one. Without this, a place nobody chose
    // would be saved as the origin.
    m_localCompra->setCurrentText(QString());
    m_localCompra->lineEdit()->setMaxLength(50);
    form->addRow(QStringLiteral("Local da compra/aluguel/doador"), m_localCompra);
    nomeia(m_local, "cbLocal");
    // The blank first entry carries no data, so leaving it selected gives an invalid QVariant as
    // codLocal. Index 0 has to stay blank for the Delete key to work as the tooltip says.
    m_local->addItem(QString());
    for (const TdmRecursosTecnicos::Item &l : m_dm.Locais())
        m_local->addItem(l.nome, l.codigo);
    m_local->setToolTip(QStringLiteral("Tecle Delete para deixar sem localização"));
    form->addRow(QStringLiteral("Localização"), m_local);
    nomeia(m_foraDeUso, "chkForaDeUso");
    form->addRow(m_foraDeUso);
    nomeia(m_motivo, "cbMotivoDesuso");
    m_motivo->setEditable(true);
    m_motivo->addItems(TdmRecursosTecnicos::MotivosDeDesuso());
    form->addRow(QStringLiteral("Motivo"), m_motivo);
    nomeia(m_manutencao, "chkNecessitaManutencao");
    form->addRow(m_manutencao);
    nomeia(m_necessidades, "mmNecessidadesManutencao");
    form->addRow(QStringLiteral("Necessidades de manutenção"), m_necessidades);
    nomeia(m_obs, "mmObs");
    form->addRow(QStringLiteral("Observações"), m_obs);
    layout->addLayout(form);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto *okBotao = new QPushButton(QStringLiteral("OK"), this);
    nomeia(okBotao, "btnOK");
    okBotao->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    nomeia(cancela, "btnCancela");
    botoes->addWidget(okBotao);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);

    connect(okBotao, &QPushButton::clicked, this, &TfrmCadVariosRecursosMateriais::ok);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_foraDeUso, &QCheckBox::toggled, this, &TfrmCadVariosRecursosMateriais::habilita);
    connect(m_manutencao, &QCheckBox::toggled, this, &TfrmCadVariosRecursosMateriais::habilita);
    connect(&m_dm, &TdmRecursosTecnicos::focaCampo, this, &TfrmCadVariosRecursosMateriais::foca);
    // Both check boxes start unchecked and have emitted no toggled signal, so the dependent boxes
    // get their first state here.
    habilita();
}

// Unchecking a box only locks its text and doesn't erase it, so checking it again brings the text
// back. ok() is what keeps locked text out of the records.
void TfrmCadVariosRecursosMateriais::habilita()
{
    m_motivo->setEnabled(m_foraDeUso->isChecked());
    m_necessidades->setReadOnly(!m_manutencao->isChecked());
}

void TfrmCadVariosRecursosMateriais::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Delete && focusWidget() == m_local) {
        m_local->setCurrentIndex(0);
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Field names without a box in this list leave the focus where it is.
void TfrmCadVariosRecursosMateriais::foca(const QString &campo)
{
    QWidget *caixa = campo == QLatin1String("Nome")            ? static_cast<QWidget *>(m_nome)
                     : campo == QLatin1String("Quantidade")    ? m_quantidade
                     : campo == QLatin1String("PrazoGarantia") ? m_garantia
                     : campo == QLatin1String("Custo")         ? m_custo
                                                               : nullptr;
    if (caixa)
        caixa->setFocus();
}

// Quantity, cost and warranty go over as raw text, because the module reads and judges them.
void TfrmCadVariosRecursosMateriais::ok()
{
    TdmRecursosTecnicos::VariosRecursos v;
    v.codTipo = m_codTipo;
    v.nome = m_nome->text();
    v.quantidade = m_quantidade->text();
    if (m_dataAquisicao->date() != m_dataAquisicao->minimumDate())
        v.dataAquisicao = m_dataAquisicao->date();
    // checkedId() is -1 when no button is checked, and qMax turns that into the first kind.
    v.formaAquisicao = TdmRecursosTecnicos::FormasDeAquisicao().at(qMax(0, m_formas->checkedId())).first;
    v.custo = m_custo->text();
    v.garantia = m_garantia->text();
    v.localCompra = m_localCompra->currentText();
    v.codLocal = m_local->currentData();
    v.foraDeUso = m_foraDeUso->isChecked();
    v.motivoDesuso = v.foraDeUso ? m_motivo->currentText() : QString();
    v.necessitaManutencao = m_manutencao->isChecked();
    v.necessidadesManutencao = v.necessitaManutencao ? m_necessidades->toPlainText() : QString();
    v.obs = m_obs->toPlainText();
    const std::optional<int> criados = m_dm.CadastraVarios(v);
    // Only an empty result is a refusal. Zero, given after a "No" to the numbering question, still
    // accepts the dialog, so a caller must read Criados() to know whether anything was created.
    if (!criados)
        return;
    m_criados = *criados;
    accept();
}
