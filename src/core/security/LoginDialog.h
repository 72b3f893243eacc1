#pragma once

#include <QString>

class MessageService;

// The login window as the login logic sees it: the real program shows
// TfrmLogin, the tests answer through the scripted message service.
class LoginDialog
{
public:
    enum class Result { Ok, Cancel, Closed };
    enum class Field { None, UserName, Password };

    virtual ~LoginDialog() = default;
    // userName holds the last name typed on entry; the password starts empty.
    // Ok only comes back with both filled.
    virtual Result Execute(QString &userName, QString &password) = 0;

    // The checks of the OK button, in their order: shows the error box and
    // names the field to focus, or Field::None when both are filled.
    static Field CheckEntries(MessageService &messages, const QString &userName,
                              const QString &password);
};
