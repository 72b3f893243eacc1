/*
 * Exercises the navigation dispatcher without a window: U_ChangeNode works on real tree models, a
 * real home list and a test database, while a fake records the pages it asks for. Selecting a node
 * or switching views goes through the dispatcher, which shows a page, fills the list or calls a
 * positioning hook, and the tests read the traces left in the fake, the list and the message
 * service. The shared RecordStateProtocol decides whether any of this may happen, so setting its
 * status is how a test simulates an edit in progress. Everything is rebuilt before each test, and
 * a tree has to be expanded before its child nodes can be used.
 */
#include "support/TestDatabase.h"
#include "support/TestSession.h"

#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TTema.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"

#include <QTest>

using namespace NodeKind;

namespace {

// Keeps the pages in the order they were asked for, so a test can check both the latest page and
// that no further one was shown. With nothing shown yet, `PaginaAtual()` asks for index -1 and
// `value()` returns an empty string instead of failing.
class FakePages : public MainPages
{
public:
    QStringList mostradas;
    QList<int> paginasArvore;
    QString titulo;
    void MostraPagina(const QString &nome) override { mostradas << nome; }
    QString PaginaAtual() const override { return mostradas.value(mostradas.size() - 1); }
    void MostraPaginaArvore(int pagina) override { paginasArvore << pagina; }
    void SetTituloVisao(const QString &caption) override { titulo = caption; }
};

} // namespace

// The page dispatch: view switches create the roots, a group node fills the
// home list once, an entity node shows its page, and nothing moves while a
// record is being edited.
class tst_NavDispatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pageOfKind_data();
    void pageOfKind();
    void viewSwitchCreatesRootAndTitle();
    void groupNodeFillsHomeListOnce();
    void entityNodeShowsItsPage();
    void nothingMovesWhileEditing();
    void outlookBar();
    void viewMenuGuard();
    void viewTables();

private:
    ScriptedMessageService messages;
    FixedClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
    // Declared in order of dependence: members are destroyed in reverse, so `nav` goes before the
    // list, the expander, the state, the session and the database it was built on.
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<TestSession> sessao;
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<CriaNosTreeViews> expansao;
    std::unique_ptr<HomeListModel> lista;
    FakePages pages;
    std::unique_ptr<U_ChangeNode> nav;
    QList<int> posicionados;
};

// Qt Test runs this before each test function and each data row, so no row sees nodes, messages or
// themes left by another.
void tst_NavDispatch::init()
{
    t = std::make_unique<TestDatabase>();
    sessao = std::make_unique<TestSession>(t->db, messages);
    t->db.Execute("CREATE TABLE Temas (Tema TEXT)");
    t->db.Execute("INSERT INTO Temas VALUES ('Louvor'), ('Ceia'), ('Missões')");
    // Cleared after the session is built on the same message service, so that `lastText()` later
    // speaks of the test's own actions.
    messages.clear();
    // Assigned over, not replaced by a new object: the dispatcher is given this member by
    // reference.
    pages = FakePages();
    posicionados.clear();
    state = std::make_unique<RecordStateProtocol>(messages);
    expansao = std::make_unique<CriaNosTreeViews>(*state, t->db);
    lista = std::make_unique<HomeListModel>(messages);
    // The first star unwraps the unique_ptr and the second is TestSession's own operator, which
    // yields the session the dispatcher takes.
    nav = std::make_unique<U_ChangeNode>(*state, *expansao, **sessao, pages, *lista, &clock);
    // The home list is filled by this query from three table rows, while the tree gets two nodes
    // from the expansion below. The two sources are independent, so a count of 3 or 4 can only
    // come from the list.
    nav->RegistraLista(TreeId::tvTemas, ntTemas, [](NavTreeNode *) {
        return HomeListRequest{"Temas cadastrados", "SELECT Tema FROM Temas ORDER BY Tema", {}, 3, {}};
    });
    // Records the node's index among its siblings: Ceia is 0 and Louvor is 1.
    nav->RegistraPosicionamento(ntTema, [this](NavTreeNode *n) { posicionados << n->Index(); });
    expansao->Registry().Registra(TreeId::tvTemas, ntTemas, [](NavTreeModel &tree, NavTreeNode *node) {
        for (const char *nome : {"Ceia", "Louvor"})
            tree.Add(node, {nome, std::make_unique<TTema>(ntTema, nome, -9999), 3, 3, false});
    });
}

