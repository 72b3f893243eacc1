/*
 * Builds and runs the program's main window. The constructor creates the navigation module, then
 * the menus, bars and the three-part splitter, and finally installs the subsystems and places
 * their commands. FormCreate loads the settings and prepares the first pages, and the first show
 * event runs FormShow. From then on the shared editing state enables and disables commands, clicks
 * on the bar go to the navigation object, and dialogs open through one replaceable executor.
 * Closing runs the pending saves and the questions about open work and backup before the layout is
 * stored.
 */
#include "mainwindow/formQuorvellePrincipal.h"
#include "core/helpers/HourglassCursor.h"

#include "mainwindow/AniversariantesDoDia.h"
#include "mainwindow/MenusSemItens.h"
#include "mainwindow/backup/BackUpQuorvelle.h"
#include "mainwindow/backup/MenuBackUp.h"
#include "mainwindow/export/U_OV_Exportacao.h"
#include "mainwindow/export/formEscolheCamposExportacao.h"
#include "mainwindow/export/formEscolhePlanilha.h"
#include "mainwindow/imports/ImportacaoDeListas.h"
#include "mainwindow/imports/formImportaRegistros.h"
#include "mainwindow/imports/formImportaTiposEvento.h"
#include "mainwindow/numbering/GeracaoAutomatica.h"
#include "mainwindow/tools/ComandosDeFerramentas.h"
#include "mainwindow/savedsql/dtmConsultaSQL.h"
#include "mainwindow/savedsql/formConsultaSQL.h"
#include "mainwindow/peopletree/ColunasPessoa.h"
#include "mainwindow/QuorvelleApplication.h"
#include "mainwindow/TextosConfiguraveis.h"
#include "mainwindow/peopletree/VinculosPessoa.h"
#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/frames/formMostraMemo.h"
#include "core/frames/formSobreQuorvelle.h"
#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/recordstate/SilentAbort.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/registry/Subsystem.h"
#include "mainwindow/widgets/NavTreeView.h"
#include "mainwindow/widgets/NavigationModule.h"
#include "core/services/ClockService.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/SharedSettings.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Serves both as the key of the home page in m_paginas and as the first text of its title panel.
const QString kPaginaInicial = QStringLiteral("Quorvelle");
const QString kProcessoBackUp = QStringLiteral("Utilitários - Realizar backup");

constexpr QSize kIconeDoBotao(32, 32);

// The picture of each outlook-bar button, by its tree page.
QStyle::StandardPixmap figuraDoBotao(int page)
{
    static const QHash<int, QStyle::StandardPixmap> icons = {
        {0, QStyle::SP_DirHomeIcon},         {1, QStyle::SP_FileDialogListView},
        {2, QStyle::SP_FileDialogDetailedView}, {3, QStyle::SP_DirOpenIcon},
        {4, QStyle::SP_FileDialogContentsView}, {5, QStyle::SP_MediaVolume},
        {6, QStyle::SP_DirIcon},             {7, QStyle::SP_FileDialogInfoView},
        {8, QStyle::SP_FileDialogStart},     {9, QStyle::SP_DriveHDIcon},
        {10, QStyle::SP_DirLinkIcon},        {TreePages::kPaginaRede, QStyle::SP_DriveNetIcon},
    };
    // A page without an entry gets the plain file icon, so a new button still has a picture.
    return icons.value(page, QStyle::SP_FileIcon);
}

// Every button's picture at the one size: the style's pictures come in
// several sizes, and a picture is never drawn larger than it is.
QIcon iconeDoBotao(const QStyle &style, int page)
{
    const QPixmap drawn = style.standardIcon(figuraDoBotao(page)).pixmap(kIconeDoBotao);
    return QIcon(drawn.scaled(kIconeDoBotao, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Help pages opened by F1, by the tree in use.
const QList<QPair<QList<TreeId>, QString>> &ajudaPorArvore()
{
    using T = TreeId;
    // PaginaDeAjudaDaArvore takes the first entry whose list holds the tree; a tree in none of the
    // lists has no help page.
    static const QList<QPair<QList<TreeId>, QString>> table = {
        {{T::tvEquipes, T::tvParticipantes, T::tvFuncoes}, "Help/OrganizandoRecursosHumanos.htm"},
        {{T::tvMusicas, T::tvPalavrasChave, T::tvHinarios, T::tvTemas}, "Help/OrganizandoRepertorioDaIgreja.htm"},
        {{T::tvTiposEvento, T::tvProgramacao}, "Help/OrganizandoProgramacaoDaIgreja.htm"},
        {{T::tvRecursosTecnicos, T::tvFornecedores}, "Help/OrganizandoRecursosMateriais.htm"},
        {{T::tvRede}, "Help/RedeDeAfiliados.htm"},
    };
    return table;
}

// Dates shown to the user as the original platform wrote them: the time is
// left out when it is midnight.
QString dataHoraTexto(const QDateTime &value)
{
    // 3 May 2024 at 00:00:00 gives "03/05/2024", and at 14:30:00 it gives "03/05/2024 14:30:00".
    if (value.time() == QTime(0, 0))
        return value.toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}


} // namespace

// The order of the steps matters. m_nav has to exist before the panes, since criaAreaDasArvores
// asks it for the tree views and criaPaginaInicial for the list model. The subsystems are
// installed after the notebooks and page destinations are set, so that what they hand over has a
// place to go, and their commands are placed last because colocaComandoRegistrado finds only
// registered ones.
TfrmQuorvellePrincipal::TfrmQuorvellePrincipal(const Contexto &contexto, QWidget *parent)
    : QMainWindow(parent), m_ctx(contexto), m_settings(contexto.programFolder),
      m_execDialog([](QDialog &dialog) { return dialog.exec(); })
{
    NavigationModule::Contexto nav(m_ctx.sessao);
    nav.clock = m_ctx.services.clock;
    nav.settings = &m_settings;
    // Without the church's own team the program cannot go on.
    nav.encerra = [this] {
        // With m_abortou set, closeEvent accepts at once: no pending saves, no questions and no
        // stored layout.
        m_abortou = true;
        close();
    };
    nav.releImportacaoMusicas = [this] {
        m_settings.CarregaImportacaoMusicas(SharedSettings(m_ctx.sharedIniPath, ProgramFolder(m_ctx.programFolder)));
    };
    m_nav = std::make_unique<NavigationModule>(nav);

    setObjectName(QStringLiteral("frmQuorvellePrincipal"));
    setWindowTitle(m_ctx.applicationTitle);
    setMinimumSize(800, 600);

    // The menus come first, as criaBarraDeFerramentas puts m_actConfiguracao on the bar and later
    // builders look up the bar by its object name.
    criaMenus();
    criaBarraDeFerramentas();
    criaBarraDeStatus();

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splPrincipal"));
    // Otherwise a pane could be dragged down to zero width and disappear from view.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(criaOutlookBar());
    m_splitter->addWidget(criaAreaDasArvores());
    m_ntbPrincipal = new QStackedWidget(m_splitter);
    m_ntbPrincipal->setObjectName(QStringLiteral("ntbPrincipal"));
    m_splitter->addWidget(m_ntbPrincipal);
    // The builders from here on depend on one another: the home page creates m_lstvwRegistros, to
    // which criaExportacao gives a popup, and criaImportacoes creates the menu where
    // criaComandosDeFerramentas adds "Leituras".
    colocaPaginaPrincipal(kPaginaInicial, criaPaginaInicial(), nullptr);
    criaBackUp();
    criaExportacao();
    criaImportacoes();
    criaGeracaoAutomatica();
    criaComandosDeFerramentas();
    // Only the main area, index 2, takes up the extra width when the window grows; the button bar
    // and the trees keep theirs.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setStretchFactor(2, 1);
    m_splitter->setSizes({165, 260, 600});
    setCentralWidget(m_splitter);

    m_nav->SetNotebooks(m_ntbPrincipal, m_ntbTreeView, [this](const QString &caption) {
        m_pnlVisaoAtual->setText(caption);
    });
    m_nav->Paginas().SetDestino([this](const QString &name, QWidget *page, QWidget *anterior) {
        colocaPaginaPrincipal(name, page, anterior);
    });
    // Panels delivered here go to the end of the page's layout, below the tree, while those
    // registered as hooks are placed above it by colocaPaineisDasArvores.
    m_nav->Paginas().SetDestinoDosPaineis([this](int pagina, QWidget *painel) {
        if (QWidget *container = m_ntbTreeView->widget(pagina))
            container->layout()->addWidget(painel);
    });
    for (Subsystem *subsistema : m_ctx.subsistemas)
        m_nav->Instala(*subsistema);
    colocaPaineisDasArvores();
    // Without an action to stand before, a command is appended, so for those calls the order here
    // is the order in the menu.
    colocaComandoRegistrado(QStringLiteral("actEditorRTF"), m_mnuFerramentas);
    colocaComandoRegistrado(QStringLiteral("mniViaEmail"), m_mnuMalaDireta, false);
    // The mailing menu ends with the same two folders as "Ferramentas"; the reports put their items above them.
    for (const char *pasta : {"AbrirPastadeFotos1", "AbrirPastadeModelosdeCartaseDocumentos1"})
        if (QAction *a = m_mnuFerramentas->findChild<QAction *>(QString::fromLatin1(pasta)))
            m_mnuMalaDireta->addAction(a);
    colocaComandoRegistrado(QStringLiteral("actGerenciadorDeEmails"), nullptr);
    // Shown once a subsystem put something in it.
    m_mnuMalaDireta->menuAction()->setVisible(!m_mnuMalaDireta->isEmpty());
    // Right below "Sair": the end of the menu keeps the people registers in their places.
    for (const char *cadastro : {"actCadastroProjetos", "actCadastroTarefas", "actCadastroTiposTarefa",
                                 "actCadastroGruposTarefa"})
        colocaComandoRegistrado(QString::fromLatin1(cadastro), m_mnuArquivo, false);
    colocaComandoRegistrado(QStringLiteral("actCadAutores"), m_mnuArquivo, false);
    colocaComandoRegistrado(QStringLiteral("actCadBibliografias"), m_mnuArquivo, false);
    colocaComandoRegistrado(QStringLiteral("actCadJustificativasFalta"), m_mnuArquivo, false);
    colocaComandoRegistrado(QStringLiteral("actTransferenciaEntreEquipes"), m_mnuUtilitarios, false);
    colocaComandoRegistrado(QStringLiteral("actReativaEquipe"), m_mnuUtilitarios, false);
    colocaComandoRegistrado(QStringLiteral("actCadFaixasEtarias"), m_mnuArquivo, false);
    colocaComandoRegistrado(QStringLiteral("actCadTiposHistorico"), m_mnuArquivo, false);
    colocaComandoRegistrado(QStringLiteral("actConfiguraHistorico"), m_mnuArquivo, false);
    // criaMenus put "Sair" first in this menu, so the command goes above it, with a separator
    // between the two.
    colocaComandoRegistrado(QStringLiteral("actItensLiturgiaCadastro"), m_mnuArquivo, true,
                            m_mnuArquivo->actions().value(0));
    colocaComandoRegistrado(QStringLiteral("MsicasCadastradas2"), m_mnuRelatoriosMusicasCadastro, false);
    colocaComandoRegistrado(QStringLiteral("tlbtnMIDIStopAux"), nullptr);
    // The import menu is found by the name criaImportacoes gave it, so this lookup has to come
    // after that builder.
    colocaComandoRegistrado(QStringLiteral("KTVDigital1"),
                            m_mnuUtilitarios->findChild<QMenu *>(QStringLiteral("mnuImportacao")), false);
    SetTreeViewAtual(TreeId::tvEquipes);
    // Connected only now because the handlers use m_actControlePagtos, m_menuBackUp and the menus,
    // which the builders above create.
    ligaEstadoDoRegistro();
    // Installed on the application, the filter sees the events of the program's other objects and
    // windows too, so eventFilter itself has to check that a receiver belongs to this window.
    qApp->installEventFilter(this);
}

TfrmQuorvellePrincipal::~TfrmQuorvellePrincipal()
{
    // Removed before the members are destroyed, so that an event delivered meanwhile does not
    // reach eventFilter, which works through m_nav.
    qApp->removeEventFilter(this);
}

// ------------------------------------------------------------------ the frame

void TfrmQuorvellePrincipal::criaMenus()
{
    const auto menu = [this](const QString &name, const QString &title) {
        QMenu *m = menuBar()->addMenu(title);
        m->setObjectName(name);
        return m;
    };
    m_mnuArquivo = menu(QStringLiteral("mnuArquivo"), QStringLiteral("&Arquivo"));
    m_mnuVisoes = menu(QStringLiteral("mnuVisoes"), QStringLiteral("&Visões"));
    m_mnuUtilitarios = menu(QStringLiteral("mnuUtilitarios"), QStringLiteral("&Utilitários"));
    m_mnuFerramentas = menu(QStringLiteral("mnuFerramentas"), QStringLiteral("&Ferramentas"));
    m_mnuRelatorios = menu(QStringLiteral("mnuRelatorios"), QStringLiteral("&Relatórios"));
    m_mnuMalaDireta = menu(QStringLiteral("mnuMalaDireta"), QStringLiteral("&Mala Direta"));
    m_mnuGraficos = menu(QStringLiteral("mnuGraficos"), QStringLiteral("&Gráficos"));
    m_mnuHelp = menu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));

    // Bound to close() and not to quitting the application, so that leaving by the menu also
    // passes through closeEvent and its saves.
    QAction *sair = m_mnuArquivo->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    sair->setObjectName(QStringLiteral("mniSair"));

    m_actConfiguracao = m_mnuFerramentas->addAction(QStringLiteral("&Configuração Local"), this,
                                                     &TfrmQuorvellePrincipal::ConfiguraSistema);
    m_actConfiguracao->setObjectName(QStringLiteral("actConfiguracao"));
    // Tool buttons show the icon text while menus show the full text, so one action can read
    // differently in the two places.
    m_actConfiguracao->setIconText(QStringLiteral("&Configuração..."));
    m_actConfiguracao->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_actConfiguracaoRemota = m_mnuFerramentas->addAction(QStringLiteral("Configuração &Geral..."), this,
                                                           &TfrmQuorvellePrincipal::ConfiguraSistemaRemoto);
    m_actConfiguracaoRemota->setObjectName(QStringLiteral("actConfiguracaoRemota"));
    m_mnuFerramentas->addAction(QStringLiteral("Consultas Via SQL"), this, &TfrmQuorvellePrincipal::ConsultasViaSQL1Click)
        ->setObjectName(QStringLiteral("ConsultasViaSQL1"));

    m_mnuRelatoriosMusicasCadastro = m_mnuRelatorios->addMenu(QStringLiteral("Músicas (Cadastro)"));
    m_mnuRelatoriosMusicasCadastro->setObjectName(QStringLiteral("mnuRelatoriosMusicasCadastro"));
    m_mnuRelatoriosPessoas = m_mnuRelatorios->addMenu(QStringLiteral("Pessoas"));
    m_mnuRelatoriosPessoas->setObjectName(QStringLiteral("mnuRelatoriosPessoas"));
    QAction *aniversariantes = m_mnuRelatoriosPessoas->addAction(
        QStringLiteral("Aniversariantes do Dia"), this, &TfrmQuorvellePrincipal::MostraAniversariantesDoDia);
    aniversariantes->setObjectName(QStringLiteral("AniversariantesdoDia1"));


    criaMenuVisoes();
    criaMenuUtilitarios();
    criaAjuda();
    new MenusSemItens(*menuBar());
}

