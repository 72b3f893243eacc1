#pragma once

#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/navigation/TreeId.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <memory>
#include "core/services/AppServices.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

class BackUpQuorvelle;
class JetConnection;
class MenuBackUp;
class QAbstractItemModel;
class QAbstractItemView;
class U_OV_Exportacao;
class GeracaoAutomatica;
class ImportacaoDeListas;
class Subsystem;
class TSessao;
class LocalSettings;
class QAction;
class QDateEdit;
class QDialog;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolBox;
class NavTreeModel;
class NavigationModule;
class QTableView;
class QTreeView;
class ComandosDeFerramentas;

// The main window: the holder of the session state every subsystem reads, and
// the frame that the subsystems fill with their trees, pages and menu items:
// an outlook bar of views on the left, the navigation trees in the middle, the
// editor pages on the right, the menus and the status bar.
class TfrmQuorvellePrincipal : public QMainWindow
{
    Q_OBJECT

public:
    // What the window needs of the start-up: the session (the one database
    // connection, the logged user and his permission set), the platform
    // services, the program folder (ending with "/"), the shared settings
    // file located at start-up and the program's title.
    struct Contexto
    {
        explicit Contexto(TSessao &s) : sessao(s) {}

        TSessao &sessao;
        AppServices services;
        QString programFolder;
        QString sharedIniPath;
        QString applicationTitle;
        // The subsystems, installed in this order once the frame exists;
        // they outlive the window.
        QList<Subsystem *> subsistemas;
        // The users-and-groups window and the logged user's password change,
        // shown modally over the window; a menu item without its window is absent.
        std::function<void(QWidget *parent)> controleDeAcesso;
        std::function<void(QWidget *parent)> alteraSenha;
    };

    // Tree pages of the trees notebook, by index.
    enum PaginaArvore {
        pgEquipes = 0, pgFuncoes, pgParticipantes, pgTemas, pgPalavrasChave, pgMusicas, pgHinario,
        pgTiposDeEvento, pgProgramacao, pgRecursosTecnicos, pgFornecedores, pgMultimidia, pgHarmonia,
        pgComunicacao, pgModelosDeOrdensDeCulto, pgRede, NumPaginasArvore
    };

    explicit TfrmQuorvellePrincipal(const Contexto &contexto, QWidget *parent = nullptr);
    ~TfrmQuorvellePrincipal() override;

    // Loads both settings files and prepares the session. False when start-up
    // must end (the user was told why); nothing else of the window is valid then.
    bool FormCreate();
    bool Abortou() const { return m_abortou; }
    // Runs at the first show, after every module exists.
    void FormShow();
    // The first activation of the session shows the birthdays of the day.
    void FormActivate();
    // Whether the window may close now.
    bool FormCloseQuery();
    // The handler of every exception that no code handled.
    void ApplicationEvents1Exception(const QString &message);

    void MostraAniversariantesDoDia();
    // The saved SQL queries window.
    void ConsultasViaSQL1Click();
    // "Salva SQL" of the home list's popup: its statement as a new saved query.
    void SalvaSQL1Click();
    // The spreadsheet export of the grid that has (or last had) the focus,
    // and of a given grid's model.
    void actExcelExecute();
    // The grid or list that has the focus, copied to the clipboard with its titles.
    void actCopiaGradeExecute();
    void ExportaParaPlanilha(const QAbstractItemModel *origem);
    // The import of a standard list (by its place in the import menu).
    void ImportaLista(int indice);
    void ControledeAcessp1Click();
    void AlteraodeSenha1Click();
    // The "Visões" menu: the view of a tree page, the outlook bar following.
    void MudaVisaoPeloMenu(int tag);
    void ConfiguraSistema();
    void ConfiguraSistemaRemoto();

    // Help pages under the program's Help folder.
    void AbreAjuda(const QString &relativePath);
    static QString PaginaDeAjudaDaArvore(const NavTreeModel *tree);
    void Sobre1Click();

    // Session state.
    TMainSettings &Settings() { return m_settings; }
    const TMainSettings &Settings() const { return m_settings; }
    RecordStateProtocol &EstadoDoRegistro();
    quint8 FormStatus() const;
    void SetFormStatus(quint8 status);
    // The navigation: trees, page dispatch, home list and context menus.
    NavigationModule &Navegacao() { return *m_nav; }
    bool Iniciando() const { return m_iniciando; }
    bool IniciouConfiguracao() const { return m_iniciouConfiguracao; }
    int CodHinarioKantoval() const { return m_codHinarioKantoval; }
    QString UltimaPaginaArvore() const;

