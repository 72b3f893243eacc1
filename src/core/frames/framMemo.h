#pragma once

#include <QWidget>

#include <functional>

class ClipboardService;
class ClockService;
class DataFieldLink;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The memo frame: a data-aware memo with its caption and a button that opens
// the enlarged editor. A log memo (TextoEDatado) only ever grows, by texts
// added with their date.
class TFrame1 : public QWidget
{
    Q_OBJECT

public:
    TFrame1(ClipboardService *clipboard, ClockService *clock, QWidget *parent = nullptr);

    void SetCaption(const QString &caption);
    // The field shown; the memo is writable only while its record is edited.
    void SetDataField(DataFieldLink *field);
    void SetTextoEDatado(bool dated);
    bool TextoEDatado() const { return m_datado; }
    QPlainTextEdit *dbmmTexto() const { return m_memo; }
    QToolButton *btnAmplia() const { return m_amplia; }

    // Opens the enlarged editor; its text then replaces the memo's as a user
    // edit would.
    void Amplia();
    // Modal dialogs run through this (tests prepare and answer them).
    void SetExecutorDeDialogos(std::function<int(QDialog &)> executor) { m_exec = std::move(executor); }

private:
    void carrega();
    void atualizaLeitura();
    void grava(const QString &text);

    ClipboardService *m_clipboard;
    ClockService *m_clock;
    DataFieldLink *m_field = nullptr;
    QLabel *m_caption;
    QPlainTextEdit *m_memo;
    QToolButton *m_amplia;
    bool m_datado = false;
    bool m_carregando = false;
    std::function<int(QDialog &)> m_exec;
};