void TfrmQuorvellePrincipal::criaMenuVisoes()
{
    for (const CriaNosTreeViews::ItemVisao &item : CriaNosTreeViews::ItensMenuVisoes()) {
        QAction *view = m_mnuVisoes->addAction(item.caption);
        view->setObjectName(item.nome);
        // The lambda outlives the loop, so it takes a copy of the tag and not the loop's
        // reference.
        const int tag = item.tag;
        connect(view, &QAction::triggered, this, [this, tag] { MudaVisaoPeloMenu(tag); });
    }
}

// The navigation is asked first and may refuse; then the outlook bar stays where it is. After a
// change made through the menu, only the bar has to be brought into line.
void TfrmQuorvellePrincipal::MudaVisaoPeloMenu(int tag)
{
    if (!m_nav->Navegacao().VisaoDoMenu(tag))
        return;
    // Menu tag 11 stands for the page kPaginaRede; the other tags are page numbers already. A
    // negative result means that no view of the bar holds the page.
    const int visao = TreePages::VisaoDaPagina(tag == 11 ? TreePages::kPaginaRede : tag);
    if (visao < 0)
        return;
    // Without the block, currentChanged would hand the same change to the navigation a second
    // time. As the handler does not run, m_visaoAtual is set here by hand.
    const QSignalBlocker block(m_jvolbrPrincipal);
    m_jvolbrPrincipal->setCurrentIndex(visao);
    m_visaoAtual = visao;
}

void TfrmQuorvellePrincipal::criaMenuUtilitarios()
{
    // With neither service supplied, the submenu is left out instead of being shown empty.
    if (!m_ctx.controleDeAcesso && !m_ctx.alteraSenha)
        return;
    QMenu *seguranca = m_mnuUtilitarios->addMenu(QStringLiteral("Segurança"));
    seguranca->setObjectName(QStringLiteral("mniSeguranca"));
    if (m_ctx.controleDeAcesso)
        seguranca->addAction(QStringLiteral("Controle de Acesso"), this, &TfrmQuorvellePrincipal::ControledeAcessp1Click)
            ->setObjectName(QStringLiteral("ControledeAcessp1"));
    if (m_ctx.alteraSenha)
        seguranca->addAction(QStringLiteral("Alteração de Senha"), this, &TfrmQuorvellePrincipal::AlteraodeSenha1Click)
            ->setObjectName(QStringLiteral("AlteraodeSenha1"));
}