// The page depends on the tree and the level as well as on the kind. Kind 57 gives "Quorvelle" as
// the root of tvEquipes, "Equipe" below that root, and "Fornecedores" below the root of
// tvFornecedores.
void tst_NavDispatch::pageOfKind_data()
{
    QTest::addColumn<int>("tree");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("root");
    QTest::addColumn<QString>("page");
    QTest::newRow("people group") << int(TreeId::tvParticipantes) << 19 << true << "Quorvelle";
    QTest::newRow("person") << int(TreeId::tvParticipantes) << 56 << false << "Participante";
    QTest::newRow("person with function") << int(TreeId::tvEquipes) << 74 << false << "Participante";
    QTest::newRow("church root") << int(TreeId::tvEquipes) << 57 << true << "Quorvelle";
    QTest::newRow("team") << int(TreeId::tvEquipes) << 57 << false << "Equipe";
    QTest::newRow("supplier group") << int(TreeId::tvFornecedores) << 57 << false << "Fornecedores";
    QTest::newRow("affiliates root") << int(TreeId::tvRede) << 56 << true << "Quorvelle";
    QTest::newRow("score") << int(TreeId::tvMusicas) << 65 << false << "Partitura";
    QTest::newRow("reservation") << int(TreeId::tvRecursosTecnicos) << 73 << false << "ReservaRecurso";
    QTest::newRow("readings of a theme: page stays") << int(TreeId::tvTemas) << 12 << false << "";
    QTest::newRow("qualification group") << int(TreeId::tvFuncoes) << 80 << false << "Quorvelle";
}

void tst_NavDispatch::pageOfKind()
{
    QFETCH(int, tree);
    QFETCH(int, kind);
    QFETCH(bool, root);
    QFETCH(QString, page);
    NavTreeModel m{TreeId(tree)};
    // A root row puts the kind under test on the root itself; any other row gets an ntPessoas root
    // as a parent, so that the node is not at the top level.
    NavTreeNode *raiz = CriaNosTreeViews::CriaNoColetivo(m, root ? quint8(kind) : quint8(ntPessoas), "R", nullptr, 0, 0, true);
    NavTreeNode *node = root ? raiz : CriaNosTreeViews::CriaNoColetivo(m, quint8(kind), "N", raiz, 0, 0, false);
    QCOMPARE(U_ChangeNode::PaginaDoTipo(TreeId(tree), node), page);
}

void tst_NavDispatch::viewSwitchCreatesRootAndTitle()
{
    nav->MudouPagina(3);
    QCOMPARE(nav->TreeViewAtual(), &nav->Arvore(TreeId::tvTemas));
    QCOMPARE(nav->UltimaPaginaArvore(), QStringLiteral("Temas"));
    QCOMPARE(pages.titulo, QStringLiteral("Temas"));
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    QCOMPARE(temas.RootCount(), 1);
    QCOMPARE(temas.FirstNode()->Text(), QStringLiteral("Temas"));
    QCOMPARE(temas.FirstNode()->ImageIndex(), 27);
    QCOMPARE(pages.mostradas, QStringList{"Quorvelle"});
    // Selecting the root (as the outlook bar does) lists the themes.
    nav->AtualizaRegistrosLstView();
    // Refreshing the list also selects the root, which nothing had selected explicitly. The first
    // row is Ceia because the query sorts by name, not by order of insertion.
    QCOMPARE(temas.Selected(), temas.FirstNode());
    QCOMPARE(lista->TituloComContagem(), QStringLiteral("Temas cadastrados (3)"));
    QCOMPARE(lista->Texto(0, 0), QStringLiteral("Ceia"));
    // Coming back to the page does not rebuild the tree.
    nav->MudouPagina(5);
    QCOMPARE(nav->Arvore(TreeId::tvMusicas).FirstNode()->Text(), QStringLiteral("Músicas"));
    QVERIFY(!nav->Arvore(TreeId::tvMusicas).FirstNode()->HasChildren());
    nav->MudouPagina(3);
    QCOMPARE(temas.RootCount(), 1);
    QCOMPARE(nav->TreeViewAtual(), &temas);

    nav->MudouPagina(10);
    QCOMPARE(nav->Arvore(TreeId::tvFornecedores).FirstNode()->Data()->Codigo(), -9997);
    QCOMPARE(pages.titulo, QStringLiteral("Fornecedores"));
}

// The extra row in the table makes a refill visible: 3 means the old result was kept, 4 means the
// query ran again.
void tst_NavDispatch::groupNodeFillsHomeListOnce()
{
    nav->MudouPagina(3);
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    temas.Select(temas.FirstNode());
    nav->ChangeNtbPrincipalPage(ntTemas);
    QCOMPARE(lista->rowCount(), 3);
    t->db.Execute("INSERT INTO Temas VALUES ('Natal')");
    nav->ChangeNtbPrincipalPage(ntTemas);
    QCOMPARE(lista->rowCount(), 3);  // the same node: not refilled
    // A new result of the people filter refills even on the same node.
    nav->FiltragemParticipantes = 3;
    nav->ChangeNtbPrincipalPage(ntTemas);
    QCOMPARE(lista->rowCount(), 4);
}

void tst_NavDispatch::entityNodeShowsItsPage()
{
    nav->MudouPagina(3);
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    temas.Expand(temas.FirstNode());
    // The selection alone drives the dispatcher here; the test makes no direct call for the page.
    // The second child is chosen, so the hook has to report index 1.
    QVERIFY(temas.Select(temas.FirstNode()->Item(1)));
    QCOMPARE(pages.PaginaAtual(), QStringLiteral("Tema"));
    QCOMPARE(posicionados, QList<int>{1});
    QVERIFY(temas.Select(temas.FirstNode()));
    QCOMPARE(pages.PaginaAtual(), QStringLiteral("Quorvelle"));
}

