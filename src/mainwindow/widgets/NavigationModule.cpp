/*
 * Builds the parts of the navigation (record state, expansion, node changes, home list, popups)
 * and joins them to the widgets. Subsystems add themselves through Instala, which hands them these
 * same parts. Views are made on first request by View and then kept, with their F5, drag and click
 * callbacks leading back to the shared parts. The page methods do nothing until SetNotebooks has
 * supplied the notebooks.
 */
#include "mainwindow/widgets/NavigationModule.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/homelist/ListasDasRaizes.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TParticipante.h"
#include "core/services/MessageService.h"
#include "mainwindow/registry/Subsystem.h"
#include "mainwindow/widgets/NavTreeView.h"

#include <QMenu>
#include <QStackedWidget>

namespace {

// A context menu on screen from the items the popup module resolved.
void preencheMenu(QMenu &menu, const QVector<TdmPopUps::ItemAberto> &itens, const TdmPopUps &popups)
{
    // Submenus are filled by calling this function again, so the nesting may have any depth.
    for (const auto &item : itens) {
        switch (item.tipo) {
        case PopupMenus::Item::Tipo::Separador:
            menu.addSeparator();
            break;
        case PopupMenus::Item::Tipo::Submenu:
            preencheMenu(*menu.addMenu(item.caption), item.itens, popups);
            break;
        default: {
            QAction *acao = menu.addAction(item.caption);
            acao->setEnabled(item.habilitado);
            // No value means a plain item; a value of false still makes the item checkable, only
            // without its mark.
            if (const std::optional<bool> marcada = popups.Marcada(item.nome)) {
                acao->setCheckable(true);
                acao->setChecked(*marcada);
            }
            // An item without an action of its name is shown but does nothing. The connection
            // keeps its own copy of executa and ends with the menu's action.
            if (const TdmPopUps::Acao *a = popups.AcaoDeNome(item.nome)) {
                acao->setToolTip(a->hint);
                QObject::connect(acao, &QAction::triggered, acao, a->executa);
            }
            break;
        }
        }
    }
}

} // namespace

// Members are initialised in the order of their declaration, so m_proprio must be declared before
// m_state, and m_state before m_expansao, which uses it. The own protocol is made only when the
// context brings none.
NavigationModule::NavigationModule(const Contexto &contexto)
    : m_contexto(contexto),
      m_proprio(contexto.state ? nullptr : std::make_unique<RecordStateProtocol>(contexto.sessao.Mensagens())),
      m_state(contexto.state ? *contexto.state : *m_proprio), m_expansao(m_state, contexto.sessao.Conexao()),
      m_lista(contexto.sessao.Mensagens())
{
    TSessao &sessao = contexto.sessao;
    m_nav = std::make_unique<U_ChangeNode>(m_state, m_expansao, sessao, *this, m_lista, contexto.clock);
    for (int t = 0; t < kNumArvores; ++t)
        m_nav->Arvore(TreeId(t)).SetIcones(&m_icones);
    m_lista.SetIcones(&m_icones);
    m_popups = std::make_unique<TdmPopUps>(m_state, *m_nav, m_expansao, sessao);
    // The callbacks hold this, so the module must live as long as m_nav can call them.
    m_nav->RegistraRaiz(TreeId::tvEquipes, [this](NavTreeModel &tree) { criaRaizesDasEquipes(tree); });
    m_nav->RegistraRaiz(TreeId::tvRede, [this](NavTreeModel &tree) { criaRaizDaRede(tree); });
    // The qualifications root lists every function with its type.
    m_nav->RegistraLista(TreeId::tvFuncoes, NodeKind::ntQualificacao, [](NavTreeNode *) {
        // The left join keeps functions whose type is not found; their type columns are just
        // empty.
        return std::optional<HomeListRequest>(HomeListRequest{
            QStringLiteral("Qualificação"),
            QStringLiteral("SELECT Funcoes.Nome AS Nome, TiposFuncao.Nome AS Tipo, "
                           "TiposFuncao.ExecucaoMusical AS [Musical(S/N)] FROM Funcoes LEFT JOIN TiposFuncao "
                           "ON TiposFuncao.Codigo = Funcoes.TipoFuncao ORDER BY Funcoes.Nome"),
            {}, 0, {}});
    });
    registraListasDasRaizes();
}