void TfrmQuorvellePrincipal::ControledeAcessp1Click()
{
    // The right is checked at the click and not when the menu is built. The callback is tested as
    // well, which covers a call that does not come from the menu.
    if (m_ctx.controleDeAcesso
        && m_ctx.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Segurança - Consultar")))
        m_ctx.controleDeAcesso(this);
}

void TfrmQuorvellePrincipal::AlteraodeSenha1Click()
{
    if (m_ctx.alteraSenha)
        m_ctx.alteraSenha(this);
}

void TfrmQuorvellePrincipal::criaAjuda()
{
    struct Item
    {
        const char *object;
        const char *caption;
        const char *file;
        bool separatorAfter;
    };
    static const Item items[] = {
        {"ContedodaAjuda1", "Conteúdo da Ajuda", "Help/IndexHelpQuorvelle.htm", false},
        {"ComoIniciaraOperaodoQUORVELLE1", "Como Iniciar a Operação do QUORVELLE",
         "Help/ComoIniciarOperacao.htm", false},
        {"ComoUtilizarosComponentes1", "Como Utilizar os Componentes de Edição e Visualização de Informações",
         "Help/TiposDeComponenteDoQUORVELLE.htm", false},
        {"mniHelpKTVDigital", "KTV Digital", "Help/KTVDigital - VisaoGeral.htm", false},
        {"ListadeVariveisparaCriaodeDocumentoseEmails1", "Lista de Variáveis para Criação de Documentos e E-mails",
         "Help/Variaveis.htm", true},
        {"HistricodeAtualizaes1", "Histórico de Atualizações", "Help/HistAtualizacoes.htm", true},
        {"ManualdoMduloPrincipal2", "Manual do Módulo Principal", "Help/ManualModuloPessoal.pdf", false},
        {"ManualdoMduloPrincipal1", "Manual do Módulo Financeiro", "Help/ManualModuloFinanceiro.pdf", true},
    };
    for (const Item &item : items) {
        // Paths are relative to the program folder, which AbreAjuda puts in front. The lambda
        // holds its own copy of the string.
        const QString file = QString::fromUtf8(item.file);
        QAction *action = m_mnuHelp->addAction(QString::fromUtf8(item.caption), this,
                                               [this, file] { AbreAjuda(file); });
        action->setObjectName(QString::fromUtf8(item.object));
        // The last item asks for a separator and another one follows the loop, so two stand
        // together before "Sobre...". criaComandosDeFerramentas counts on this when it places its
        // command between them.
        if (item.separatorAfter)
            m_mnuHelp->addSeparator();
    }
    // The remote-assistance command takes its place between these separators.
    m_mnuHelp->addSeparator();
    QAction *sobre = m_mnuHelp->addAction(QStringLiteral("Sobre..."), this, &TfrmQuorvellePrincipal::Sobre1Click);
    sobre->setObjectName(QStringLiteral("Sobre1"));
}

void TfrmQuorvellePrincipal::criaBarraDeFerramentas()
{
    QToolBar *bar = addToolBar(QStringLiteral("Ferramentas"));
    bar->setObjectName(QStringLiteral("tlbPrincipal"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(m_actConfiguracao);
    // The tool button gets a name of its own, so that it can be found apart from the action it
    // shows.
    if (QWidget *button = bar->widgetForAction(m_actConfiguracao))
        button->setObjectName(QStringLiteral("tlbtnConfig"));
}

// A subsystem's command with a place in the menu (none: the toolbar only) and the toolbar; absent
// while no subsystem registered it, enabled as the command says.
void TfrmQuorvellePrincipal::colocaComandoRegistrado(const QString &nome, QMenu *menu, bool naBarra, QAction *antes)
{
    // This pointer is used only within the call; the lambdas keep the name and look the command up
    // again.
    const TdmPopUps::Acao *acao = m_nav->PopUps().AcaoDeNome(nome);
    if (!acao)
        return;
    // The registry is looked up each time: its entries may move as it grows.
    const auto habilitada = [this, nome] {
        const TdmPopUps::Acao *a = m_nav->PopUps().AcaoDeNome(nome);
        // A command without a habilitada function counts as enabled, and one no longer found in
        // the registry counts as disabled.
        return a && (!a->habilitada || a->habilitada());
    };
    // The menu owns the action when there is one; a command with a place only on the tool bar
    // belongs to the window.
    auto *action = new QAction(acao->caption, menu ? static_cast<QObject *>(menu) : this);
    // The condition is tested again at the click: the enabled look is refreshed only when the
    // editing state changes, and the command's own condition may have changed since. The test also
    // guards the lookup below it, which expects the name to be found.
    connect(action, &QAction::triggered, this, [this, nome, habilitada] {
        if (habilitada())
            m_nav->PopUps().AcaoDeNome(nome)->executa();
    });
    if (menu)
        menu->insertAction(antes, action);
    // The new command was inserted before antes, so a separator inserted before antes as well
    // falls between the two.
    if (menu && antes)
        menu->insertSeparator(antes);
    action->setObjectName(nome);
    action->setToolTip(acao->hint);
    action->setStatusTip(acao->hint);
    // The bar is used without a null test, so criaBarraDeFerramentas must have run before a
    // command is placed on it.
    if (naBarra)
        findChild<QToolBar *>(QStringLiteral("tlbPrincipal"))->addAction(action);
    const auto atualiza = [action, habilitada] { action->setEnabled(habilitada()); };
    // The action is the context of the connection, so the refresh ends when the action is
    // destroyed. The direct call below gives the first state, before a status change has come.
    connect(&m_nav->State(), &RecordStateProtocol::formStatusChanged, action, atualiza);
    atualiza();
}

// The page "BackUp" holds the log of the last backup run.
void TfrmQuorvellePrincipal::criaBackUp()
{
    auto *page = new QWidget;
    auto *memo = new QPlainTextEdit(page);
    memo->setObjectName(QStringLiteral("mmStatusBackUp"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(page))->addWidget(memo);
    // The page is registered under the same name that mostraPagina asks for below.
    colocaPaginaPrincipal(QStringLiteral("BackUp"), page, nullptr);

    BackUpQuorvelle::Contexto backUp(m_ctx.sessao, m_settings);
    backUp.services = m_ctx.services;
    backUp.localIniPath = localIniPath();
    backUp.sharedIniPath = m_ctx.sharedIniPath;
    // These lambdas hold the bare memo pointer. Replacing this page through colocaPaginaPrincipal
    // would delete the memo, so the page has to stay as long as m_backUp can write to it.
    backUp.linhaDoLog = [memo](const QString &line) { memo->appendPlainText(line); };
    backUp.logLimpo = [memo] { memo->clear(); };
    backUp.status = [this](const QString &text) { statusBar()->showMessage(text); };
    backUp.mostraPagina = [this] { MostraPaginaPrincipal(QStringLiteral("BackUp")); };
    // The window can repaint during a backup, but user input is held back, so a click cannot start
    // another command in the middle of the run.
    backUp.processaEventos = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    m_backUp = std::make_unique<BackUpQuorvelle>(std::move(backUp));
    // lembraBackUp tests this function before it offers the reminder; while it is empty, no
    // reminder appears.
    m_backUpAmbos = [this] { m_backUp->BackUpAmbos(); };

    MenuBackUp::Contexto menu;
    // The menu gets a plain pointer and m_backUp stays the owner, so the backup object has to
    // exist before this point.
    menu.backUp = m_backUp.get();
    menu.permissoes = &m_ctx.sessao.Permissoes();
    menu.messages = m_ctx.services.messages;
    menu.processes = m_ctx.services.processes;
    menu.programFolder = m_ctx.programFolder;
    menu.fechaJanela = [this] { close(); };
    m_menuBackUp = new MenuBackUp(std::move(menu), m_mnuUtilitarios, findChild<QToolBar *>(QStringLiteral("tlbPrincipal")),
                                  this);
}

// The export works on the grid that has the focus; clicking the menu or the
// tool bar does not take it away, and the last grid stays the source.
void TfrmQuorvellePrincipal::criaExportacao()
{
    U_OV_Exportacao::Servicos servicos;
    servicos.messages = m_ctx.services.messages;
    servicos.processes = m_ctx.services.processes;
    // The user's own documents, never a temporary folder every user of the machine shares.
    servicos.pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (servicos.pasta.isEmpty())
        servicos.pasta = QDir::homePath();
    // The clock is asked at each export, so the file name carries the time of that export and not
    // of the start.
    servicos.agora = [this] { return m_ctx.services.clock->Now(); };
    m_exportacao = std::make_unique<U_OV_Exportacao>(std::move(servicos));
    m_actExcel = m_mnuFerramentas->addAction(QStringLiteral("Exportação para o MS Excel e Calc (brOffice/Open Office)"),
                                             this, &TfrmQuorvellePrincipal::actExcelExecute);
    m_actExcel->setObjectName(QStringLiteral("actExcel"));
    m_actExcel->setIconText(QStringLiteral("Exporta para o MS Excel e Calc (brOffice/Open Office)"));
    m_actExcel->setToolTip(QStringLiteral("Exporta a tabela selecionada para o MS Excel ou brOffice Calc"));
    // Both export actions stay disabled until the focus handler below meets a table that has a
    // model.
    m_actExcel->setEnabled(false);
    m_actCopiaGrade = m_mnuFerramentas->addAction(QStringLiteral("Copia a tabela para a área de transferência"), this,
                                                  &TfrmQuorvellePrincipal::actCopiaGradeExecute);
    m_actCopiaGrade->setObjectName(QStringLiteral("actCopiaGrade"));
    m_actCopiaGrade->setToolTip(QStringLiteral("Copia a tabela selecionada, com os títulos das colunas, para a área de "
                                               "transferência"));
    m_actCopiaGrade->setEnabled(false);
    if (auto *bar = findChild<QToolBar *>(QStringLiteral("tlbPrincipal"))) {
        bar->addAction(m_actExcel);
        if (QWidget *button = bar->widgetForAction(m_actExcel))
            button->setObjectName(QStringLiteral("tlbtnExcel"));
    }
    // A grid or the record list is a source; a tree is not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // When the focus goes to nothing or to another window, m_gradeAtual stays as it is. The
        // dialogs of the export can therefore open without taking away their own source.
        if (!now || now->window() != this)
            return;
        // The cast gives null for a control of this window that is not a table, such as a tree or
        // a date field, and both actions are then disabled.
        m_gradeAtual = qobject_cast<QTableView *>(now);
        m_actExcel->setEnabled(m_gradeAtual && m_gradeAtual->model());
        m_actCopiaGrade->setEnabled(m_actExcel->isEnabled());
    });
    // The two popups reuse m_actExcel and m_actCopiaGrade, so these must exist by now; enabling or
    // disabling an action then shows in the menu, the bar and the popups together.
    criaPopupDaLista();
    criaPopupDasGrades();
}

// The popup of the grids of the pages that have none of their own.
void TfrmQuorvellePrincipal::criaPopupDasGrades()
{
    m_pumGrids = new QMenu(this);
    m_pumGrids->setObjectName(QStringLiteral("pumGrids"));
    m_pumGrids->addActions({m_actExcel, m_actCopiaGrade});
}

// Finds the table for which eventFilter should open the shared popup. A context menu event of a
// table's cells arrives at its viewport, so the watched object has to be the viewport and its
// parent the table. Null means that the event is not for the shared popup, and eventFilter passes
// it on.
QTableView *TfrmQuorvellePrincipal::gradeDoMenu(QObject *watched) const
{
    auto *viewport = qobject_cast<QWidget *>(watched);
    auto *grade = viewport ? qobject_cast<QTableView *>(viewport->parentWidget()) : nullptr;
    // The viewport comparison rules out other children of the table, such as its headers. The
    // policy test leaves out tables with a popup of their own: the home list uses
    // Qt::CustomContextMenu and is skipped here.
    if (!grade || grade->viewport() != viewport || grade->window() != this || !grade->model()
        || grade->contextMenuPolicy() != Qt::DefaultContextMenu)
        return nullptr;
    return grade;
}

// The popup of the home list: the export, and its statement kept as a saved query.
void TfrmQuorvellePrincipal::criaPopupDaLista()
{
    m_pumTabelas = new QMenu(m_lstvwRegistros);
    m_pumTabelas->setObjectName(QStringLiteral("pumTabelas"));
    m_pumTabelas->addActions({m_actExcel, m_actCopiaGrade});
    QAction *salva = m_pumTabelas->addAction(QStringLiteral("Salva SQL"), this, &TfrmQuorvellePrincipal::SalvaSQL1Click);
    salva->setObjectName(QStringLiteral("SalvaSQL1"));
    // Checked each time the menu opens, as the list may have been filled without a statement since
    // the last time; then there is nothing to save.
    connect(m_pumTabelas, &QMenu::aboutToShow, this,
            [this, salva] { salva->setEnabled(!m_nav->Lista().ComandoSQL().isEmpty()); });
    m_lstvwRegistros->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lstvwRegistros, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The focus comes first: its change makes this list m_gradeAtual and enables the actions,
        // so the export works on the list under the mouse and not on the table used before.
        m_lstvwRegistros->setFocus(Qt::PopupFocusReason);
        // For a scroll area the requested position is relative to the viewport. Mapped from the
        // table itself, the popup would be off by the height of the header.
        m_pumTabelas->popup(m_lstvwRegistros->viewport()->mapToGlobal(pos));
    });
}

void TfrmQuorvellePrincipal::criaImportacoes()
{
    m_importacao = std::make_unique<ImportacaoDeListas>(m_ctx.sessao, *m_ctx.services.messages, m_ctx.programFolder);
    QMenu *menu = m_mnuUtilitarios->addMenu(QStringLiteral("Importação"));
    menu->setObjectName(QStringLiteral("mnuImportacao"));
    for (int i = 0; i < ImportacaoDeListas::Definicoes().size(); ++i) {
        const ImportacaoDeListas::Definicao &d = ImportacaoDeListas::Definicoes().at(i);
        // The index is captured and ImportaLista looks the definition up again, so the lambda does
        // not hold the loop's reference.
        menu->addAction(d.menu, this, [this, i] { ImportaLista(i); })->setObjectName(d.objeto);
    }
}

