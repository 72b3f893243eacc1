#pragma once

#include <QFrame>

#include <functional>
#include <memory>

class MessageService;
class ProcessService;
class QLabel;
class QToolButton;
class TdmParticipantes;
class TMainSettings;

// The photo area of the person page: the picture in a bevel sized after it,
// "Inclui foto armazenada em arquivo", "Exclui foto", and the picture's menu
// with "Abrir" and "Abrir com...".
class TfraFotoParticipante : public QWidget
{
    Q_OBJECT

public:
    // The person's record as the area needs it.
    struct Registro
    {
        std::function<QString()> caminho;               // CaminhoFoto
        std::function<void(const QString &)> setCaminho;
        std::function<bool()> editando;                 // inserted or changed now
    };
    // Shows the framing dialog; the photo's path after it (the old one when cancelled).
    using MostraDialogo = std::function<QString(const QString &caminhoAtual)>;

    TfraFotoParticipante(MessageService &messages, QWidget *parent = nullptr);
    ~TfraFotoParticipante() override;

    // The area of the person page over the people module's record, with the
    // framing dialog and the desktop's opener.
    static TfraFotoParticipante *CriaNaPagina(TdmParticipantes &dm, const TMainSettings &settings, QWidget *parent);

    void SetRegistro(Registro registro) { m_registro = std::move(registro); }
    void SetMostraDialogo(MostraDialogo mostra) { m_mostra = std::move(mostra); }
    void SetProcessos(ProcessService *processos) { m_processos = processos; }

    // Shows the record's photo (none when its file is gone) and the buttons' state.
    void Atualiza();
    void tlbtnFotoIncluiClick();
    void tlbtnFotoExcluiClick();
    void Abrir();
    void AbrirCom();

    QFrame *bvlFoto() const { return m_bevel; }
    QLabel *imgFoto() const { return m_imagem; }
    QToolButton *tlbtnFotoInclui() const { return m_inclui; }
    QToolButton *tlbtnFotoExclui() const { return m_exclui; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString caminho() const;
    bool editando() const;
    void mostra(const QString &arquivo);

    MessageService &m_messages;
    ProcessService *m_processos = nullptr;
    std::unique_ptr<ProcessService> m_processosProprios;
    Registro m_registro;
    MostraDialogo m_mostra;
    QFrame *m_bevel;
    QLabel *m_imagem;
    QToolButton *m_inclui;
    QToolButton *m_exclui;
};