// Only the roots of these trees reach the home list: their other nodes show a page.
void NavigationModule::registraListasDasRaizes()
{
    using namespace NodeKind;
    // Both roots of this tree have the same kind, so the code of the node decides which list is
    // asked for.
    m_nav->RegistraLista(TreeId::tvEquipes, ntEquipe, [](NavTreeNode *raiz) {
        const int codigo = raiz->Data()->Codigo();
        return std::optional<HomeListRequest>(codigo == ListasDasRaizes::kOutrasEquipes
                                                  ? ListasDasRaizes::OutrasEquipes()
                                                  : ListasDasRaizes::Organograma(raiz->Data()->Nome(), codigo));
    });
    m_nav->RegistraLista(TreeId::tvFornecedores, ntEquipe, [](NavTreeNode *raiz) {
        return std::optional<HomeListRequest>(ListasDasRaizes::Fornecedores(raiz->Data()->Codigo()));
    });
    m_nav->RegistraLista(TreeId::tvRede, ntParticipante, [this](NavTreeNode *) {
        // The home list has to know this column before it receives the request that fills it.
        m_lista.SetColunaNascimento(ListasDasRaizes::ColunaFundacao());
        return std::optional<HomeListRequest>(ListasDasRaizes::Rede());
    });
}

void NavigationModule::criaRaizesDasEquipes(NavTreeModel &tree)
{
    using namespace NodeKind;
    // The church is the team without a parent team. Its code comes from the table, while the name
    // shown comes from the settings.
    const JetRecordset igreja =
        m_contexto.sessao.Conexao().Query(QStringLiteral("SELECT Codigo FROM Equipes WHERE CodEquipePai = 0"));
    // Without that row the tree gets no root at all, not even the second one, and the program is
    // asked to close if the context gave a way to do so.
    if (igreja.IsEmpty()) {
        m_contexto.sessao.Mensagens().ShowMessage(QStringLiteral(
            "Não foi possível encontrar o nome da igreja/seminário ou entidade usuária do QUORVELLE!"));
        if (m_contexto.encerra)
            m_contexto.encerra();
        return;
    }
    // The context's settings must be set by the time the roots are made.
    const TMainSettings &s = *m_contexto.settings;
    const QString o = QStringLiteral("O"), n = QStringLiteral("N");
    tree.Add(nullptr, {s.NomeIgreja(),
                       std::make_unique<TEquipe>(ntEquipe, s.NomeIgreja(), s.PastorEfetivo(), o, n, n,
                                                 igreja.value(0, 0).toInt(), 0, 0),
                       53, 53, true});
    // "Outras Equipes" is a team node of its own code, as the church's team is.
    tree.Add(nullptr, {QStringLiteral("Outras Equipes"),
                       std::make_unique<TEquipe>(ntEquipe, QStringLiteral("Outras Equipes"), QString(),
                                                 o, n, n, -9998, 0, 0),
                       46, 46, true});
}

void NavigationModule::criaRaizDaRede(NavTreeModel &tree)
{
    using namespace NodeKind;
    const TMainSettings &s = *m_contexto.settings;
    // The root stands for the church and not for a stored person, hence kCodigoNenhum as its code.
    NavTreeNode *igreja = tree.Add(
        nullptr, {s.NomeIgreja(),
                  std::make_unique<TParticipante>(ntParticipante, s.NomeIgreja(), QStringLiteral("M"),
                                                  QStringLiteral("J"), kCodigoNenhum),
                  93, 93, true});
    tree.Select(igreja);
}

NavigationModule::~NavigationModule() = default;