void TfrmQuorvellePrincipal::ImportaLista(int indice)
{
    const ImportacaoDeListas::Definicao &d = ImportacaoDeListas::Definicoes().at(indice);
    const QList<ImportacaoDeListas::Candidato> candidates = m_importacao->Inicia(d);
    // With no candidates the command ends before a dialog opens, and nothing is read again.
    if (candidates.isEmpty())
        return;
    // The event types go in one at a time, with their editors.
    std::unique_ptr<QDialog> form;
    if (d.layout == ImportacaoDeListas::Layout::TipoEvento)
        form = std::make_unique<TfrmImportaTiposEvento>(*m_importacao, d, candidates, *m_ctx.services.messages, this);
    else
        form = std::make_unique<TfrmImportaRegistros>(*m_importacao, d, candidates, *m_ctx.services.messages, this);
    form->setWindowTitle(m_ctx.applicationTitle + QStringLiteral(" - ") + d.titulo);
    execDialog(*form);
    // The dialog's result is not consulted, so the selected node is read again after a cancel too.
    releDados();
}

// Rows changed behind the pages: what the selected node shows is read again,
// unless a record is being edited (its typing is kept).
void TfrmQuorvellePrincipal::releDados()
{
    if (FormStatus() == stNavegando)
        m_nav->Navegacao().ReleNoSelecionado();
}

// The commands that open other programs and folders, and the two rewrites
// of stored data (readings' texts and CPF/CNPJ numbers).
void TfrmQuorvellePrincipal::criaComandosDeFerramentas()
{
    ComandosDeFerramentas::Contexto contexto(m_ctx.sessao);
    contexto.processes = m_ctx.services.processes;
    contexto.clipboard = m_ctx.services.clipboard;
    contexto.programFolder = m_ctx.programFolder;
    m_ferramentas = std::make_unique<ComandosDeFerramentas>(std::move(contexto));
    const auto item = [this](QMenu *menu, const char *nome, const QString &caption, auto slot) {
        QAction *action = menu->addAction(caption, this, slot);
        action->setObjectName(QString::fromLatin1(nome));
        return action;
    };
    m_actControlePagtos = item(m_mnuFerramentas, "actControlePagtos", QStringLiteral("Controle Financeiro"),
                               [this] { m_ferramentas->actControlePagtosExecute(); });
    m_actControlePagtos->setToolTip(QStringLiteral("Abre o módulo financeiro"));
    // The folder is taken from m_settings at the click, so a path changed in the settings editor
    // counts without rebuilding the menu. The constructor finds this action and the next one by
    // name and shows them in the mailing menu as well.
    item(m_mnuFerramentas, "AbrirPastadeFotos1", QStringLiteral("Abrir Pasta de Fotos"),
         [this] { m_ferramentas->AbrePasta(m_settings.PastaFotos()); });
    item(m_mnuFerramentas, "AbrirPastadeModelosdeCartaseDocumentos1",
         QStringLiteral("Abrir Pasta de Modelos de Cartas e Documentos"),
         [this] { m_ferramentas->AbrePasta(m_settings.PastaCartas()); });
    QMenu *validacao = m_mnuUtilitarios->addMenu(QStringLiteral("Validação"));
    validacao->setObjectName(QStringLiteral("mniValidacao"));
    item(validacao, "CPFseCNPJs1", QStringLiteral("CPFs e CNPJs"), [this] { m_ferramentas->CPFseCNPJs(); });
    // The import menu comes from criaImportacoes; if it is not there, the item is simply left out.
    if (QMenu *importacao = m_mnuUtilitarios->findChild<QMenu *>(QStringLiteral("mnuImportacao")))
        item(importacao, "Leituras1", QStringLiteral("Leituras"), [this] { m_ferramentas->ImportaTextosDasLeituras(); });
    QAction *assistencia = new QAction(QStringLiteral("Solicitar Assistência Remota"), this);
    assistencia->setObjectName(QStringLiteral("SolicitarAssistnciaRemota1"));
    connect(assistencia, &QAction::triggered, this, [this] { m_ferramentas->SolicitarAssistenciaRemota(); });
    // Between the manuals and "Sobre...", on its own between two separators.
    const QList<QAction *> ajuda = m_mnuHelp->actions();
    // The last two actions are a separator and "Sobre...", so position size - 2 is that separator.
    // criaAjuda leaves 13 actions: the command goes before index 11, and the separator at index 10
    // stands above it. A null position would append it at the end.
    m_mnuHelp->insertAction(ajuda.size() >= 2 ? ajuda.at(ajuda.size() - 2) : nullptr, assistencia);
}

// Renumbering runs only on the principal station, while browsing.
void TfrmQuorvellePrincipal::criaGeracaoAutomatica()
{
    GeracaoAutomatica::Contexto contexto(m_ctx.sessao, m_settings);
    contexto.messages = m_ctx.services.messages;
    contexto.sharedIniPath = m_ctx.sharedIniPath;
    // Both callbacks lead to the same reread, which works on the node selected at that moment,
    // whatever was renumbered.
    contexto.releDadosPessoas = [this] { releDados(); };
    contexto.releDadosRecursos = [this] { releDados(); };
    m_geracaoAutomatica = std::make_unique<GeracaoAutomatica>(std::move(contexto));
    QMenu *menu = m_mnuUtilitarios->addMenu(QStringLiteral("Geração Automática"));
    menu->setObjectName(QStringLiteral("mnuGeracaoAutomatica"));
    const std::pair<const char *, const char *> items[] = {
        {"actGeraCodContrib", "Código de Contribuinte"}, {"actGeraNumId", "Nº Identificador"},
        {"actGeraNumPatrim", "Nº de Patrimônio"}};
    // Runs parallel to items: function i here serves name and caption i there, so the two lists
    // must change together, as must the count in the loop.
    const std::function<bool()> runs[] = {[this] { return m_geracaoAutomatica->actGeraCodContribExecute(); },
                                          [this] { return m_geracaoAutomatica->actGeraNumIdExecute(); },
                                          [this] { return m_geracaoAutomatica->actGeraNumPatrimExecute(); }};
    for (int i = 0; i < 3; ++i) {
        QAction *action = menu->addAction(QString::fromUtf8(items[i].second), this, runs[i]);
        action->setObjectName(QString::fromLatin1(items[i].first));
    }
    // Evaluated each time the parent menu opens, because the editing state and the station type
    // can change while the program runs. Disabling the submenu closes its three commands at once.
    connect(m_mnuUtilitarios, &QMenu::aboutToShow, menu, [this, menu] {
        menu->setEnabled(GeracaoAutomatica::Habilitado(FormStatus() == stNavegando, m_settings.ArquiteturaTipoEstacao()));
    });
}

void TfrmQuorvellePrincipal::actExcelExecute()
{
    // A null model is passed on deliberately, as Exporta answers it by telling the user to click
    // on a table first.
    ExportaParaPlanilha(m_gradeAtual ? m_gradeAtual->model() : nullptr);
}

void TfrmQuorvellePrincipal::actCopiaGradeExecute()
{
    if (!m_gradeAtual || !m_gradeAtual->model())
        return;
    // The arguments ask for the titles and for every row; the empty selection is not read in that
    // case.
    U_OV_Exportacao::CopyDBGridToClipboard(*m_gradeAtual->model(), true, false, {}, *m_ctx.services.clipboard);
    m_ctx.services.messages->ShowMessage(QStringLiteral("A tabela foi copiada para a área de transferência."));
}

void TfrmQuorvellePrincipal::ExportaParaPlanilha(const QAbstractItemModel *origem)
{
    m_exportacao->Exporta(
        origem,
        [this](bool calc) -> std::optional<bool> {
            // The dialog opens on the choice kept from the last export. Its answer is read only
            // after an acceptance, since the radio buttons may have been changed before a cancel.
            TfrmEscolhePlanilha dialog(calc, this);
            if (execDialog(dialog) != QDialog::Accepted)
                return std::nullopt;
            return dialog.Calc();
        },
        [this](const QStringList &campos) {
            TfrmEscolheCamposExportacao dialog(m_ctx.applicationTitle, campos, this);
            // The result needs no test: a cancelled dialog leaves CamposExcel empty, and Exporta
            // then says that no field was chosen.
            execDialog(dialog);
            return dialog.CamposExcel();
        });
}

void TfrmQuorvellePrincipal::criaBarraDeStatus()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("stbPrincipal"));
    m_lblEstacao = new QLabel(bar);
    m_lblUsuario = new QLabel(bar);
    // Permanent widgets stay visible while showMessage puts its passing texts on the bar; ordinary
    // ones would be covered.
    bar->addPermanentWidget(m_lblEstacao);
    bar->addPermanentWidget(m_lblUsuario);
}

QWidget *TfrmQuorvellePrincipal::criaOutlookBar()
{
    m_jvolbrPrincipal = new QToolBox;
    m_jvolbrPrincipal->setObjectName(QStringLiteral("jvolbrPrincipal"));
    m_jvolbrPrincipal->setMinimumWidth(165);
    for (const TreePages::Visao &view : TreePages::Visoes()) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);
        int index = 0;
        for (const TreePages::Botao &button : view.botoes) {
            auto *tool = new QToolButton(page);
            tool->setText(button.caption);
            tool->setIcon(iconeDoBotao(*style(), button.pagina));
            tool->setIconSize(kIconeDoBotao);
            tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            tool->setAutoRaise(true);
            tool->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            tool->setObjectName(QStringLiteral("btnVisao%1").arg(button.pagina));
            // The navigation receives the position of the button within its view, 0 for the first,
            // and not the tree page, which here only selects the picture and the object name. Each
            // lambda needs its own copy, as index goes on counting.
            const int buttonIndex = index++;
            connect(tool, &QToolButton::clicked, this,
                    [this, buttonIndex] { m_nav->Navegacao().jvolbrPrincipalButtonClick(buttonIndex); });
            layout->addWidget(tool);
        }
        layout->addStretch();
        m_jvolbrPrincipal->addItem(page, view.nome);
    }
    // A view that may not be left keeps its page open.
    connect(m_jvolbrPrincipal, &QToolBox::currentChanged, this, [this](int index) {
        // m_visaoAtual is the last view that the navigation accepted, so a signal that brings the
        // box to that same view needs no work.
        if (index == m_visaoAtual)
            return;
        // The tool box has already switched when this signal arrives, so a refusal has to move it
        // back to m_visaoAtual, with its signals blocked meanwhile.
        if (m_nav->Navegacao().jvolbrPrincipalPageChange(index)) {
            m_visaoAtual = index;
        } else {
            const QSignalBlocker block(m_jvolbrPrincipal);
            m_jvolbrPrincipal->setCurrentIndex(m_visaoAtual);
        }
    });
    return m_jvolbrPrincipal;
}

