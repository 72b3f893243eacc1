#pragma once

#include "core/richtext/CompletaTermos.h"

#include <QDialog>
#include <QPrinter>
#include <QTextCharFormat>

#include <functional>

class EdicaoRTF;
class MessageService;
class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QKeySequence;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTextCharFormat;
class QToolBar;
class TermosLiturgia;
class TfrmPrintPreview;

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
    // "Novo": false when the user cancelled at the question.
    bool actArquivoNovoExecute();
    // "Abrir...": offers to save a text that is there, then opens a chosen file.
    bool actArquivoAbreExecute();
    // "Salvar": to the open file, or to a file chosen in the save dialog.
    bool actArquivoSalvaExecute();
    // "Salvar Como...": asks for a name until a file is written or the user cancels.
    bool actArquivoSalvarComoExecute();
    // Searches from the selection; false after the "not found" message.
    bool Localiza(const QString &texto, bool paraBaixo, bool diferenciaMaiusculas);
    // Replaces every occurrence; the number of replacements.
    int SubstituiTodos(const QString &texto, const QString &novo, bool diferenciaMaiusculas);
    // Prints the whole text, with an empty document title.
    void Imprime(QPrinter &impressora);
    // "Visualizar impressão": the zoom back to 100%, then the print preview.
    void actVisualizaImpressaoExecute();
    // How the print preview is shown: modally by default; tests look at it themselves.
    void SetExibePrevia(std::function<void(TfrmPrintPreview &)> exibe) { m_exibePrevia = std::move(exibe); }

    // The liturgy terms offered while typing, in name order, and the font a
    // chosen term is written in.
    void SetTermos(const QStringList &termos) { m_completa.SetTermos(termos); }
    void SetFonteTermo(const QTextCharFormat &fonte) { m_fonteTermo = fonte; }
    // The terms register of the database: the completion then reads its
    // terms afresh each time it fills its list, the selected text can be
    // added as a term, and "Cadastro de Termos" opens the register.
    void SetTermosLiturgia(TermosLiturgia *termos, std::function<void()> abreCadastro);
    // "Adiciona Hino..." (type 0) / "Adiciona Cântico..." (1) and "Adiciona
    // Leitura Bíblica...": what writes a hymn, a song or a reading at the caret.
    // The commands are offered only once these are set.
    using InsereMusica = std::function<void(TfrmEditorRTF &editor, int tipoMusica)>;
    using InsereLeitura = std::function<void(TfrmEditorRTF &editor)>;
    void SetInsercoesNaLiturgia(InsereMusica insereMusica, InsereLeitura insereLeitura);
    QMenu *pumLiturgia() const { return m_popup; }
    // F1 opens the editor's help page through this.
    void SetAjuda(std::function<void()> abreAjuda) { m_ajuda = std::move(abreAjuda); }
    QListWidget *cbTiposItemLiturgia() const { return m_lista; }
    QAction *tbCompString() const { return m_completacao; }
    // "Inclui Termo no Banco de Dados".
    void actIncluiTermoExecute();

    // "Retorna texto para objeto chamador": closes the editor, handing its
    // text back when it may be saved and edited (Retornou tells the opener).
    void tbRTFZoomOutClick();
    QAction *tbRTFZoomOut() const { return m_retorna; }
    bool Retornou() const { return m_retornou; }

    QAction *acao(const QString &nome) const;
    QAction *actNegrito() const { return m_negrito; }
    QAction *actItalico() const { return m_italico; }
    QAction *actSublinhado() const { return m_sublinhado; }
    QAction *actRiscado() const { return m_riscado; }
    QComboBox *cbFontSizes() const { return m_tamanho; }
    QComboBox *clbxFontColor() const { return m_cor; }
    QFontComboBox *FontName() const { return m_fonte; }
    QComboBox *cbZoom() const { return m_zoom; }
    QWidget *scrlbxEditor() const { return m_caixa; }
    QStatusBar *stbrFont() const { return m_status; }
    QString Painel(int indice) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the window as the other ways do, asking first.
    void reject() override { close(); }
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *novaAcao(const QString &nome, const QString &caption, const QString &hint,
                      const QKeySequence &key = {});
    QAction *estilo(const QString &nome, const QString &caption, const QString &hint, const QKeySequence &key,
                    void (*aplica)(QTextCharFormat &, bool));
    void criaAcoes();
    void criaMenus();
    void criaBarras(QToolBar *arquivo, QToolBar *formato, QToolBar *paragrafo);
    void criaCaixas(QToolBar *formato);
    void criaStatus();
    bool salvaEm(const QString &caminho);
    void salvo(const QString &caminho);
    QString caminhoProposto() const;
    bool textoEmBranco() const;
    void atualizaAcoes();
    void mostraFormatacao();
    void aplicaFormato(const QTextCharFormat &formato);
    void aplicaNaPalavraOuSelecao(const QTextCharFormat &formato);
    void posicaoVertical();
    void alinha(Qt::Alignment alinhamento);
    void marcadores(bool ligados);
    void recuo(bool aumenta);
    void fonte();
    void aplicaZoom();
    void posicionaPagina();
    void localiza();
    void imprime();
    void configuraPagina();
    bool teclaDaCompletacao(QKeyEvent *tecla);
    void preencheLista(bool sobeSeFaltarEspaco);
    void aplicaTermo();
    void insereMusica(int tipoMusica);

    MessageService &m_mensagens;
    QString m_titulo;
    EdicaoRTF *m_edicao;
    QWidget *m_caixa = nullptr;
    QAction *m_negrito = nullptr;
    QAction *m_italico = nullptr;
    QAction *m_sublinhado = nullptr;
    QAction *m_riscado = nullptr;
    QAction *m_superescrito = nullptr;
    QAction *m_subescrito = nullptr;
    QAction *m_marcadores = nullptr;
    QActionGroup *m_alinhamentos = nullptr;
    QAction *m_completacao = nullptr;
    QAction *m_retorna = nullptr;
    QComboBox *m_tamanho = nullptr;
    QComboBox *m_cor = nullptr;
    QFontComboBox *m_fonte = nullptr;
    QComboBox *m_zoom = nullptr;
    QStatusBar *m_status = nullptr;
    QList<QLabel *> m_paineis;
    QMenuBar *m_menu = nullptr;
    QMenu *m_popup = nullptr;
    QListWidget *m_lista = nullptr;
    CompletaTermos m_completa;
    TermosLiturgia *m_termos = nullptr;
    std::function<void()> m_abreCadastro;
    std::function<void()> m_ajuda;
    InsereMusica m_insereMusica;
    InsereLeitura m_insereLeitura;
    QAction *m_separadorLiturgia = nullptr;
    std::function<void(TfrmPrintPreview &)> m_exibePrevia;
    QPrinter m_impressora;
    int m_percentual = 100;
    int m_larguraInicial = 0;
    bool m_retornou = false;
    bool m_fechandoPorRetorno = false;
    QTextCharFormat m_fonteTermo;
};
