#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class EdicaoRTF;
class MessageService;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class TfrmEditorRTF;

// Shows a text file's formatted text inside a page and opens it, enlarged,
// in the editor. The owning page loads and saves the file; the frame only
// shows it. Showing a text never marks it changed, and the text goes to the
// editor and back in memory: the user's clipboard is left alone.
class TfraRTFQuorvelle : public QWidget
{
    Q_OBJECT

public:
    TfraRTFQuorvelle(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent = nullptr);

    void SetCaminho(const QString &caminho) { m_caminho = caminho; }
    const QString &Caminho() const { return m_caminho; }
    void SetArquivoImportado(bool importado) { m_arquivoImportado = importado; }
    void SetTipoTexto(const QString &tipo) { m_tipoTexto = tipo; }
    // Arms the next resize request of the text: the edit then grows to its
    // content and the box scrolls over it. Owners arm it for each text loaded.
    void SetMudouDimensoes(bool mudou) { m_mudouDimensoes = mudou; }
    bool MudouDimensoes() const { return m_mudouDimensoes; }
    // Who may hand back an imported text: the logins of the shared setting
    // UsuariosEdicaoImportados, and the logged user's.
    void SetEdicaoDeImportados(const QStringList &logins, const QString &usuario);
    void SetLegenda(const QString &legenda);
    // The font of what is typed and of text stored without formats, also
    // the enlarged editor's: the configured font of its kind of text, read
    // each time a text is shown (settings may be read after the frame is made).
    void SetFonteEditor(std::function<QFont()> fonte) { m_fonteEditor = std::move(fonte); }
    // A menu of the owner (the liturgy menu of an event's order of service):
    // its items come first in the text's menu, above the frame's own ones.
    void SetExternalPopUp(QMenu *menu);
    QMenu *ExternalPopUp() const { return m_externalPopUp; }

    // Shows a text (RTF or plain) as it is stored, unchanged.
    void MostraTexto(const QByteArray &texto);
    void Limpa();
    bool Alterado() const;

    // Opens the enlarged editor and, when it hands the text back, takes it.
    void tbRTFZoomInClick();
    // How the editor is shown: modally by default; tests answer it themselves.
    void SetExibeEditor(std::function<void(TfrmEditorRTF &)> exibe) { m_exibe = std::move(exibe); }
    // What the owner gives the editor before it is shown: the liturgy terms
    // and their font, the folder a saved copy starts in.
    void SetPreparaEditor(std::function<void(TfrmEditorRTF &)> prepara) { m_prepara = std::move(prepara); }

    EdicaoRTF *rchedtDesc() const { return m_edicao; }
    QScrollArea *scrlbxDesc() const { return m_caixa; }
    // The text's menu: undo, cut, copy, paste and select all.
    QMenu *pumEdicao() const { return m_popup; }
    QAction *acao(const QString &nome) const;
    // Enables the menu's items as the text and the clipboard are now.
    void AtualizaPopUp();

protected:
    // Where the edit goes for a resize request of pedido in a box of caixa.
    virtual QRect LugarPedido(const QSize &pedido, const QSize &caixa) const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Runs exibe, which puts a text in the edit, leaving it unchanged and unannounced.
    void ExibeSemAlterar(const std::function<void()> &exibe);

signals:
    // The user changed the text (each change typed, or the editor's return);
    // showing a text never says so. The owning page takes it as an edit of
    // its record, so that leaving the page asks as for any other change.
    void TextoAlterado();

private:
    void mostra(const QByteArray &texto);
    bool podeSalvar() const;
    void criaPopUp();
    void pedidoDeDimensoes();
    void posiciona();

    MessageService &m_mensagens;
    QString m_titulo;
    QLabel *m_legenda;
    QToolButton *m_zoom = nullptr;
    EdicaoRTF *m_edicao;
    QScrollArea *m_caixa;
    QSize m_pedido;  // the last resize request taken; none: the edit fills the box
    QString m_caminho;
    QString m_tipoTexto;
    bool m_arquivoImportado = false;
    bool m_mudouDimensoes = false;
    bool m_mostrando = false;
    QMenu *m_popup = nullptr;
    QMenu *m_externalPopUp = nullptr;
    QStringList m_loginsDeImportados;
    QString m_usuario;
    std::function<void(TfrmEditorRTF &)> m_exibe;
    std::function<void(TfrmEditorRTF &)> m_prepara;
    std::function<QFont()> m_fonteEditor;
};