    // The frame the subsystems fill.
    NavTreeModel *TreeViewAtual() const;
    void SetTreeViewAtual(TreeId tree);
    NavTreeModel *Arvore(TreeId tree) const;
    QTreeView *VisaoDaArvore(TreeId tree) const;
    // The tree shown on a page of the trees notebook (none for 11 to 14).
    static std::optional<TreeId> ArvoreDaPagina(int page);
    QStackedWidget *ntbTreeView() const { return m_ntbTreeView; }
    QStackedWidget *ntbPrincipal() const { return m_ntbPrincipal; }
    QToolBox *jvolbrPrincipal() const { return m_jvolbrPrincipal; }
    QMenu *mnuArquivo() const { return m_mnuArquivo; }
    QMenu *mnuVisoes() const { return m_mnuVisoes; }
    QMenu *mnuUtilitarios() const { return m_mnuUtilitarios; }
    QMenu *mnuFerramentas() const { return m_mnuFerramentas; }
    QMenu *mnuRelatorios() const { return m_mnuRelatorios; }
    QMenu *mnuMalaDireta() const { return m_mnuMalaDireta; }
    QMenu *mnuRelatoriosPessoas() const { return m_mnuRelatoriosPessoas; }
    QMenu *mnuGraficos() const { return m_mnuGraficos; }
    QMenu *mnuHelp() const { return m_mnuHelp; }
    QAction *actConfiguracao() const { return m_actConfiguracao; }
    QAction *actConfiguracaoRemota() const { return m_actConfiguracaoRemota; }
    QTableView *lstvwRegistros() const { return m_lstvwRegistros; }
    // Shows an editor page by name; the home page is "Quorvelle".
    bool MostraPaginaPrincipal(const QString &name);
    QString PaginaPrincipalAtual() const;
    // The view-offset rule of the outlook bar: the tree page of a button.
    void MostraPaginaArvore(int page);
    QDateEdit *dtpckDataInicial() const { return m_dtpckDataInicial; }
    QDateEdit *dtpckDataFinal() const { return m_dtpckDataFinal; }
    void dtpckDataInicialCloseUp();
    void dtpckDataFinalCloseUp();
    // The heads of the home page's people statements, built once at creation
    // with the words just loaded, and their parameters.
    const QString &SQLCabecalhoPessoas() const { return m_sqlCabecalhoPessoas; }
    const QString &SQLCabecalhoLideranca() const { return m_sqlCabecalhoLideranca; }
    const QVariantMap &ParametrosCabecalhoPessoas() const { return m_parametrosCabecalho; }
    // The bond list: one (Codigo, Nome) row per person bond, by name.
    QList<QPair<QString, QString>> ListaVinculos() const { return m_vinculos; }

    // Hooks of later subsystems: the backup of both the database and the
    // files, and the posting of pending data before the window closes.
    void SetBackUpAmbos(std::function<void()> backup) { m_backUpAmbos = std::move(backup); }
    // The backup set and its commands (the utilities menu and the tool bar).
    BackUpQuorvelle &BackUp() { return *m_backUp; }
    void AdicionaGravacaoPendenteAoFechar(std::function<void()> post);
    // Modal dialogs run through this (tests answer them without waiting).
    void SetExecutorDeDialogos(std::function<int(QDialog &)> executor);

    // The size the window has when it is not maximised, by the screen's width.
    static QSize TamanhoRestaurado(int screenWidth);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void criaMenus();
    // Before the action "antes" of the menu (with a separator), or at its end.
    void colocaComandoRegistrado(const QString &nome, QMenu *menu, bool naBarra = true, QAction *antes = nullptr);
    void criaBarraDeFerramentas();
    void criaBarraDeStatus();
    QWidget *criaOutlookBar();
    QWidget *criaAreaDasArvores();
    void colocaPaineisDasArvores();
    QWidget *criaPaginaInicial();
    // Puts an editor page into the notebook under its name, in place of
    // the page it replaces (null for a new one).
    void colocaPaginaPrincipal(const QString &name, QWidget *page, QWidget *anterior);
    void criaAjuda();
    void criaMenuVisoes();
    void criaMenuUtilitarios();
    void ligaListaInicial();
    void aplicaLargurasDaLista();
    void criaBackUp();
    void criaExportacao();
    void criaPopupDaLista();
    void criaPopupDasGrades();
    QTableView *gradeDoMenu(QObject *watched) const;
    void releDados();
    void criaGeracaoAutomatica();
    void criaComandosDeFerramentas();
    void criaImportacoes();
    void ligaEstadoDoRegistro();