QWidget *TfrmQuorvellePrincipal::criaAreaDasArvores()
{
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_pnlVisaoAtual = new QLabel(area);
    m_pnlVisaoAtual->setObjectName(QStringLiteral("pnlVisaoAtual"));
    m_pnlVisaoAtual->setFrameShape(QFrame::StyledPanel);
    m_pnlVisaoAtual->setAlignment(Qt::AlignCenter);
    m_pnlVisaoAtual->setMinimumHeight(26);
    QFont bold = m_pnlVisaoAtual->font();
    bold.setBold(true);
    m_pnlVisaoAtual->setFont(bold);
    layout->addWidget(m_pnlVisaoAtual);

    m_ntbTreeView = new QStackedWidget(area);
    m_ntbTreeView->setObjectName(QStringLiteral("ntbTreeView"));
    m_ntbTreeView->setMinimumWidth(200);
    for (const TreePages::Pagina &info : TreePages::Paginas()) {
        const int page = info.index;
        auto *container = new QWidget;
        container->setObjectName(info.nome);
        auto *pageLayout = new QVBoxLayout(container);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        if (page == pgProgramacao) {
            auto *period = new QGroupBox(QStringLiteral(" Período da agenda "), container);
            // One picker a row, each as wide as a whole date.
            auto *periodLayout = new QFormLayout(period);
            m_dtpckDataInicial = new QDateEdit(period);
            m_dtpckDataInicial->setObjectName(QStringLiteral("dtpckDataInicial"));
            m_dtpckDataFinal = new QDateEdit(period);
            m_dtpckDataFinal->setObjectName(QStringLiteral("dtpckDataFinal"));
            for (QDateEdit *picker : {m_dtpckDataInicial, m_dtpckDataFinal}) {
                picker->setCalendarPopup(true);
                picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                // Read after setDisplayFormat, because the size hint depends on the format shown.
                picker->setMinimumWidth(picker->sizeHint().width());
            }
            // calendarWidget() gives a calendar only once the calendar popup is turned on, so the
            // loop above must come first. A click in the calendar and the end of typing both lead
            // to the same slot, so either way of choosing a date stores it.
            connect(m_dtpckDataInicial->calendarWidget(), &QCalendarWidget::clicked, this,
                    &TfrmQuorvellePrincipal::dtpckDataInicialCloseUp);
            connect(m_dtpckDataInicial, &QDateEdit::editingFinished, this,
                    &TfrmQuorvellePrincipal::dtpckDataInicialCloseUp);
            connect(m_dtpckDataFinal->calendarWidget(), &QCalendarWidget::clicked, this,
                    &TfrmQuorvellePrincipal::dtpckDataFinalCloseUp);
            connect(m_dtpckDataFinal, &QDateEdit::editingFinished, this,
                    &TfrmQuorvellePrincipal::dtpckDataFinalCloseUp);
            periodLayout->addRow(QStringLiteral("De:"), m_dtpckDataInicial);
            periodLayout->addRow(QStringLiteral("Até:"), m_dtpckDataFinal);
            pageLayout->addWidget(period);
        }
        // A tree is shown on its own page (the chord page works on the songs tree).
        if (info.tree && TreePages::PaginaDaArvore(*info.tree) == page) {
            NavTreeView *view = m_nav->View(*info.tree, container);
            view->setObjectName(NomeDaArvore(*info.tree));
            view->setHeaderHidden(true);
            pageLayout->addWidget(view);
            // This map is what VisaoDaArvore and colocaPaineisDasArvores read later; a tree is
            // entered once, for the page that shows it.
            m_visoesDasArvores.insert(int(*info.tree), view);
        }
        // Pages are added in the order of TreePages::Paginas(), and other methods reach them with
        // widget(index). Each page's index must therefore equal its position in that list.
        m_ntbTreeView->addWidget(container);
    }
    layout->addWidget(m_ntbTreeView, 1);
    return area;
}

// A subsystem's panel goes above the tree of its page (below the page's own controls).
void TfrmQuorvellePrincipal::colocaPaineisDasArvores()
{
    const NavigationHooks &ganchos = m_nav->Navegacao().Ganchos();
    for (const TreePages::Pagina &info : TreePages::Paginas()) {
        const NavigationHooks::Painel *painel = ganchos.PainelDe(info.index);
        QWidget *pagina = m_ntbTreeView->widget(info.index);
        auto *layout = pagina ? qobject_cast<QVBoxLayout *>(pagina->layout()) : nullptr;
        if (!painel || !layout)
            continue;
        QWidget *arvore = info.tree ? m_visoesDasArvores.value(int(*info.tree)) : nullptr;
        // The panel takes the tree's own position and pushes it down. On the agenda page the
        // period box is at 0 and the tree at 1, so the panel goes in at 1, between them.
        const int lugar = arvore ? layout->indexOf(arvore) : layout->count();
        // indexOf gives -1 when the tree sits on another page, as the songs tree does for the
        // chord page; the panel then goes to the end of the layout.
        layout->insertWidget(lugar < 0 ? layout->count() : lugar, (*painel)(pagina));
    }
}

QWidget *TfrmQuorvellePrincipal::criaPaginaInicial()
{
    auto *home = new QWidget;
    auto *layout = new QVBoxLayout(home);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_lblNomeIgreja = new QLabel(home);
    m_lblNomeIgreja->setObjectName(QStringLiteral("lblNomeIgreja"));
    m_lblNomeIgreja->setAlignment(Qt::AlignCenter);
    m_lblNomeIgreja->setMinimumHeight(40);
    QFont big = m_lblNomeIgreja->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    m_lblNomeIgreja->setFont(big);
    m_pnlTituloLstVw = new QLabel(kPaginaInicial, home);
    m_pnlTituloLstVw->setObjectName(QStringLiteral("pnlTituloLstVw"));
    m_pnlTituloLstVw->setFrameShape(QFrame::StyledPanel);
    m_pnlTituloLstVw->setMinimumHeight(26);
    m_pnlTituloLstVw->setIndent(8);
    m_lstvwRegistros = new QTableView(home);
    m_lstvwRegistros->setObjectName(QStringLiteral("lstvwRegistros"));
    // The model belongs to m_nav and the table only refers to it, so the navigation module has to
    // exist before this page.
    m_lstvwRegistros->setModel(&m_nav->Lista());
    ligaListaInicial();
    m_lstvwRegistros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstvwRegistros->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstvwRegistros->verticalHeader()->hide();
    m_lstvwRegistros->setToolTip(QStringLiteral("Clique na coluna desejada para ordenar pela mesma e clique "
                                                "novamente para ordenar no sentido oposto."));
    layout->addWidget(m_lblNomeIgreja);
    layout->addWidget(m_pnlTituloLstVw);
    layout->addWidget(m_lstvwRegistros, 1);
    return home;
}

