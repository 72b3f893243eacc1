#pragma once

#include "core/services/MessageService.h"

#include <QList>
#include <QQueue>

#include <functional>

// The test double: records every text shown or asked, and answers each
// question from the script in order. A question with no scripted answer is
// recorded and answered with the cancel-like default, so a missing answer
// shows up as a failed assertion rather than a hang.
class ScriptedMessageService : public MessageService
{
public:
    enum class Kind { Message, Dialog, Input, OpenFile, SaveFile, Folder };

    struct Entry
    {
        Kind kind;
        QString text;     // the message or the prompt
        QString caption;  // the window title, where there is one
        DlgType type = DlgType::Custom;
        Buttons buttons = mbNone;
        QString path;    // a chooser's proposed file or folder
        QString filter;  // a file chooser's filter
    };

    // Answers: a dialog result, or a text for input boxes and choosers.
    void answerDialog(int result) { m_dialogAnswers.enqueue(result); }
    void answerInput(const QString &text) { m_inputAnswers.enqueue({true, text}); }
    void cancelInput() { m_inputAnswers.enqueue({false, QString()}); }
    void answerFile(const QString &path) { m_fileAnswers.enqueue(path); }

    // Called as each text is shown or asked, before it is answered: a test
    // looks at the state the program is in at that moment.
    void setObserver(std::function<void(const Entry &)> observer) { m_observer = std::move(observer); }

    const QList<Entry> &entries() const { return m_entries; }
    QStringList texts() const;
    QString lastText() const { return m_entries.isEmpty() ? QString() : m_entries.last().text; }
    bool pendingAnswers() const;
    void clear();

    void ShowMessage(const QString &text) override;
    int MessageDlg(const QString &text, DlgType type, Buttons buttons) override;
    int MessageBox(const QString &text, const QString &caption, DlgType type,
                   Buttons buttons) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                    bool password) override;
    QString OpenFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString SaveFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString ExistingFolder(const QString &caption, const QString &folder) override;

private:
    void registra(const Entry &entry);
    QString nextFile(Kind kind, const QString &caption, const QString &path, const QString &filter);

    QList<Entry> m_entries;
    QQueue<int> m_dialogAnswers;
    QQueue<QPair<bool, QString>> m_inputAnswers;
    QQueue<QString> m_fileAnswers;
    std::function<void(const Entry &)> m_observer;
};
