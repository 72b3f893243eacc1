#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class EdicaoRTF;
class MessageService;
class QLabel;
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
    void SetMudouDimensoes(bool mudou) { m_mudouDimensoes = mudou; }
    // Who may hand back an imported text: the logins of the shared setting
    // UsuariosEdicaoImportados, and the logged user's.
    void SetEdicaoDeImportados(const QStringList &logins, const QString &usuario);
    void SetLegenda(const QString &legenda);

    // Shows a text (RTF or plain) as it is stored, unchanged.
    void MostraTexto(const QByteArray &texto);
    void Limpa();
    bool Alterado() const;

    // Opens the enlarged editor and, when it hands the text back, takes it.
    void tbRTFZoomInClick();
    // How the editor is shown: modally by default; tests answer it themselves.
    void SetExibeEditor(std::function<void(TfrmEditorRTF &)> exibe) { m_exibe = std::move(exibe); }

    EdicaoRTF *rchedtDesc() const { return m_edicao; }

private:
    bool podeSalvar() const;

    MessageService &m_mensagens;
    QString m_titulo;
    QLabel *m_legenda;
    EdicaoRTF *m_edicao;
    QString m_caminho;
    QString m_tipoTexto;
    bool m_arquivoImportado = false;
    bool m_mudouDimensoes = false;
    QStringList m_loginsDeImportados;
    QString m_usuario;
    std::function<void(TfrmEditorRTF &)> m_exibe;
};
