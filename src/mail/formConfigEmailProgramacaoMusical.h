#pragma once

#include "mail/ComposicaoDeEmail.h"
#include "mail/CredenciaisDoEmail.h"

#include <QWidget>

#include <functional>
#include <memory>

class ClipboardService;
class JetRecordset;
class ClockService;
class RemessaDeEmails;
class EscolhaDeDestinatarios;
class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TdmEmails;
class TMainSettings;
class TSessao;

// The e-mail composer: page "E-mails", where one e-mail is written for many
// recipients from a message type and each recipient's text is previewed,
// and page "Tipos de Mensagens", where the types are kept. The rules live in
// TdmEmails and ComposicaoDeEmail; this window wires the controls to them.
class TfrmConfigEmailProgramacaoMusical : public QWidget
{
    Q_OBJECT

public:
    struct Contexto
    {
        TSessao &sessao;
        TdmEmails &emails;
        const TMainSettings &settings;
        const ClockService &clock;
        QString tituloDoPrograma;
        std::function<void()> abreAjuda;
        // The chooser of registered recipients (null: one person at a time).
        EscolhaDeDestinatarios *destinatarios = nullptr;
        // The password and the servers allowed without TLS, for the whole run.
        CredenciaisDoEmail *credenciais = nullptr;
        ClipboardService *clipboard = nullptr;
        // The pace of a series, and whether a read receipt is asked for.
        int intervaloEnvioMs = 3000;
        bool confirmacaoDeLeitura = false;
    };

    explicit TfrmConfigEmailProgramacaoMusical(Contexto contexto, QWidget *parent = nullptr);
    ~TfrmConfigEmailProgramacaoMusical() override;

    ComposicaoDeEmail &Composicao() { return m_composicao; }
    // How a dialog is shown modally (tests answer it in place).
    void SetExecutor(std::function<int(QDialog &)> executor) { m_executor = std::move(executor); }
    void SetFrmEmailStatus(quint8 status);

    // Page "E-mails".
    void NovoEmail();
    void TrocaTipo();
    void EscolheEvento();
    // What a letter template's text asks for: the event, the amount, the
    // team and its period, into this composer's values.
    void PedeValoresDaCarta(const QString &texto);
    void AdicionaCadastrados();
    void AdicionaOutros();
    void RemoveSelecionado();
    void RemoveTodos();
    void Visualiza();
    void AdicionaParticipantesDoEvento();
    // The event the e-mail is about, chosen in an event tree (its code).
    void UsaEvento(int codEvento);
    // Attachments of the selected recipient or of all.
    void AnexoParaSelecionado();
    void AnexoParaTodos();
    void RemoveAnexo();
    void RemoveTodosAnexos();
    void MostraSomaAnexos();
    // Sending.
    void EnviaSelecionado();
    void EnviaTodos();
    void ParaEnvio();
    RemessaDeEmails &Remessa() { return *m_remessa; }
    // Page "Tipos de Mensagens".
    void NovoTipoDeMensagem();
    void AlteraTipoDeMensagem();
    void ExcluiTipoDeMensagem();
    void SalvaTipoDeMensagem();
    void CancelaTipoDeMensagem();
    void IncluiVariavelNoCorpo();
    void IncluiVariavelNoAssunto();

    QTabWidget *pcEmails() const { return m_paginas; }
    QLineEdit *lbledtAssuntoMsg() const { return m_assuntoMsg; }
    QLineEdit *lbledtNomeEvento() const { return m_evento; }
    QPlainTextEdit *mmEmail() const { return m_corpoEmail; }
    QTreeWidget *lstvwParticipantes() const { return m_destinatarios; }
    QLabel *lblDestinatarios() const { return m_legendaDestinatarios; }
    QComboBox *dbcbNomeTipoMsg() const { return m_localiza; }
    QLineEdit *dbedtNomeTipoMsg() const { return m_nomeTipo; }
    QLineEdit *dbedtAssuntoTipoMsg() const { return m_assuntoTipo; }
    QPlainTextEdit *dbmmCorpoMensagem() const { return m_corpoTipo; }
    QComboBox *cbVariaveis() const { return m_variaveis; }
    QTreeWidget *lstvwAnexos() const { return m_anexos; }
    QLabel *lblProgresso() const { return m_progresso; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void criaMenus(QVBoxLayout &layout);
    QWidget *criaPaginaEmails();
    QWidget *criaPaginaTipos();
    QPushButton *botao(const QString &caption, const QString &nome, void (TfrmConfigEmailProgramacaoMusical::*acao)());
    QToolButton *botaoComSeta(const QString &caption, const QString &aviso,
                              const QList<std::pair<QString, void (TfrmConfigEmailProgramacaoMusical::*)()>> &itens);
    int executa(QDialog &dialogo);
    bool escolheTipo();
    void pedeValoresDoCorpo();
    void pedeValorEEscala(const ComposicaoDeEmail::Pedidos &pedidos);
    void escolheEscala();
    void preencheLocaliza();
    void mostraTipoAtual();
    void atualizaDestinatarios(int selecionado);
    int selecionado() const;
    void mostraPrevia(int indice);
    void mostraAnexos(int indice);
    void aoMudarDeDestinatario();
    bool preparaEnvio();
    void aoEnviar(int indice, bool enviado, const QString &motivo);
    void aoTerminarSerie(bool parada);
    void aoSemTls(const QString &servidor);
    void limpaSeVazio();
    void programaMusical();
    void escolheEventoPeloCodigo(const JetRecordset &eventos, int codigo);
    void comecaEdicaoDeTipo(bool inserindo);
    void terminaEdicaoDeTipo();
    void atualizaEstado();

    Contexto m_ctx;
    ComposicaoDeEmail m_composicao;
    std::function<int(QDialog &)> m_executor;
    bool m_semPrevia = false;
    int m_ultimoMostrado = -1;
    bool m_repeteTodos = false;
    bool m_origemArvore = false;
    std::unique_ptr<RemessaDeEmails> m_remessa;

    QMenu *m_mnuDestinatarios = nullptr;
    QMenu *m_mnuTipos = nullptr;
    QTabWidget *m_paginas = nullptr;
    QLineEdit *m_assuntoMsg = nullptr;
    QLineEdit *m_evento = nullptr;
    QPushButton *m_escolheEvento = nullptr;
    QPushButton *m_troca = nullptr;
    QPlainTextEdit *m_corpoEmail = nullptr;
    QLabel *m_legendaDestinatarios = nullptr;
    QTreeWidget *m_destinatarios = nullptr;
    QToolButton *m_adiciona = nullptr;
    QToolButton *m_remove = nullptr;
    QPushButton *m_visualiza = nullptr;
    QTreeWidget *m_anexos = nullptr;
    QToolButton *m_botaoAnexos = nullptr;
    QToolButton *m_envia = nullptr;
    QPushButton *m_para = nullptr;
    QLabel *m_progresso = nullptr;
    QComboBox *m_localiza = nullptr;
    QLineEdit *m_nomeTipo = nullptr;
    QLineEdit *m_assuntoTipo = nullptr;
    QPlainTextEdit *m_corpoTipo = nullptr;
    QComboBox *m_variaveis = nullptr;
    QToolButton *m_variavel = nullptr;
    QPushButton *m_novoTipo = nullptr;
    QPushButton *m_alteraTipo = nullptr;
    QPushButton *m_excluiTipo = nullptr;
    QPushButton *m_salvaTipo = nullptr;
    QPushButton *m_cancelaTipo = nullptr;
};
