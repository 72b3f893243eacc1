#pragma once

#include <QDateTime>
#include <QDialog>

class QPlainTextEdit;

// The dialog that adds a dated text to a log memo.
class TfrmTextoDatado : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTextoDatado(QWidget *parent = nullptr);

    QPlainTextEdit *Memo() const { return m_memo; }
    QString Texto() const;

    // The log with the new text added: two empty lines after a text that is
    // not blank, then the date and time, then the typed text.
    static QString Acrescenta(const QString &log, const QDateTime &now, const QString &typed);

private:
    QPlainTextEdit *m_memo;
};
