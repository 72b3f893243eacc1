/*
 * Builds a small modal dialog with one masked field; OK and Cancelar end it as accepted or
 * rejected, and the caller reads Senha only after acceptance.
 */
#include "mail/formAutenticaEmail.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAutenticaEmail::TfrmAutenticaEmail(QWidget *parent) : QDialog(parent), m_senha(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Autenticação"));
    auto *grupo = new QGroupBox(QStringLiteral(" Senha "), this);
    auto *grupoLayout = new QVBoxLayout(grupo);
    m_senha->setObjectName(QStringLiteral("edtSenha"));
    m_senha->setEchoMode(QLineEdit::Password);
    grupoLayout->addWidget(m_senha);
    auto *botoes = new QDialogButtonBox(this);
    // As the default button, OK also answers the Enter key typed in the password field.
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
    // The field takes the focus, so the user can type at once.
    m_senha->setFocus();
}

QString TfrmAutenticaEmail::Senha() const
{
    return m_senha->text();
}
