/*
 * Asks which sections the complete event summary should have and whether sub-events start on a new
 * page. The constructor builds a list of ticked items and a check box; after the dialog is
 * accepted the caller reads the choices through Secoes and QuebraPorSubevento.
 */
#include "reports/eventos/formRelResumoCompleto.h"

#include "core/startup/QuorvelleVersion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRelResumoCompleto::TfrmRelResumoCompleto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelResumoCompleto"));
    setWindowTitle(QuorvelleVersion::ApplicationTitle());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Visualizar"), this));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("chklstbxVisualiza"));
    // The order is a contract: Secoes returns the ticks by position, and
    // TrelResumoEventoCompleto::Secao numbers the sections in this same order. Moving an item here
    // alone would print another section than the one ticked.
    for (const char *item : {"Ordem de Culto/Roteiro", "Observações", "Participantes X funções no evento",
                             "Equipes no Evento", "Músicas", "Equipes nas músicas", "Participantes X funções nas músicas",
                             "Recursos alocados"}) {
        auto *i = new QListWidgetItem(QString::fromUtf8(item), m_lista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    layout->addWidget(m_lista);
    m_quebra = new QCheckBox(QStringLiteral("&Quebrar página por subevento"), this);
    m_quebra->setObjectName(QStringLiteral("chkQuebraPagina"));
    layout->addWidget(m_quebra);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancela"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(botoes);
}

// Reads the ticks by row, so index 0 is the order of service and index 7 the resources. The
// constructor has to add at least eight items, as item() returns null for a row that does not
// exist.
std::array<bool, 8> TfrmRelResumoCompleto::Secoes() const
{
    std::array<bool, 8> secoes{};
    for (int i = 0; i < 8; ++i)
        secoes[i] = m_lista->item(i)->checkState() == Qt::Checked;
    return secoes;
}

bool TfrmRelResumoCompleto::QuebraPorSubevento() const
{
    return m_quebra->isChecked();
}