// The title panel names the list shown and counts its rows; the columns take
// the widths computed for the list's font and width; a click on a column
// sorts by it, in Portuguese order.
void TfrmQuorvellePrincipal::ligaListaInicial()
{
    HomeListModel &lista = m_nav->Lista();
    QHeaderView *header = m_lstvwRegistros->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // Removes the table's own reaction to a pressed header, which selects the whole column; a
    // click is meant to sort only.
    disconnect(header, &QHeaderView::sectionPressed, m_lstvwRegistros, nullptr);
    // The measures are handed over before the reset, so that the widths read by
    // aplicaLargurasDaLista after it can rest on them. With an average character of 7 pixels, the
    // value passed is 14.
    connect(&lista, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The builder's widths are in halves of the font's size; here the font's
        // own average character stands for it, so that a date fits its column.
        m_nav->Lista().SetGeometria(2 * m_lstvwRegistros->fontMetrics().averageCharWidth(),
                                    m_lstvwRegistros->viewport()->width());
    });
    connect(&lista, &QAbstractItemModel::modelReset, this, [this] {
        m_pnlTituloLstVw->setText(m_nav->Lista().TituloComContagem());
        aplicaLargurasDaLista();
    });
    connect(header, &QHeaderView::sectionClicked, this, [this, header](int section) {
        HomeListModel &model = m_nav->Lista();
        // Read before Ordena, as a model reset during the sort would run aplicaLargurasDaLista and
        // put the computed widths back over the user's own.
        const QList<int> larguras = [header] {
            QList<int> w;
            for (int c = 0; c < header->count(); ++c)
                w << header->sectionSize(c);
            return w;
        }();
        // When the sort is refused, the widths and the sort mark stay as they were.
        if (!model.Ordena(section))
            return;
        // Sorting keeps the widths the user gave the columns.
        for (int c = 0; c < larguras.size(); ++c)
            header->resizeSection(c, larguras.at(c));
        // Turned on again here because aplicaLargurasDaLista hides the mark at each reset. The
        // direction is asked of the model, which decides whether a repeated click turns the order
        // round.
        header->setSortIndicatorShown(true);
        header->setSortIndicator(section, model.OrdemDescendente() ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void TfrmQuorvellePrincipal::aplicaLargurasDaLista()
{
    const HomeListModel &lista = m_nav->Lista();
    QHeaderView *header = m_lstvwRegistros->horizontalHeader();
    // A reset may bring another list, for which the mark of an earlier sort would be wrong; the
    // header click shows it again.
    header->setSortIndicatorShown(false);
    for (int c = 0; c < lista.columnCount(); ++c)
        header->resizeSection(c, lista.headerData(c, Qt::Horizontal, HomeListModel::WidthRole).toInt());
}

std::optional<TreeId> TfrmQuorvellePrincipal::ArvoreDaPagina(int page)
{
    const TreePages::Pagina *info = TreePages::PaginaDe(page);
    // Empty in two cases that a caller cannot tell apart: an unknown page and a page without a
    // tree.
    return info ? info->tree : std::nullopt;
}

NavTreeModel *TfrmQuorvellePrincipal::Arvore(TreeId tree) const
{
    return &m_nav->Navegacao().Arvore(tree);
}

NavTreeModel *TfrmQuorvellePrincipal::TreeViewAtual() const
{
    return m_nav->Navegacao().TreeViewAtual();
}

void TfrmQuorvellePrincipal::SetTreeViewAtual(TreeId tree)
{
    m_nav->Navegacao().SetTreeViewAtual(tree);
}

RecordStateProtocol &TfrmQuorvellePrincipal::EstadoDoRegistro()
{
    return m_nav->State();
}

quint8 TfrmQuorvellePrincipal::FormStatus() const
{
    return m_nav->State().FormStatus();
}

void TfrmQuorvellePrincipal::SetFormStatus(quint8 status)
{
    m_nav->State().SetFormStatus(status);
}

QString TfrmQuorvellePrincipal::UltimaPaginaArvore() const
{
    return m_nav->Navegacao().UltimaPaginaArvore();
}

QTreeView *TfrmQuorvellePrincipal::VisaoDaArvore(TreeId tree) const
{
    // Null for a tree without a page of its own in the tree area, so callers have to test the
    // result.
    return m_visoesDasArvores.value(int(tree));
}

// Registers the page under its name and puts it into the main stack, which becomes its owner. When
// anterior is in the stack, the new page takes its place and anterior is deleted; otherwise the
// page is appended. A name already in m_paginas now leads to the new page, so pointers to the old
// one must not be kept.
void TfrmQuorvellePrincipal::colocaPaginaPrincipal(const QString &name, QWidget *page, QWidget *anterior)
{
    page->setObjectName(name);
    m_paginas.insert(name, page);
    const int index = anterior ? m_ntbPrincipal->indexOf(anterior) : -1;
    if (index < 0) {
        m_ntbPrincipal->addWidget(page);
        return;
    }
    // Remembered before the stack changes, since inserting and removing pages moves the current
    // index. Only a page that replaces the visible one is brought to the front.
    const bool atual = m_ntbPrincipal->currentIndex() == index;
    m_ntbPrincipal->insertWidget(index, page);
    // removeWidget takes the page out of the stack without destroying it, hence the delete that
    // follows.
    m_ntbPrincipal->removeWidget(anterior);
    delete anterior;
    if (atual)
        m_ntbPrincipal->setCurrentWidget(page);
}

bool TfrmQuorvellePrincipal::MostraPaginaPrincipal(const QString &name)
{
    // An unknown name gives null; the visible page then stays and the caller gets false.
    QWidget *page = m_paginas.value(name);
    if (!page)
        return false;
    m_ntbPrincipal->setCurrentWidget(page);
    return true;
}

QString TfrmQuorvellePrincipal::PaginaPrincipalAtual() const
{
    const QWidget *page = m_ntbPrincipal->currentWidget();
    return page ? page->objectName() : QString();
}

void TfrmQuorvellePrincipal::MostraPaginaArvore(int page)
{
    if (!TreePages::PaginaDe(page))
        return;
    // The page is shown first and the navigation told afterwards, so MudouPagina runs with the new
    // page in front. Numbers that TreePages does not know were turned away above.
    m_nav->MostraPaginaArvore(page);
    m_nav->Navegacao().MudouPagina(page);
}

// The window follows the editing state: the settings editors and the menus
// that would leave the record are usable only while browsing.
void TfrmQuorvellePrincipal::ligaEstadoDoRegistro()
{
    RecordStateProtocol &estado = m_nav->State();
    connect(&estado, &RecordStateProtocol::formStatusChanged, this, [this](quint8 status) {
        const bool browsing = status == stNavegando;
        m_actConfiguracao->setEnabled(browsing);
        m_actControlePagtos->setEnabled(browsing);
        m_menuBackUp->SetNavegando(browsing);
        // The shared settings can be edited only on the station of type "P".
        // ConfiguraSistemaRemoto reads this enabled state again before it acts.
        m_actConfiguracaoRemota->setEnabled(browsing
                                            && m_settings.ArquiteturaTipoEstacao() == QLatin1String("P"));
    });
    connect(&estado, &RecordStateProtocol::menusHabilitados, this, [this](bool enabled) {
        // "Ferramentas" and "Help" are not in this list and stay open during an edit; the commands
        // of "Ferramentas" that must wait are disabled one by one in the handler above.
        for (QMenu *menu : {m_mnuUtilitarios, m_mnuRelatorios, m_mnuMalaDireta, m_mnuGraficos, m_mnuVisoes, m_mnuArquivo})
            menu->setEnabled(enabled);
    });
    connect(&estado, &RecordStateProtocol::outlookBarHabilitadoChanged, m_jvolbrPrincipal, &QWidget::setEnabled);
    connect(&estado, &RecordStateProtocol::statusTextChanged, this,
            [this](const QString &text) { statusBar()->showMessage(text); });
}

void TfrmQuorvellePrincipal::AdicionaGravacaoPendenteAoFechar(std::function<void()> post)
{
    // FormCloseQuery runs these in the order added and does not remove them, so each one must bear
    // being run again when an earlier close was refused.
    m_gravacoesPendentes.append(std::move(post));
}

void TfrmQuorvellePrincipal::SetExecutorDeDialogos(std::function<int(QDialog &)> executor)
{
    // Replaces exec() for the dialogs that go through execDialog. The function must not be empty,
    // as calling an empty std::function throws.
    m_execDialog = std::move(executor);
}

int TfrmQuorvellePrincipal::execDialog(QDialog &dialog)
{
    return m_execDialog(dialog);
}

QSize TfrmQuorvellePrincipal::TamanhoRestaurado(int screenWidth)
{
    // Width alone decides: 800 gives 800 by 600, and 1280 gives 1024 by 768.
    return screenWidth <= 800 ? QSize(800, 600) : QSize(1024, 768);
}

// Captions, hints and visibility of controls that later pages and menus own:
// each is applied when the control exists.
void TfrmQuorvellePrincipal::setTexto(const QString &objectName, const QString &text, bool hint)
{
    // The search covers all descendants, so every object of that name gets the text, for instance
    // an action and a button that share it. A name nobody has yet is no error, and kinds not
    // listed below are passed over.
    for (QObject *object : findChildren<QObject *>(objectName)) {
        if (hint) {
            if (auto *widget = qobject_cast<QWidget *>(object))
                widget->setToolTip(text);
            else if (auto *action = qobject_cast<QAction *>(object))
                action->setToolTip(text);
        } else if (auto *action = qobject_cast<QAction *>(object)) {
            action->setText(text);
        } else if (auto *menu = qobject_cast<QMenu *>(object)) {
            menu->setTitle(text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            button->setText(text);
        } else if (auto *label = qobject_cast<QLabel *>(object)) {
            label->setText(text);
        } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
            group->setTitle(text);
        }
    }
}

void TfrmQuorvellePrincipal::setVisivel(const QString &objectName, bool visible)
{
    // Only widgets are searched, so an action with this name keeps its visibility.
    for (QWidget *widget : findChildren<QWidget *>(objectName))
        widget->setVisible(visible);
}

void TfrmQuorvellePrincipal::setHabilitado(const QString &objectName, bool enabled)
{
    for (QWidget *widget : findChildren<QWidget *>(objectName))
        widget->setEnabled(enabled);
}

// ------------------------------------------------------------------ creation

QString TfrmQuorvellePrincipal::localIniPath() const
{
    return ProgramFolder(m_ctx.programFolder).LocalSettingsPath();
}

LocalSettings TfrmQuorvellePrincipal::localSettings() const
{
    return LocalSettings(ProgramFolder(m_ctx.programFolder));
}

bool TfrmQuorvellePrincipal::carregaIniLocal()
{
    // A failure leaves as an exception, which FormCreate and ConfiguraSistema catch; a normal
    // return is therefore true.
    m_settings.CarregaINILocalParaPropriedades(localSettings(), m_ctx.services.clock->Today());
    return true;
}

void TfrmQuorvellePrincipal::carregaIniRemoto()
{
    SharedSettings shared(m_ctx.sharedIniPath, ProgramFolder(m_ctx.programFolder));
    // The lookup of the history types is made from the session's connection, so the shared
    // settings cannot be loaded without one.
    const TMainSettings::HistoryTypeLookup lookup =
        TMainSettings::TiposHistoricoDe(m_ctx.sessao.Conexao());
    m_settings.CarregaINIRemotoParaPropriedades(shared, lookup, *m_ctx.services.messages);
    // Done here and not in FormCreate, so that the captions also follow when the settings editor
    // has changed the words.
    aplicaPalavrasDoVinculo();
    // The home page names the church as the settings editor left it.
    m_lblNomeIgreja->setText(m_settings.NomeIgreja());
}

// The second stage after the constructor; false means that the start must end. On each path that
// returns false m_abortou is set, so showEvent does not run FormShow and closeEvent accepts
// without questions.
bool TfrmQuorvellePrincipal::FormCreate()
{
    MessageService &messages = *m_ctx.services.messages;
    const auto aborta = [this] {
        m_abortou = true;
        return false;
    };
    // Both files are tested before loading, so that a missing one gets its own message and not the
    // general one for a failed load.
    if (!QFileInfo::exists(localIniPath())) {
        messages.ShowMessage(QStringLiteral("Arquivo de inicialização não encontrado!"));
        return aborta();
    }
    if (m_ctx.sharedIniPath.isEmpty() || !QFileInfo::exists(m_ctx.sharedIniPath)) {
        messages.ShowMessage(SharedSettings::MensagemInacessivel(m_ctx.sharedIniPath));
        return aborta();
    }
    try {
        carregaIniLocal();
        carregaIniRemoto();
    } catch (const std::exception &) {
        messages.ShowMessage(QStringLiteral("Falha ao carregar arquivo de inicialização!"));
        return aborta();
    }

    m_mostrouAniversariantes = false;
    m_fezBackUpNaSaida = false;
    m_iniciando = true;
    // The two column headers and their parameters are derived from the settings, so they can be
    // built only after both files are loaded.
    m_sqlCabecalhoPessoas = ColunasPessoa::SQLCabecalho(m_settings, false);
    m_sqlCabecalhoLideranca = ColunasPessoa::SQLCabecalho(m_settings, true);
    m_parametrosCabecalho = ColunasPessoa::Parametros(m_settings);
    carregaListaVinculos();

    const QDate today = m_ctx.services.clock->Today();
    // Provisional range that FormShow replaces with the dates from the settings. addMonths falls
    // back to the last day of a shorter month: 31 August 2023 gives 28 February 2023 and 29
    // February 2024.
    m_dtpckDataInicial->setDate(today.addMonths(-6));
    m_dtpckDataFinal->setDate(today.addMonths(6));

    m_jvolbrPrincipal->setCurrentIndex(0);
    MostraPaginaPrincipal(kPaginaInicial);
    MostraPaginaArvore(pgEquipes);
    SetFormStatus(0);
    // The navigation reports a missing team only through its encerra callback, which sets
    // m_abortou and returns nothing, so the flag has to be read after the first pages are shown.
    if (m_abortou)
        return false;

    setWindowTitle(m_ctx.applicationTitle + QStringLiteral(" - Usuário: ") + m_ctx.sessao.NomeUsuarioLogado());
    m_lblUsuario->setText(QStringLiteral(" Usuário: ") + m_ctx.sessao.NomeUsuarioLogado() + QLatin1Char(' '));
    m_lblEstacao->setText(m_settings.ArquiteturaTipoEstacao() == QLatin1String("P")
                              ? QStringLiteral(" Estação principal ")
                              : QStringLiteral(" Estação secundária "));
    restauraEstadoDaJanela();
    return true;
}

// The bond words on the person page and the custom fields' captions.
void TfrmQuorvellePrincipal::aplicaPalavrasDoVinculo()
{
    setTexto(QStringLiteral("grpbxVinculo"), QLatin1Char(' ') + m_settings.NomeVinculo() + QLatin1Char(' '));
    setTexto(QStringLiteral("dbchkAtivo"), m_settings.VinculoAtivo());
    setTexto(QStringLiteral("dbchkInfo1"), m_settings.Info1());
    setTexto(QStringLiteral("dbchkInfo2"), m_settings.Info2());
    const bool baptism = m_settings.BatismoNoES();
    for (const QString &name : {QStringLiteral("dbchkBatizadoNoES"), QStringLiteral("lblBatES"),
                                QStringLiteral("dbedtAnoBatismoNoES")})
        setVisivel(name, baptism);
}

void TfrmQuorvellePrincipal::carregaListaVinculos()
{
    // Emptied first, so that another call replaces the list and does not double it.
    m_vinculos.clear();
    const JetRecordset rows = m_ctx.sessao.Conexao().Query(VinculosPessoa::SQLLista(), VinculosPessoa::Parametros(m_settings));
    for (int row = 0; row < rows.RecordCount(); ++row)
        m_vinculos.append({rows.value(row, 0).toString(), rows.value(row, 1).toString()});
}

// ---------------------------------------------------------------- first show

void TfrmQuorvellePrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_jaMostrou && !m_abortou) {
        // Set before the call, so that a further show event raised while FormShow runs, or a later
        // one after the window was hidden, does not start it again.
        m_jaMostrou = true;
        FormShow();
    }
}

void TfrmQuorvellePrincipal::FormShow()
{
    HourglassCursor wait;
    localizaHinarioKantoval();
    atualizaNomeDaCelulaNoBanco();
    // Works on m_settings, from which aplicaPalavrasDaCelula takes its texts, so the two must stay
    // in this order.
    m_settings.AplicaGeneroCelula();
    aplicaPalavrasDaCelula();
    aplicaNiveisDenominacao();

    m_dtpckDataInicial->setDate(m_settings.DataInicEventos());
    m_dtpckDataFinal->setDate(m_settings.DataFimEventos());
    setTexto(QStringLiteral("dbchkInfo1"), m_settings.Info1());
    setTexto(QStringLiteral("dbchkInfo2"), m_settings.Info2());

    aplicaPermissoes();
    // Option "I" asks at the start and "S" at the close, in FormCloseQuery; other values bring no
    // reminder. The answer is dropped here because there is no close to stop.
    if (m_settings.OpcaoBackUp() == QLatin1String("I"))
        lembraBackUp(false);

    m_nav->Navegacao().SetUltimaPaginaArvore(QStringLiteral("Equipes"));
    m_iniciando = false;
    m_nav->Navegacao().MudouPagina(pgEquipes);
    // An empty tree has no first node; then nothing is selected.
    if (NavTreeModel *teams = Arvore(TreeId::tvEquipes); teams && teams->FirstNode())
        teams->Select(teams->FirstNode());
}

void TfrmQuorvellePrincipal::localizaHinarioKantoval()
{
    // -9999 means that the hymnal was not found, and it stays when the query fails or gives no
    // code. UCase on both sides makes the match independent of capitals.
    m_codHinarioKantoval = -9999;
    try {
        const QVariant code = m_ctx.sessao.Conexao().Scalar(
            QStringLiteral("Select Codigo From Hinarios Where UCase(Nome) = UCase(:Nome)"),
            {{QStringLiteral("Nome"), QStringLiteral("Kantoval")}});
        if (code.isValid() && !code.isNull())
            m_codHinarioKantoval = code.toInt();
    } catch (const DbError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
    }
}

// The small-group team type carries the configured cell word.
void TfrmQuorvellePrincipal::atualizaNomeDaCelulaNoBanco()
{
    // A read-only database was announced at the start; this is no save of
    // the user's to refuse again.
    if (m_ctx.sessao.Conexao().IsReadOnly())
        return;
    try {
        // The word goes in as a parameter, so an apostrophe in it needs no escaping. This runs at
        // the first show and after the shared settings are edited, so the stored name follows the
        // configured one.
        m_ctx.sessao.Conexao().Execute(QStringLiteral("Update TiposEquipe Set Nome = :Nome Where Codigo = 'C'"),
                          {{QStringLiteral("Nome"), m_settings.NomeCelulaSingular()}});
    } catch (const DbError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
    }
}

void TfrmQuorvellePrincipal::aplicaPalavrasDaCelula()
{
    // The type decides between caption and tooltip; texts for objects that do not exist are passed
    // over by setTexto.
    for (const TextosConfiguraveis::Texto &text : TextosConfiguraveis::TextosCelula(m_settings))
        setTexto(text.objeto, text.texto, text.tipo == TextosConfiguraveis::Tipo::Hint);
}

void TfrmQuorvellePrincipal::aplicaNiveisDenominacao()
{
    const auto levels = TextosConfiguraveis::NiveisDenominacao(m_settings);
    for (const TextosConfiguraveis::NivelDenominacao &level : levels) {
        setVisivel(level.label, level.visivel);
        setVisivel(level.edit, level.visivel);
        setTexto(level.label, level.caption);
    }
    // The height comes from the same list that has just shown or hidden the levels, so frame and
    // contents agree.
    for (QWidget *bevel : findChildren<QWidget *>(QStringLiteral("bvlMovimentacao")))
        bevel->setFixedHeight(TextosConfiguraveis::AlturaBevelMovimentacao(levels));
}

// Controls that depend on the user's rights (looked up silently).
void TfrmQuorvellePrincipal::aplicaPermissoes()
{
    // One right governs the whole attendance group. This acts on the controls that exist at the
    // moment of the call, so a page created later has to see to the right itself.
    const bool attendance = permitido(QStringLiteral("Treinamentos - Cadastrar presença"));
    for (QAbstractItemView *grid : findChildren<QAbstractItemView *>(QStringLiteral("dbgrdPresencaTurma")))
        grid->setEditTriggers(attendance ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    for (const QString &name :
         {QStringLiteral("btnListaPresenca"), QStringLiteral("tbEstudos"), QStringLiteral("jvdtpckDataClasse"),
          QStringLiteral("btbtnIncluiPresencaVisitante"), QStringLiteral("btnExcluiPresencas"),
          QStringLiteral("btnTrocaDataPresencas"), QStringLiteral("dblcIncluiVisitanteNaTurma")})
        setHabilitado(name, attendance);
    // Hidden and not merely disabled, as a disabled grid would still show the contributions.
    setVisivel(QStringLiteral("dbgrdContribuicoes"), permitido(QStringLiteral("Pessoas - Consultar contribuições")));
}

bool TfrmQuorvellePrincipal::permitido(const QString &processo) const
{
    return m_ctx.sessao.Permissoes().PossuiPermissao(processo);
}

QString TfrmQuorvellePrincipal::textoLembreteBackUp() const
{
    return QStringLiteral("O último backup foi realizado em ") + dataHoraTexto(m_settings.UltimoBackUp())
           + QStringLiteral(". Você deverá realizar seu backup regularmente em um meio externo ao seu computador ")
           + QStringLiteral("para não correr o risco de perder todos os dados cadastrados no caso de uma falha em ")
           + QStringLiteral(" sua máquina, contaminação por vírus ou outro problema qualquer. Deseja realizar um ")
           + QStringLiteral("novo backup neste momento?");
}

// The backup reminder is offered only where the backup can run and the user
// may take it. At close, Cancel keeps the window open.
bool TfrmQuorvellePrincipal::lembraBackUp(bool naSaida)
{
    // True tells the caller to go on, so a reminder that cannot be offered does not hold up the
    // close.
    if (!m_backUpAmbos || !permitido(kProcessoBackUp))
        return true;
    const int answer = m_ctx.services.messages->MessageDlg(
        textoLembreteBackUp(), MessageService::DlgType::Confirmation,
        MessageService::mbYes | MessageService::mbNo | MessageService::mbCancel);
    if (answer == MessageService::mrYes) {
        m_backUpAmbos();
        // Keeps FormCloseQuery from asking once more after a backup made on the way out.
        if (naSaida)
            m_fezBackUpNaSaida = true;
        return true;
    }
    // "No" goes on in both cases. Cancel gives false at the close, which keeps the window open,
    // and true at the start, where it means no more than "No".
    return answer == MessageService::mrNo || !naSaida;
}

// ---------------------------------------------------------------- activation

bool TfrmQuorvellePrincipal::event(QEvent *event)
{
    // The base class handles the event first, so the window has finished its own activation before
    // the birthday list can open.
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return result;
}

void TfrmQuorvellePrincipal::FormActivate()
{
    // Activations before the first show are ignored, as the settings are not yet applied to the
    // pages, and so are those of an aborted start.
    if (m_mostrouAniversariantes || m_abortou || !m_jaMostrou)
        return;
    // Set before the list opens: closing its dialog activates this window again, which would
    // otherwise open it a second time. The menu command calls the method below directly and is not
    // limited by the flag.
    m_mostrouAniversariantes = true;
    MostraAniversariantesDoDia();
}

void TfrmQuorvellePrincipal::MostraAniversariantesDoDia()
{
    QStringList lines;
    try {
        lines = AniversariantesDoDia::Consulta(m_ctx.sessao.Conexao(), m_settings, m_ctx.services.clock->Today());
    } catch (const DbError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
        return;
    }
    if (lines.isEmpty()) {
        m_ctx.services.messages->ShowMessage(AniversariantesDoDia::SemAniversariantes());
        return;
    }
    TfrmMostraMemo viewer(m_ctx.services.clipboard, this);
    viewer.setWindowTitle(QStringLiteral("Aniversariantes do dia"));
    viewer.SetLinhas(lines);
    execDialog(viewer);
}

void TfrmQuorvellePrincipal::ConsultasViaSQL1Click()
{
    if (!m_ctx.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Consultar Informações Via SQL")))
        return;
    try {
        TdmConsultaSQL dm(m_ctx.sessao, *m_ctx.services.messages);
        // The form works on dm, so dm is declared first and thus destroyed last.
        TfrmConsultaSQL form(dm, m_ctx.services, m_ctx.programFolder, this);
        // The form borrows this window's export and dialog executor, so its result takes the same
        // path as the main grids: same dialogs, same folder, same remembered program.
        form.SetExportacao([this](const QAbstractItemModel &model) { ExportaParaPlanilha(&model); });
        form.SetExecutorDeDialogos([this](QDialog &dialog) { return execDialog(dialog); });
        execDialog(form);
    } catch (const DbError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
    }
}

void TfrmQuorvellePrincipal::SalvaSQL1Click()
{
    const QString comando = m_nav->Lista().ComandoSQL();
    // The popup disables the command in this case; the test also covers a call that does not come
    // from there.
    if (comando.isEmpty())
        return;
    try {
        TdmConsultaSQL dm(m_ctx.sessao, *m_ctx.services.messages);
        dm.SalvaSQLDaLista(comando);
    } catch (const DbError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
    }
}

// --------------------------------------------------------------------- close

bool TfrmQuorvellePrincipal::FormCloseQuery()
{
    // The pending saves run first, so that the status tested below is the one they leave and a
    // backup made at the close includes what they stored.
    try {
        for (const auto &post : m_gravacoesPendentes)
            post();
    } catch (const SilentAbort &) {
        return false;  // the save already said what is missing
    } catch (const std::exception &error) {
        // A failed save is shown and the close refused, so that the user can still deal with what
        // was not stored. Saves later in the list have not run then.
        ApplicationEvents1Exception(QuorvelleApplication::MensagemDe(error));
        return false;
    }
    // While browsing there is nothing to ask; otherwise the user decides whether to drop the open
    // operation.
    if (FormStatus() != stNavegando
        && !ConfirmaFecharComOperacaoEmAndamento(*m_ctx.services.messages))
        return false;
    // This question comes last, so a close already refused for another reason does not start a
    // backup. Its answer is the result of the method.
    if (m_settings.OpcaoBackUp() == QLatin1String("S") && !m_fezBackUpNaSaida)
        return lembraBackUp(true);
    return true;
}

void TfrmQuorvellePrincipal::closeEvent(QCloseEvent *event)
{
    if (m_abortou || FormCloseQuery()) {
        // An aborted start may end before the layout was restored; saving then would overwrite the
        // stored layout with the initial sizes.
        if (!m_abortou)
            salvaEstadoDaJanela();
        event->accept();
    } else {
        event->ignore();
    }
}

void TfrmQuorvellePrincipal::ApplicationEvents1Exception(const QString &message)
{
    // These two texts are passed over without a message. The comparison is exact, so a text that
    // merely contains one of them is still shown.
    static const QStringList silent = {QStringLiteral("cdsMusicas: Dataset not in edit or insert mode"),
                                       QStringLiteral("cdsParticipantes: Dataset not in edit or insert mode")};
    if (!silent.contains(message))
        m_ctx.services.messages->ShowMessage(message);
}

// The window's size, place and divisions live in the local settings file.
void TfrmQuorvellePrincipal::restauraEstadoDaJanela()
{
    const LocalSettings local = localSettings();
    // The geometry is binary and kept as Base64, which fits into a text file; a missing entry ends
    // as an empty array.
    const QByteArray geometry = QByteArray::fromBase64(local.Read(LocalKeys::Geometria).toLatin1());
    // With no stored geometry, or one that Qt rejects, the size follows the screen's width. The
    // fallback 1024 is above 800 and so gives 1024 by 768.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(TamanhoRestaurado(screen() ? screen()->geometry().width() : 1024));
    const QByteArray divisions = QByteArray::fromBase64(local.Read(LocalKeys::Divisores).toLatin1());
    if (!divisions.isEmpty())
        m_splitter->restoreState(divisions);
    // The window opens maximised; the size kept is the one it returns to.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmQuorvellePrincipal::salvaEstadoDaJanela()
{
    LocalSettings local = localSettings();
    try {
        // Geometry and divisions are written as one batch, so they belong to the same closing of
        // the window.
        local.ini().BeginBatch();
        local.Write(LocalKeys::Geometria, QString::fromLatin1(saveGeometry().toBase64()));
        local.Write(LocalKeys::Divisores, QString::fromLatin1(m_splitter->saveState().toBase64()));
        local.ini().CommitBatch();
    } catch (const IniFileError &) {
        // The window's layout is a convenience: a read-only program folder
        // must not keep the program from closing.
    }
}

// ---------------------------------------------------------- settings editors

bool TfrmQuorvellePrincipal::executaConfigurador(const QString &programa, const std::function<bool()> &recarrega)
{
    m_iniciouConfiguracao = true;
    MessageService &messages = *m_ctx.services.messages;
    // The name is appended directly, so programFolder has to end with a path separator.
    const QString path = m_ctx.programFolder + programa;
    if (!QFileInfo(path).isFile()) {
        messages.ShowMessage(QStringLiteral("O aplicativo de configurações \"") + path
                             + QStringLiteral("\" não foi encontrado na pasta do QUORVELLE. Reinstale o "
                                              "QUORVELLE ou contate o seu técnico."));
        return false;
    }
    // The call waits for the editor to end, so recarrega reads the files as it left them. Only -1
    // counts as a failure to run; other exit codes go on to the reload.
    if (m_ctx.services.processes->RunAndWait(path, {}, m_ctx.programFolder) == -1) {
        messages.ShowMessage(QStringLiteral("Falha ao executar aplicativo de configurações!"));
        // A missing editor, above, leaves the program running with the settings it has. After a
        // failed run or reload the window closes instead, which still passes through closeEvent
        // and may be refused there.
        close();
        return false;
    }
    // Both callers have told the user the reason before their function returns false, so there is
    // no message here.
    if (!recarrega()) {
        close();
        return false;
    }
    return true;
}

void TfrmQuorvellePrincipal::ConfiguraSistema()
{
    executaConfigurador(QStringLiteral("Locsetter"), [this] {
        if (!QFileInfo::exists(localIniPath())) {
            m_ctx.services.messages->ShowMessage(QStringLiteral("Arquivo de configurações não encontrado!"));
            return false;
        }
        try {
            // Returns true or throws, so false can come only from the missing file and the handler
            // below.
            return carregaIniLocal();
        } catch (const std::exception &) {
            m_ctx.services.messages->ShowMessage(QStringLiteral("Falha ao carregar arquivo de configurações!"));
            return false;
        }
    });
}

void TfrmQuorvellePrincipal::ConfiguraSistemaRemoto()
{
    // The enabled state stands for two conditions, browsing and the principal station, so a direct
    // call obeys them as well.
    if (!m_actConfiguracaoRemota->isEnabled())
        return;
    executaConfigurador(QStringLiteral("Gensetter"), [this] {
        if (m_ctx.sharedIniPath.isEmpty() || !QFileInfo::exists(m_ctx.sharedIniPath)) {
            m_ctx.services.messages->ShowMessage(QStringLiteral("Arquivo de configurações remoto não encontrado!"));
            return false;
        }
        try {
            carregaIniRemoto();
        } catch (const std::exception &) {
            m_ctx.services.messages->ShowMessage(
                QStringLiteral("Falha ao carregar arquivo remoto de configurações!"));
            return false;
        }
        // The words just saved are the ones shown, without a restart.
        aplicaPalavrasDaCelula();
        // The levels and the team type's name in the database depend on the shared settings just
        // read, so both are refreshed after the load.
        aplicaNiveisDenominacao();
        atualizaNomeDaCelulaNoBanco();
        return true;
    });
}

// ------------------------------------------------------------ agenda pickers

void TfrmQuorvellePrincipal::dtpckDataInicialCloseUp()
{
    // Called for a click in the calendar and for the end of typing, so one change may be stored
    // twice with the same date. When the write fails, the user is told and the picker keeps the
    // date.
    LocalSettings local = localSettings();
    try {
        m_settings.GravaDataInicEventos(local, m_dtpckDataInicial->date());
    } catch (const IniFileError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
    }
}

void TfrmQuorvellePrincipal::dtpckDataFinalCloseUp()
{
    LocalSettings local = localSettings();
    try {
        m_settings.GravaDataFimEventos(local, m_dtpckDataFinal->date());
    } catch (const IniFileError &error) {
        m_ctx.services.messages->ShowMessage(error.message());
    }
}

// ----------------------------------------------------------------------- help

void TfrmQuorvellePrincipal::AbreAjuda(const QString &relativePath)
{
    // A tree without a help page arrives here as an empty path; going on would ask for the program
    // folder itself to be opened.
    if (relativePath.isEmpty())
        return;
    HourglassCursor wait;
    // A missing help page gives no message.
    m_ctx.services.processes->OpenDocument(m_ctx.programFolder + relativePath);
}

QString TfrmQuorvellePrincipal::PaginaDeAjudaDaArvore(const NavTreeModel *tree)
{
    if (!tree)
        return QString();
    // Returns at the first list that contains the tree, so a tree entered in two lists would get
    // the earlier page.
    for (const auto &[trees, page] : ajudaPorArvore()) {
        if (trees.contains(tree->Id()))
            return page;
    }
    return QString();
}

void TfrmQuorvellePrincipal::Sobre1Click()
{
    TfrmSobreQuorvelle about(this);
    about.SetProductName(m_ctx.applicationTitle);
    execDialog(about);
}

// F1 opens the help page of the tree in use; the key still reaches the
// focused control.
bool TfrmQuorvellePrincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // Only the first receiver acts, not the parents the key propagates to.
        auto *widget = qobject_cast<QWidget *>(watched);
        const QWidget *focus = QApplication::focusWidget();
        // The window test keeps F1 in a dialog from opening the page. When nothing has the focus,
        // the window itself counts as the receiver.
        if (widget && widget->window() == this && (widget == focus || (!focus && widget == this)))
            AbreAjuda(PaginaDeAjudaDaArvore(TreeViewAtual()));
    }
    if (event->type() == QEvent::ContextMenu)
        if (QTableView *grade = gradeDoMenu(watched)) {
            // Taking the focus makes this grid m_gradeAtual and enables the actions before the
            // popup shows them, as on the home list.
            grade->setFocus(Qt::PopupFocusReason);
            m_pumGrids->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            // True ends the event here, so neither the grid nor its parents open another menu for
            // the same click.
            return true;
        }
    return QMainWindow::eventFilter(watched, event);
}
