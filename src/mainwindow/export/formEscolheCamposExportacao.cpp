/*
 * Shows the field names as a checkable list and, on OK, keeps the checked ones. Both mark buttons
 * go through MarcaTodos; accept is the one place that fills m_campos, so a caller can read
 * CamposExcel without looking at the dialog's result.
 */
#include "mainwindow/export/formEscolheCamposExportacao.h"

#include <QLabel>
#include "mainwindow/widgets/LinhaDeBotoes.h"

#include <QListWidget>
#include <QVBoxLayout>

TfrmEscolheCamposExportacao::TfrmEscolheCamposExportacao(const QString &caption, const QStringList &campos,
                                                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEscolheCamposExportacao"));
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Escolha os campos que deseja exportar"), this));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("chklstCampos"));
    for (const QString &campo : campos) {
        auto *item = new QListWidgetItem(campo, m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so the state is set even
        // though it is unchecked.
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(m_lista, 1);
    auto *row = new LinhaDeBotoes(this);
    row->Adiciona(QStringLiteral("Marca todos"), [this] { MarcaTodos(true); });
    row->Adiciona(QStringLiteral("Desmarca todos"), [this] { MarcaTodos(false); });
    row->Adiciona(QStringLiteral("OK"), [this] { accept(); });
    row->Adiciona(QStringLiteral("Cancela"), [this] { reject(); });
    layout->addLayout(row);
}

void TfrmEscolheCamposExportacao::MarcaTodos(bool checked)
{
    for (int i = 0; i < m_lista->count(); ++i)
        SetMarcado(i, checked);
}

void TfrmEscolheCamposExportacao::SetMarcado(int index, bool checked)
{
    // index must be below the list's count, as item() returns null outside it.
    m_lista->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmEscolheCamposExportacao::accept()
{
    // Cleared first, so that accepting again does not append to an earlier choice.
    m_campos.clear();
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked)
            m_campos << m_lista->item(i)->text();
    QDialog::accept();
}
