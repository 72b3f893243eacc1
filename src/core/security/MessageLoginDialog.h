#pragma once

#include "core/security/LoginDialog.h"

// The login asked through two input boxes of the message service: the user
// name, then the password (hidden). Used where no window may open.
class MessageLoginDialog : public LoginDialog
{
public:
    MessageLoginDialog(MessageService &messages, const QString &caption);
    Result Execute(QString &userName, QString &password) override;

private:
    MessageService &m_messages;
    QString m_caption;
};
