#pragma once

#include "music/CompletaTermos.h"

#include <QDialog>
#include <QTextCharFormat>

class EdicaoRTF;
class MessageService;
class QAction;
class QListWidget;
class QKeySequence;
class QPrinter;
class QTextCharFormat;

// The word processor of the formatted texts: an independent editor of RTF
// files, or the enlarged view of a frame's text. It edits, formats, finds and
// replaces, saves, prints and shows the print preview.
class TfrmEditorRTF : public QDialog
{
    Q_OBJECT

public:
    TfrmEditorRTF(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent = nullptr);

    // Set by the opener before the window is shown.
    bool Editable = false;
    bool Savable = false;
    bool PodeSalvar = false;
    bool Independente = false;
    bool TextoVemDeFrame = false;
    bool ArquivoImportado = false;
    bool ArquivoAberto = false;
    QString CaminhoArquivo;
    // The folder the save dialog starts in (the one of the selected node's kind).
    QString PastaInicial;

    EdicaoRTF *rchedtEdicao() const { return m_edicao; }

    // Applies the opener's settings: read-only state, caption, actions.
    void Prepara();
    // Loads an RTF or plain-text file; false (with the message shown) when it cannot be read.
    bool Abre(const QString &caminho);
    // "Salvar": to the open file, or to a file chosen in the save dialog.
    bool actArquivoSalvaExecute();
    // Searches from the selection; false after the "not found" message.
    bool Localiza(const QString &texto, bool paraBaixo, bool diferenciaMaiusculas);
    // Replaces every occurrence; the number of replacements.
    int SubstituiTodos(const QString &texto, const QString &novo, bool diferenciaMaiusculas);
    // Prints the whole text, with an empty document title.
    void Imprime(QPrinter &impressora);
    void actVisualizaImpressaoExecute();

    // The liturgy terms offered while typing, in name order, and the font a
    // chosen term is written in.
    void SetTermos(const QStringList &termos) { m_completa.SetTermos(termos); }
    void SetFonteTermo(const QTextCharFormat &fonte) { m_fonteTermo = fonte; }
    QListWidget *cbTiposItemLiturgia() const { return m_lista; }
    QAction *tbCompString() const { return m_completacao; }

    // "Retorna texto para objeto chamador": closes the editor, handing its
    // text back when it may be saved and edited (Retornou tells the opener).
    void tbRTFZoomOutClick();
    QAction *tbRTFZoomOut() const { return m_retorna; }
    bool Retornou() const { return m_retornou; }

    QAction *actNegrito() const { return m_negrito; }
    QAction *actItalico() const { return m_italico; }
    QAction *actSublinhado() const { return m_sublinhado; }
    QAction *actRiscado() const { return m_riscado; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *estilo(const QString &caption, const QString &hint, const QKeySequence &key,
                    void (*aplica)(QTextCharFormat &, bool));
    bool salvaEm(const QString &caminho);
    bool textoEmBranco() const;
    void atualizaAcoes();
    void mostraFormatacao();
    bool teclaDaCompletacao(QKeyEvent *tecla);
    void preencheLista(bool sobeSeFaltarEspaco);
    void aplicaTermo();

    MessageService &m_mensagens;
    QString m_titulo;
    EdicaoRTF *m_edicao;
    QAction *m_negrito = nullptr;
    QAction *m_italico = nullptr;
    QAction *m_sublinhado = nullptr;
    QAction *m_riscado = nullptr;
    QAction *m_salva = nullptr;
    QAction *m_completacao = nullptr;
    QAction *m_retorna = nullptr;
    QListWidget *m_lista = nullptr;
    CompletaTermos m_completa;
    bool m_retornou = false;
    bool m_fechandoPorRetorno = false;
    QTextCharFormat m_fonteTermo;
};
