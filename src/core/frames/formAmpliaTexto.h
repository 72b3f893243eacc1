#pragma once

#include <QDialog>

#include <functional>

class ClipboardService;
class ClockService;
class QAction;
class QPlainTextEdit;

// The enlarged editor of a memo frame. Closing it in any way hands the text
// back to the frame; on a log memo text is only added, with its date.
class TfrmAmpliaTexto : public QDialog
{
    Q_OBJECT

public:
    TfrmAmpliaTexto(ClipboardService *clipboard, ClockService *clock, QWidget *parent = nullptr);

    QPlainTextEdit *mmTexto() const { return m_memo; }
    QAction *tlbtnIncluiTextoDatado() const { return m_incluiDatado; }
    QAction *actRetorna() const { return m_retorna; }

    void SetTexto(const QString &text);
    QString Texto() const;
    // A log: the text is read-only and "Adiciona texto" shows.
    void SetTextoEDatado(bool dated);
    void SetSomenteLeitura(bool readOnly);
    // Runs the dated-text dialog; tests answer it without waiting.
    void SetExecutorDoTextoDatado(std::function<QString()> askText) { m_perguntaTexto = std::move(askText); }
    void AdicionaTextoDatado();
    // Whether the user left through "Retorna para a caixa de texto".
    bool RetornouPeloBotao() const { return m_retornouPeloBotao; }

private:
    void copia();
    void recorta();
    void cola();
    void atualizaLeitura();

    ClipboardService *m_clipboard;
    ClockService *m_clock;
    QPlainTextEdit *m_memo;
    QAction *m_incluiDatado;
    QAction *m_retorna;
    std::function<QString()> m_perguntaTexto;
    bool m_datado = false;
    bool m_somenteLeitura = false;
    bool m_retornouPeloBotao = false;
};
