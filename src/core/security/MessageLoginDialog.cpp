/*
 * Asks for the user name and password in a loop until the shared entry checks accept both or the
 * user cancels either box.
 */
#include "core/security/MessageLoginDialog.h"

#include "core/services/MessageService.h"

MessageLoginDialog::MessageLoginDialog(MessageService &messages, const QString &caption)
    : m_messages(messages), m_caption(caption)
{
}

LoginDialog::Result MessageLoginDialog::Execute(QString &userName, QString &password)
{
    password.clear();
    for (;;) {
        // The user name field turns what is typed into lower case.
        QString user = userName;
        if (!m_messages.InputQuery(m_caption, QStringLiteral("Usuário:"), user))
            return Result::Cancel;
        // Stored before the password is asked, so the name survives a refused round and even a
        // cancel in the second box.
        userName = user.toLower();
        // Fresh on each round, so a refused password is not carried over.
        QString typed;
        if (!m_messages.InputQuery(m_caption, QStringLiteral("Senha:"), typed, true))
            return Result::Cancel;
        password = typed.toLower();
        if (CheckEntries(m_messages, userName, password) == Field::None)
            return Result::Ok;
    }
}
