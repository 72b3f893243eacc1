/*
 * Checks the two login entries in a fixed order and stops at the first blank one, so a call shows
 * at most one error box.
 */
#include "core/security/LoginDialog.h"

#include "core/services/MessageService.h"

LoginDialog::Field LoginDialog::CheckEntries(MessageService &messages, const QString &userName,
                                             const QString &password)
{
    if (userName.trimmed().isEmpty()) {
        messages.MessageDlg(QStringLiteral("Usuário em branco"), MessageService::DlgType::Error,
                            MessageService::mbOK);
        return Field::UserName;
    }
    // Trimming serves the test only: three spaces count as blank, yet the caller's text stays as
    // typed.
    if (password.trimmed().isEmpty()) {
        messages.MessageDlg(QStringLiteral("Senha em branco"), MessageService::DlgType::Error,
                            MessageService::mbOK);
        return Field::Password;
    }
    return Field::None;
}