RegistrationPoints NavigationModule::Pontos()
{
    // The values are given by position and must follow the order of the fields in
    // RegistrationPoints.
    return {m_contexto.sessao, *m_contexto.settings, m_contexto.clock, m_state, m_expansao,
            *m_nav, *m_popups, m_paginas, m_nav->Ganchos(), m_icones, m_contexto.releImportacaoMusicas};
}

void NavigationModule::Instala(Subsystem &subsistema)
{
    // This struct lives only during the call; a subsystem must not keep a reference to it.
    RegistrationPoints pontos = Pontos();
    subsistema.Registra(pontos);
}

void NavigationModule::SetNotebooks(QStackedWidget *ntbPrincipal, QStackedWidget *ntbTreeView,
                                    std::function<void(const QString &)> tituloVisao)
{
    m_ntbPrincipal = ntbPrincipal;
    m_ntbTreeView = ntbTreeView;
    m_tituloVisao = std::move(tituloVisao);
    // Only changes are reported, not the page already on show. Pages are known by their
    // objectName. The index is -1 when the last page is removed, and widget() then gives null. The
    // lambda holds this, so the notebook must not change pages after the module is gone.
    QObject::connect(ntbPrincipal, &QStackedWidget::currentChanged, ntbPrincipal, [this](int index) {
        if (QWidget *page = m_ntbPrincipal->widget(index))
            m_nav->Ganchos().MudouPagina(page->objectName());
    });
}

NavTreeView *NavigationModule::View(TreeId tree, QWidget *parent)
{
    // A reference to the slot, so the assignment below stores the new view. On later calls the
    // given parent has no effect.
    NavTreeView *&view = m_views.at(size_t(tree));
    if (!view) {
        view = new NavTreeView(m_nav->Arvore(tree), parent);
        view->setIconSize(IconRegistry::kTamanhoComEstado);
        // F5 goes to the tree that m_nav calls current, not simply to the tree of this view.
        view->SetAoPressionarF5([this] { m_expansao.TeclaF5(m_nav->TreeViewAtual()); });
        view->SetArraste([this, tree] { return m_nav->Ganchos().ArrasteDe(tree); });
        // The capture copies the pointer, not the reference to the slot, so it stays good after
        // View returns.
        view->SetAoClicar([this, view](Qt::MouseButton button, NavTreeNode *node, const QPoint &ponto) {
            const QString nome = m_popups->MouseDown(view->Model(), button, node);
            if (nome.isEmpty())
                return;
            // exec waits until the menu closes, and its actions go with it at the end of the
            // handler.
            QMenu menu(view);
            preencheMenu(menu, m_popups->AbreMenu(nome), *m_popups);
            if (!menu.isEmpty())
                menu.exec(ponto);
        });
    }
    return view;
}

void NavigationModule::MostraPagina(const QString &nome)
{
    // A placeholder shows nothing: the page stays as it was, as for a page
    // whose subsystem has not landed.
    if (!m_ntbPrincipal || m_paginas.Provisoria(nome))
        return;
    // A name that no page carries leaves the current page as it is.
    for (int i = 0; i < m_ntbPrincipal->count(); ++i)
        if (m_ntbPrincipal->widget(i)->objectName() == nome) {
            m_ntbPrincipal->setCurrentIndex(i);
            return;
        }
}

// Empty before SetNotebooks and while the notebook has no page.
QString NavigationModule::PaginaAtual() const
{
    return m_ntbPrincipal && m_ntbPrincipal->currentWidget()
               ? m_ntbPrincipal->currentWidget()->objectName()
               : QString();
}

void NavigationModule::MostraPaginaArvore(int pagina)
{
    // With three pages, 0 to 2 are taken; other numbers are ignored.
    if (m_ntbTreeView && pagina >= 0 && pagina < m_ntbTreeView->count())
        m_ntbTreeView->setCurrentIndex(pagina);
}

void NavigationModule::SetTituloVisao(const QString &caption)
{
    if (m_tituloVisao)
        m_tituloVisao(caption);
}
