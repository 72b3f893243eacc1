/*
 * Asks which spreadsheet program an export is for, with two radio buttons and an Ok/Cancela pair.
 * Only the Calc button is kept as a member: the two share one parent and exclude each other, so
 * its state alone gives the answer. Calc() reports that state however the dialog ended, so a
 * caller has to check for acceptance first.
 */
#include "mainwindow/export/formEscolhePlanilha.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmEscolhePlanilha::TfrmEscolhePlanilha(bool calc, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEscolhePlanilha"));
    setWindowTitle(QStringLiteral("Exportação para planilha"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral(" Exportar para "), this);
    auto *groupLayout = new QVBoxLayout(group);
    auto *excel = new QRadioButton(QStringLiteral("MS Excel"), group);
    excel->setObjectName(QStringLiteral("rbExcel"));
    m_calc = new QRadioButton(QStringLiteral("Calc (brOffice/Open Office)"), group);
    m_calc->setObjectName(QStringLiteral("rbCalc"));
    groupLayout->addWidget(excel);
    groupLayout->addWidget(m_calc);
    (calc ? m_calc : excel)->setChecked(true);
    layout->addWidget(group);
    auto *buttons = new QDialogButtonBox(this);
    // The roles, not the captions, decide which signal a button raises: AcceptRole leads to
    // accepted and RejectRole to rejected.
    buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool TfrmEscolhePlanilha::Calc() const
{
    return m_calc->isChecked();
}
