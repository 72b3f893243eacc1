#pragma once

#include <QString>

// The password-change window as its callers see it: the real program shows
// TfrmAltera, the tests answer through the scripted message service.
class PasswordChangeDialog
{
public:
    virtual ~PasswordChangeDialog() = default;
    // Shows the window for the user; true when it closed with OK.
    virtual bool Execute(const QString &userName) = 0;
};