void tst_NavDispatch::nothingMovesWhileEditing()
{
    nav->MudouPagina(3);
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    temas.Expand(temas.FirstNode());
    temas.Select(temas.FirstNode()->Item(0));
    const int vistas = pages.mostradas.size();
    // An edit blocks both ways in: the model refuses the selection, and a direct call to the
    // dispatcher shows no page.
    state->SetFormStatus(stAlterando);
    QVERIFY(!temas.Select(temas.FirstNode()->Item(1)));
    nav->ChangeNtbPrincipalPage(ntTema);
    QCOMPARE(pages.mostradas.size(), vistas);
    // While a provisional node is created the selection moves, the page does not.
    state->SetFormStatus(stCriandoNo);
    QVERIFY(temas.Select(temas.FirstNode()->Item(1)));
    QCOMPARE(pages.mostradas.size(), vistas);
    // The single entry is from the selection of Item(0) before the edit; neither the refused move
    // nor the one made under stCriandoNo reached the hook.
    QCOMPARE(posicionados.size(), 1);
}

void tst_NavDispatch::outlookBar()
{
    nav->MudouPagina(0);
    QVERIFY(nav->jvolbrPrincipalPageChange(1));  // "Repertório"
    // A bar page has an offset, and a button's view is found from offset and index: here 3 + 0 is
    // the themes, and button 2 below leads to 3 + 2 = 5, the songs.
    QCOMPARE(nav->OffsetDaVisao(), 3);
    QCOMPARE(pages.paginasArvore.last(), 3);
    QCOMPARE(nav->TreeViewAtual()->Id(), TreeId::tvTemas);
    QCOMPARE(nav->TreeViewAtual()->Selected(), nav->TreeViewAtual()->FirstNode());
    QVERIFY(nav->jvolbrPrincipalButtonClick(2));
    QCOMPARE(nav->TreeViewAtual()->Id(), TreeId::tvMusicas);
    QVERIFY(nav->jvolbrPrincipalPageChange(4));  // "Estrutura": the network page
    QCOMPARE(pages.paginasArvore.last(), TreePages::kPaginaRede);

    state->SetFormStatus(stIncluindo);
    QVERIFY(!nav->jvolbrPrincipalButtonClick(0));
    QVERIFY(!nav->jvolbrPrincipalPageChange(0));
    QCOMPARE(messages.lastText(), QStringLiteral("Você só poderá sair desta visão após salvar ou "
                                                 "cancelar a inclusão/alteração do registro corrente!"));
    // Still the offset of bar page 4: the refused change to page 0 must not leave the bar and the
    // tree out of step.
    QCOMPARE(nav->OffsetDaVisao(), 13);
}

void tst_NavDispatch::viewMenuGuard()
{
    bool historico = true;
    // The callback reads the local flag by reference, so changing the flag is enough to lift the
    // guard. The form status is left alone, which shows that a sub-record being edited blocks the
    // view by itself.
    state->SetSubRegistroEmEdicao([&] { return historico; });
    QVERIFY(!nav->VisaoDoMenu(3));
    QCOMPARE(messages.lastText(), QStringLiteral("Você só poderá mudar de visão após salvar ou "
                                                 "cancelar a inclusão/alteração do registro corrente!"));
    // The refusal comes before any page is requested, so the tree stays where it was.
    QVERIFY(pages.paginasArvore.isEmpty());
    historico = false;
    QVERIFY(nav->VisaoDoMenu(3));
    QCOMPARE(nav->TreeViewAtual()->Id(), TreeId::tvTemas);
}

// Button 1 at offset 7 gives 7 + 1 = 8, while offset 13 with button 0 gives the network page. A
// tree can belong to more than one page, as tvMusicas does with 5 and 12, and page 11 has none, so
// `tree` has to be tested before it is read.
void tst_NavDispatch::viewTables()
{
    QCOMPARE(TreePages::PaginaDoBotao(13, 0), TreePages::kPaginaRede);
    QCOMPARE(TreePages::PaginaDoBotao(7, 1), 8);
    QCOMPARE(TreePages::PaginaDe(12)->tree, std::optional<TreeId>(TreeId::tvMusicas));
    QVERIFY(!TreePages::PaginaDe(11)->tree);
    QCOMPARE(TreePages::PaginaDe(9)->caption, QStringLiteral("Patrimônio"));
    QCOMPARE(TreePages::PaginaDaArvore(TreeId::tvRede), 15);
}

// Starts a QCoreApplication without a GUI, so nothing in these tests may create a widget; the
// pages are a fake for that reason too.
QTEST_GUILESS_MAIN(tst_NavDispatch)
#include "tst_NavDispatch.moc"