    bool carregaIniLocal();
    void carregaIniRemoto();
    void aplicaPalavrasDoVinculo();
    void carregaListaVinculos();
    void aplicaPalavrasDaCelula();
    void aplicaNiveisDenominacao();
    void aplicaPermissoes();
    void atualizaNomeDaCelulaNoBanco();
    void localizaHinarioKantoval();
    bool lembraBackUp(bool naSaida);
    bool permitido(const QString &processo) const;
    bool executaConfigurador(const QString &programa, const std::function<bool()> &recarrega);
    QString textoLembreteBackUp() const;
    void restauraEstadoDaJanela();
    void salvaEstadoDaJanela();
    int execDialog(QDialog &dialog);
    void setTexto(const QString &objectName, const QString &text, bool hint = false);
    void setVisivel(const QString &objectName, bool visible);
    void setHabilitado(const QString &objectName, bool enabled);
    QString localIniPath() const;
    LocalSettings localSettings() const;

    Contexto m_ctx;
    TMainSettings m_settings;
    std::function<void()> m_backUpAmbos;
    std::unique_ptr<BackUpQuorvelle> m_backUp;
    MenuBackUp *m_menuBackUp = nullptr;
    std::unique_ptr<U_OV_Exportacao> m_exportacao;
    std::unique_ptr<GeracaoAutomatica> m_geracaoAutomatica;
    std::unique_ptr<ComandosDeFerramentas> m_ferramentas;
    QAction *m_actControlePagtos = nullptr;
    std::unique_ptr<ImportacaoDeListas> m_importacao;
    QAction *m_actExcel = nullptr;
    QAction *m_actCopiaGrade = nullptr;
    QMenu *m_pumTabelas = nullptr;
    QMenu *m_pumGrids = nullptr;
    QPointer<QAbstractItemView> m_gradeAtual;
    QList<std::function<void()>> m_gravacoesPendentes;
    std::function<int(QDialog &)> m_execDialog;

    std::unique_ptr<NavigationModule> m_nav;
    bool m_abortou = false;
    bool m_iniciando = true;
    bool m_jaMostrou = false;
    bool m_mostrouAniversariantes = false;
    bool m_fezBackUpNaSaida = false;
    bool m_iniciouConfiguracao = false;
    int m_codHinarioKantoval = -9999;
    int m_visaoAtual = 0;
    QList<QPair<QString, QString>> m_vinculos;
    QString m_sqlCabecalhoPessoas;
    QString m_sqlCabecalhoLideranca;
    QVariantMap m_parametrosCabecalho;

    QToolBox *m_jvolbrPrincipal = nullptr;
    QStackedWidget *m_ntbTreeView = nullptr;
    QStackedWidget *m_ntbPrincipal = nullptr;
    QSplitter *m_splitter = nullptr;
    QLabel *m_pnlVisaoAtual = nullptr;
    QLabel *m_pnlTituloLstVw = nullptr;
    QLabel *m_lblNomeIgreja = nullptr;
    QLabel *m_lblUsuario = nullptr;
    QLabel *m_lblEstacao = nullptr;
    QDateEdit *m_dtpckDataInicial = nullptr;
    QDateEdit *m_dtpckDataFinal = nullptr;
    QHash<int, QTreeView *> m_visoesDasArvores;
    QTableView *m_lstvwRegistros = nullptr;
    QHash<QString, QWidget *> m_paginas;
    QMenu *m_mnuArquivo = nullptr;
    QMenu *m_mnuVisoes = nullptr;
    QMenu *m_mnuUtilitarios = nullptr;
    QMenu *m_mnuFerramentas = nullptr;
    QMenu *m_mnuRelatorios = nullptr;
    QMenu *m_mnuMalaDireta = nullptr;
    QMenu *m_mnuRelatoriosPessoas = nullptr;
    QMenu *m_mnuRelatoriosMusicasCadastro = nullptr;
    QMenu *m_mnuGraficos = nullptr;
    QMenu *m_mnuHelp = nullptr;
    QAction *m_actConfiguracao = nullptr;
    QAction *m_actConfiguracaoRemota = nullptr;
};
