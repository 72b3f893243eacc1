/*
 * Declares the message service that puts each request to the user in a Qt dialog and waits for the
 * answer.
 */
#pragma once

#include "core/services/MessageService.h"

class QtMessageService : public MessageService
{
public:
    void ShowMessage(const QString &text) override;
    int MessageDlg(const QString &text, DlgType type, Buttons buttons) override;
    int MessageBox(const QString &text, const QString &caption, DlgType type,
                   Buttons buttons) override;
    /* The default for password is declared in the base class alone, so calls through this type
       must pass it. */
    bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                    bool password) override;
    QString OpenFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString SaveFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    /* Replaces the base class fallback, which would ask about overwriting. */
    QString SaveFileNameSemConfirmacao(const QString &caption, const QString &folder,
                                       const QString &filter) override;
    QString ExistingFolder(const QString &caption, const QString &folder) override;
};
