/*
 * Asks for the date, type and complements of a history entry and hands them to
 * HistoricoParticipante, which accepts or refuses them. Prepara must run before each showing,
 * because it loads the types and restores the last choice. escolheTipo then adapts the complement
 * boxes to the selected type through m_ui. Confirma closes the dialog only when the choice is
 * accepted.
 */
#include "people/formEscolheDataETipoDeHistorico.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheDataETipoDeHistorico::TfrmEscolheDataETipoDeHistorico(HistoricoParticipante &historico, JetConnection &db,
                                                                 const QDate &hoje, QWidget *parent)
    : QDialog(parent), m_historico(historico), m_db(db)
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0"));
    auto *layout = new QVBoxLayout(this);
    m_pessoa = new QLabel(this);
    layout->addWidget(m_pessoa);
    auto *form = new QFormLayout;
    m_data = new QDateEdit(hoje, this);
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_tipo = new QComboBox(this);
    m_comp1 = new QComboBox(this);
    m_comp2 = new QComboBox(this);
    auto *rotulo1 = new QLabel(this), *rotulo2 = new QLabel(this);
    for (QComboBox *c : {m_comp1, m_comp2})
        c->setEditable(true);
    form->addRow(QStringLiteral("Data do histórico"), m_data);
    form->addRow(QStringLiteral("Tipo de histórico"), m_tipo);
    form->addRow(rotulo1, m_comp1);
    form->addRow(rotulo2, m_comp2);
    layout->addLayout(form);
    // Takes the labels and boxes created above, so it has to be made after them.
    m_ui = std::make_unique<ComplementosHistoricoUi>(rotulo1, m_comp1, rotulo2, m_comp2);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TfrmEscolheDataETipoDeHistorico::Confirma);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    // Reacts to the user's choice only; Prepara sets the index from code and therefore calls
    // escolheTipo itself.
    connect(m_tipo, &QComboBox::activated, this, [this] { escolheTipo(); });
}

void TfrmEscolheDataETipoDeHistorico::Prepara(const QString &nomePessoa, int tipoProposto)
{
    // The date is left alone here, so a later showing starts with the one last set in the box.
    m_pessoa->setText(nomePessoa);
    m_tipos = m_historico.Tipos();
    m_tipo->clear();
    for (const auto &t : m_tipos)
        m_tipo->addItem(t.nome, t.codigo);
    const THistoricoEscolhido &ultimo = m_historico.Escolhido();
    // A nonzero proposal wins over the last choice. A code missing from the list gives index -1,
    // which leaves no type selected.
    m_tipo->setCurrentIndex(m_tipo->findData(tipoProposto != 0 ? tipoProposto : ultimo.CodTipoHistorico));
    // Runs before the texts are set, so the complement boxes are already arranged for the type
    // when they receive them.
    escolheTipo();
    // The last choice, or what the caller preset (a team's name).
    m_ui->SetTextos(ultimo.Complemento, ultimo.Complemento2);
}

void TfrmEscolheDataETipoDeHistorico::escolheTipo()
{
    const int codigo = m_tipo->currentIndex() < 0 ? 0 : m_tipo->currentData().toInt();
    // Stays a default type when nothing is selected or no code matches, and m_ui is still updated
    // with it.
    HistoricoParticipante::TipoHistorico tipo;
    for (const auto &t : m_tipos)
        if (t.codigo == codigo)
            tipo = t;
    m_ui->Atualiza(m_db, tipo, true);
}

void TfrmEscolheDataETipoDeHistorico::Confirma()
{
    const int codigo = m_tipo->currentIndex() < 0 ? 0 : m_tipo->currentData().toInt();
    int foco = -1;
    if (m_historico.ConfirmaEscolha(codigo, m_data->date(), m_ui->Complemento(1), m_ui->Complemento(2), &foco)) {
        accept();
        return;
    }
    // The order must match the positions that ConfirmaEscolha reports in foco: 1 puts the cursor
    // in the date, 3 in the second complement. If foco is still -1, the focus doesn't move.
    QWidget *caixas[] = {m_tipo, m_data, m_comp1, m_comp2};
    if (foco >= 0)
        caixas[foco]->setFocus();
}
