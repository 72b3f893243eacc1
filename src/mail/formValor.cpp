#include "mail/formValor.h"

#include "core/helpers/TextoPtBr.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TfrmValor::TfrmValor(double valor, QWidget *parent) : QDialog(parent), m_valor(new QDoubleSpinBox(this))
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0"));
    auto *grupo = new QGroupBox(QStringLiteral(" Entre com o valor "), this);
    auto *grupoLayout = new QVBoxLayout(grupo);
    m_valor->setObjectName(QStringLiteral("edtValor"));
    m_valor->setLocale(TextoPtBr::Locale());
    m_valor->setPrefix(QStringLiteral("R$ "));
    m_valor->setDecimals(2);
    m_valor->setRange(0, 999999.99);
    m_valor->setGroupSeparatorShown(true);
    m_valor->setValue(valor);
    grupoLayout->addWidget(m_valor);
    auto *botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
}

// A currency keeps four decimal places.
double TfrmValor::Valor() const
{
    return std::round(m_valor->value() * 10000.0) / 10000.0;
}
