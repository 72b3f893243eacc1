#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every text the system shows or asks goes through this service, so that the
// rules stay testable without a window: the real one opens Qt dialogs, the
// scripted one records each text and answers from a script.
class MessageService
{
public:
    enum class DlgType { Warning, Error, Information, Confirmation, Custom };

    // Buttons and results keep the values the original dialogs use.
    enum Button : int {
        mbNone = 0,
        mbYes = 0x1,
        mbNo = 0x2,
        mbOK = 0x4,
        mbCancel = 0x8,
        mbAbort = 0x10,
        mbRetry = 0x20,
        mbIgnore = 0x40,
    };
    using Buttons = int;

    enum Result : int {
        mrNone = 0,
        mrOk = 1,
        mrCancel = 2,
        mrAbort = 3,
        mrRetry = 4,
        mrIgnore = 5,
        mrYes = 6,
        mrNo = 7,
    };

    virtual ~MessageService() = default;

    virtual void ShowMessage(const QString &text) = 0;
    virtual int MessageDlg(const QString &text, DlgType type, Buttons buttons) = 0;
    // A message box with its own caption (the window title).
    virtual int MessageBox(const QString &text, const QString &caption, DlgType type,
                           Buttons buttons) = 0;
    // Returns false when the user cancels; value holds the default on entry.
    virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                            bool password = false) = 0;
    virtual QString OpenFileName(const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString SaveFileName(const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    // The save dialog for callers that ask about an existing file themselves.
    virtual QString SaveFileNameSemConfirmacao(const QString &caption, const QString &folder,
                                               const QString &filter)
    {
        return SaveFileName(caption, folder, filter);
    }
    virtual QString ExistingFolder(const QString &caption, const QString &folder) = 0;

    // Dialogs of the real service are parented to this window when it is set.
    void setParentWindow(QWidget *window) { m_parent = window; }
    QWidget *parentWindow() const { return m_parent; }

private:
    QWidget *m_parent = nullptr;
};
