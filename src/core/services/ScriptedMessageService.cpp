/*
 * Stands in for the dialogs: each request is recorded as an Entry and answered at once from queues
 * filled beforehand. Dialogs, inputs and file choices have separate queues, each used first in,
 * first out. An empty queue gives a cautious answer, mostly a cancel or a no.
 */
#include "core/services/ScriptedMessageService.h"

QStringList ScriptedMessageService::texts() const
{
    QStringList result;
    for (const Entry &entry : m_entries)
        result << entry.text;
    return result;
}

// True while scripted answers are left over, which shows that fewer questions were asked than
// expected.
bool ScriptedMessageService::pendingAnswers() const
{
    return !m_dialogAnswers.isEmpty() || !m_inputAnswers.isEmpty() || !m_fileAnswers.isEmpty();
}

// The observer stays in place.
void ScriptedMessageService::clear()
{
    m_entries.clear();
    m_dialogAnswers.clear();
    m_inputAnswers.clear();
    m_fileAnswers.clear();
}

// Callers record before taking an answer, so the observer runs before the queue is read.
void ScriptedMessageService::registra(const Entry &entry)
{
    m_entries.append(entry);
    if (m_observer)
        m_observer(entry);
}

void ScriptedMessageService::ShowMessage(const QString &text)
{
    registra({Kind::Message, text, QString(), DlgType::Custom, mbOK, {}, {}});
}

int ScriptedMessageService::MessageDlg(const QString &text, DlgType type, Buttons buttons)
{
    return MessageBox(text, QString(), type, buttons);
}

int ScriptedMessageService::MessageBox(const QString &text, const QString &caption,
                                       DlgType type, Buttons buttons)
{
    registra({Kind::Dialog, text, caption, type, buttons, {}, {}});
    // A scripted answer is returned as it is, without checking it against the buttons offered.
    if (!m_dialogAnswers.isEmpty())
        return m_dialogAnswers.dequeue();
    // Unscripted, mbYes | mbNo gives mrNo, and adding mbCancel gives mrCancel. A plain mbOK falls
    // through to mrOk.
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    return mrOk;
}

bool ScriptedMessageService::InputQuery(const QString &caption, const QString &prompt,
                                        QString &value, bool /*password*/)
{
    registra({Kind::Input, prompt, caption, DlgType::Custom, mbOK | mbCancel, {}, {}});
    if (m_inputAnswers.isEmpty())
        return false;
    // A refused answer is used up as well, but its text is dropped and value stays unchanged.
    const auto [accepted, text] = m_inputAnswers.dequeue();
    if (accepted)
        value = text;
    return accepted;
}

QString ScriptedMessageService::nextFile(Kind kind, const QString &caption, const QString &path,
                                         const QString &filter)
{
    // The caption also fills the text slot, so texts() lists file dialogs too.
    registra({kind, caption, caption, DlgType::Custom, mbOK | mbCancel, path, filter});
    return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.dequeue();
}

QString ScriptedMessageService::OpenFileName(const QString &caption, const QString &folder,
                                             const QString &filter)
{
    return nextFile(Kind::OpenFile, caption, folder, filter);
}

QString ScriptedMessageService::SaveFileName(const QString &caption, const QString &folder,
                                             const QString &filter)
{
    return nextFile(Kind::SaveFile, caption, folder, filter);
}

QString ScriptedMessageService::ExistingFolder(const QString &caption, const QString &folder)
{
    return nextFile(Kind::Folder, caption, folder, QString());
}
