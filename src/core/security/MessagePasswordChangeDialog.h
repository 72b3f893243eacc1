#pragma once

#include "core/security/PasswordChangeDialog.h"

class TdmSeguranca;

// The password change asked through two hidden input boxes of the message
// service, checked by the same rules as TfrmAltera.
class MessagePasswordChangeDialog : public PasswordChangeDialog
{
public:
    explicit MessagePasswordChangeDialog(TdmSeguranca &seguranca);
    bool Execute(const QString &userName) override;

private:
    TdmSeguranca &m_seguranca;
};
