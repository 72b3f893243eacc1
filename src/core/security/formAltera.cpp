/*
 * Asks for a new password twice in a modal window and tells the caller whether the change was
 * accepted. Execute sets the user name, empties both boxes and runs the window. OK passes the name
 * and both texts to PasswordChangeRules; an accepted outcome closes the window, while a refused
 * one keeps it open and moves focus to the box the outcome points to.
 */
#include "core/security/formAltera.h"

#include "core/security/PasswordChangeRules.h"
#include "core/startup/QuorvelleVersion.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAltera::TfrmAltera(TdmSeguranca &seguranca, QWidget *parent)
    : QDialog(parent), m_seguranca(seguranca)
{
    lblUsuario = new QLabel(this);
    edtNova = new QLineEdit(this);
    edtNova->setEchoMode(QLineEdit::Password);
    edtConfirma = new QLineEdit(this);
    edtConfirma->setEchoMode(QLineEdit::Password);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);

    auto *box = new QGroupBox(QString::fromUtf8(" Alteração de senha "), this);
    auto *fields = new QFormLayout(box);
    fields->addRow(QString::fromUtf8("Usuário:"), lblUsuario);
    fields->addRow(QStringLiteral("Nova senha:"), edtNova);
    fields->addRow(QString::fromUtf8("Confirmação:"), edtConfirma);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);

    connect(BitBtn2, &QPushButton::clicked, this, &TfrmAltera::BitBtn2Click);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The name is set after construction, so the label is filled at each show.
void TfrmAltera::showEvent(QShowEvent *event)
{
    setWindowTitle(QuorvelleVersion::ApplicationTitle());
    lblUsuario->setText(m_userName);
    edtNova->setFocus();
    QDialog::showEvent(event);
}

void TfrmAltera::BitBtn2Click()
{
    const PasswordChangeRules::Outcome outcome =
        PasswordChangeRules(m_seguranca).Confirma(m_userName, edtNova->text(), edtConfirma->text());
    if (outcome.accepted) {
        accept();
        return;
    }
    // Any field other than Confirmacao leads back to the new password box.
    QLineEdit *field = outcome.focus == PasswordChangeRules::Field::Confirmacao ? edtConfirma : edtNova;
    field->setFocus();
    if (outcome.select)
        field->selectAll();
}

bool TfrmAltera::Execute(const QString &userName)
{
    SetUserName(userName);
    edtNova->clear();
    edtConfirma->clear();
    const bool ok = exec() == QDialog::Accepted;
    // The boxes live as long as the window object, so the typed passwords are cleared after OK and
    // Cancel alike.
    edtNova->clear();
    edtConfirma->clear();
    return ok;
}
