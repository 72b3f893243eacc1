/*
 * Lets the user tick which sections of a person's record to show. The row of the list is the
 * number of the section, and Prepara(), habilita() and Marcadas() rely on that to go from one to
 * the other. Prepara() sets ticks and availability for the kind of person, and Marcadas() reads
 * the outcome back.
 */
#include "reports/pessoas/TfrmParamDadosPartic.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmParamDadosPartic::TfrmParamDadosPartic(const QString &tituloDoPrograma, QWidget *parent)
    : QDialog(parent), m_lista(new QListWidget(this)), m_quebra(new QCheckBox(QStringLiteral("Quebrar página por participante"), this))
{
    setObjectName(QStringLiteral("frmParamDadosPartic"));
    setWindowTitle(tituloDoPrograma);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Visualizar"), this));
    m_lista->setObjectName(QStringLiteral("chklstbxVisualiza"));
    for (int i = 0; i < SecaoDaFicha::Quantas; ++i) {
        // Being given the list as parent, the item is appended to it and owned by it, so it lands
        // on row i.
        auto *item = new QListWidgetItem(SecaoDaFicha::Nome(SecaoDaFicha::Secao(i)), m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    layout->addWidget(m_lista);
    m_quebra->setObjectName(QStringLiteral("CheckBox1"));
    m_quebra->setChecked(true);
    // Hidden but checked, so QuebraPagina() returns true as long as no code changes the box.
    m_quebra->setVisible(false);
    layout->addWidget(m_quebra);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancela"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(botoes);
    resize(300, 320);
}

// Ticks everything again before disabling, so choices from an earlier use do not carry over. The
// order matters: habilita() clears the tick of a section it disables.
void TfrmParamDadosPartic::Prepara(bool pessoaFisica, bool podeVerAnotacoes)
{
    for (int i = 0; i < SecaoDaFicha::Quantas; ++i) {
        m_lista->item(i)->setCheckState(Qt::Checked);
        const auto secao = SecaoDaFicha::Secao(i);
        habilita(secao, pessoaFisica || SecaoDaFicha::DePessoaJuridica(secao));
    }
    // The permission is applied after the loop, which has just enabled the notes for a natural
    // person.
    if (pessoaFisica && !podeVerAnotacoes)
        habilita(SecaoDaFicha::Anotacoes, false);
}

// Disabling also removes the tick; enabling leaves the tick as it is, so the caller sets it.
void TfrmParamDadosPartic::habilita(SecaoDaFicha::Secao secao, bool habilitada)
{
    QListWidgetItem *item = m_lista->item(secao);
    item->setFlags(habilitada ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    if (!habilitada)
        item->setCheckState(Qt::Unchecked);
}

SecaoDaFicha::Marcadas TfrmParamDadosPartic::Marcadas() const
{
    SecaoDaFicha::Marcadas marcadas{};
    for (int i = 0; i < SecaoDaFicha::Quantas; ++i) {
        const QListWidgetItem *item = m_lista->item(i);
        // A disabled section counts as not chosen even if its tick were set.
        marcadas[i] = item->checkState() == Qt::Checked && (item->flags() & Qt::ItemIsEnabled);
    }
    return marcadas;
}

bool TfrmParamDadosPartic::QuebraPagina() const
{
    return m_quebra->isChecked();
}
