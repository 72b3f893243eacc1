#pragma once

#include "mail/RemessaDeEmails.h"

#include <QDialog>

class ClipboardService;
class QPlainTextEdit;
class QTableWidget;

// The messages of a series that did not go: recipient, address and the
// beginning of the reason in the grid, the whole reason of the current row
// below; "Copia Itens" puts them all on the clipboard as text.
class TfrmEmailsNaoEnviados : public QDialog
{
    Q_OBJECT

public:
    TfrmEmailsNaoEnviados(const QVector<RemessaDeEmails::Falha> &falhas, ClipboardService *clipboard,
                          QWidget *parent = nullptr);

    void CopiaItens();
    QTableWidget *Grade() const { return m_grade; }

private:
    QVector<RemessaDeEmails::Falha> m_falhas;
    ClipboardService *m_clipboard;
    QTableWidget *m_grade;
    QPlainTextEdit *m_motivo;
};
