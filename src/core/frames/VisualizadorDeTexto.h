#pragma once

#include <QDialog>

class ClipboardService;
class QPushButton;
class QTextEdit;

// What the read-only text viewers share: the text, select all, and copying
// the selection to the clipboard.
class VisualizadorDeTexto : public QDialog
{
    Q_OBJECT

public:
    explicit VisualizadorDeTexto(ClipboardService *clipboard, QWidget *parent = nullptr);

    QTextEdit *Memo() const { return m_memo; }
    QString Texto() const;
    void SelecionaTudo();
    void CopiaSelecao();

protected:
    // Replaces the text and puts the caret at the start, nothing selected.
    void mostraTexto(const QString &text);
    QPushButton *botao(const QString &name, const QString &text);

private:
    ClipboardService *m_clipboard;
    QTextEdit *m_memo;
};
