#pragma once

#include "mail/ComposicaoDeEmail.h"

#include <QWidget>

#include <functional>
#include <memory>

class ClockService;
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
    void AdicionaCadastrados();
    void AdicionaOutros();
    void RemoveSelecionado();
    void RemoveTodos();
    void Visualiza();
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
    void escolheEscala();
    void preencheLocaliza();
    void mostraTipoAtual();
    void atualizaDestinatarios(int selecionado);
    int selecionado() const;
    void mostraPrevia(int indice);
    void comecaEdicaoDeTipo(bool inserindo);
    void terminaEdicaoDeTipo();
    void atualizaEstado();

    Contexto m_ctx;
    ComposicaoDeEmail m_composicao;
    std::function<int(QDialog &)> m_executor;
    bool m_semPrevia = false;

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
