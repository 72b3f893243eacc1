/*
 * Checks the points where subsystems plug pages, tree builders, lists, menus and hooks into
 * NavigationModule. A second registration under a taken key must throw DuplicateRegistration and
 * leave the first in force, a placeholder page must be swapped without moving, and hooks must run
 * in a fixed order. init() gives each test and data row a new module, so registrations never carry
 * over.
 */
#include "support/NavigationFixture.h"
#include "support/TestDatabase.h"
#include "support/TestSession.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/registry/DuplicateRegistration.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/widgets/NavigationModule.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

using namespace NodeKind;

// The registration points refuse a second registration of one key, and a
// placeholder page is replaced once, in its place in the notebook.
class tst_RegistrationPoints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondRegistrationFails_data();
    void secondRegistrationFails();
    void placeholderIsReplacedInItsPlace();
    void hooksRunAtTheirPoints();

private:
    // nav is declared last and so destroyed first, ahead of the session, database, settings and
    // clock its context refers to.
    ScriptedMessageService messages;
    FixedClock clock;
    TMainSettings settings;
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<TestSession> sessao;
    std::unique_ptr<NavigationModule> nav;
};

void tst_RegistrationPoints::init()
{
    // The old module goes first, since it was built on the session and database replaced in the
    // next lines.
    nav.reset();
    t = std::make_unique<TestDatabase>();
    sessao = std::make_unique<TestSession>(t->db, messages);
    // The first star opens the unique_ptr, the second is TestSession's own operator, which yields
    // the session.
    NavigationModule::Contexto contexto(**sessao);
    contexto.clock = &clock;
    contexto.settings = &settings;
    nav = std::make_unique<NavigationModule>(contexto);
}

// ponto is the case number in the switch of the test below; a new row needs a case with the same
// number.
void tst_RegistrationPoints::secondRegistrationFails_data()
{
    QTest::addColumn<int>("ponto");
    QTest::newRow("page") << 0;
    QTest::newRow("tree builder") << 1;
    QTest::newRow("home list") << 2;
    QTest::newRow("positioning") << 3;
    QTest::newRow("action") << 4;
    QTest::newRow("menu of a node kind") << 5;
    QTest::newRow("menu of a kind the table has") << 6;
    QTest::newRow("tree root") << 7;
    QTest::newRow("drag and drop of a tree") << 8;
    QTest::newRow("caption of an action") << 9;
}

// Runs one registration twice and expects the second to throw. The lambda repeats exactly the same
// call, also inside the exception macro, so the ten cases share one flow.
void tst_RegistrationPoints::secondRegistrationFails()
{
    QFETCH(int, ponto);
    RegistrationPoints p = nav->Pontos();
    const auto registra = [&] {
        switch (ponto) {
        case 0: p.paginas.Registra("Tema", [] { return new QLabel; }); break;
        case 1: p.arvores.Registry().Registra(TreeId::tvTemas, ntTemas, [](NavTreeModel &, NavTreeNode *) {}); break;
        case 2: p.navegacao.RegistraLista(TreeId::tvTemas, ntTemas, [](NavTreeNode *) { return HomeListRequest{}; }); break;
        case 3: p.navegacao.RegistraPosicionamento(ntTema, [](NavTreeNode *) {}); break;
        case 4: p.menus.RegistraAcao("actTemaNovo", {"Novo tema", {}, [] {}, {}}); break;
        case 5: p.menus.RegistraMenu(TreeId::tvRede, ntFamilia, "pumRedeFamilia", {}); break;
        // The menu name differs from the one the table gives, yet it is refused: the key is tree
        // and node kind, not the name.
        case 6: p.menus.RegistraMenu(TreeId::tvEquipes, ntEquipe, "pumOutro", {}); break;
        case 7: p.navegacao.RegistraRaiz(TreeId::tvTemas, [](NavTreeModel &) {}); break;
        case 8: p.ganchos.RegistraArraste(TreeId::tvTemas, {[](NavTreeNode *, NavTreeNode *) { return true; },
                                                            [](NavTreeNode *, NavTreeNode *) {}}); break;
        case 9: p.menus.RegistraLegenda("actTemaNovo", [] { return QStringLiteral("Novo tema"); }); break;
        }
    };
    if (ponto != 6)  // the built-in table already gives the team node its menu
        registra();
    // For case 6 this is the first call, for the others the second.
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, registra());
    // The first registration stays.
    if (ponto == 0)
        QVERIFY(!nav->Paginas().Provisoria("Tema"));
    if (ponto == 4)
        QCOMPARE(nav->PopUps().AcaoDeNome("actTemaNovo")->caption, QStringLiteral("Novo tema"));
    if (ponto == 5)
        QCOMPARE(nav->PopUps().MenuDoNo(TreeId::tvRede, ntFamilia), QStringLiteral("pumRedeFamilia"));
    if (ponto == 8)
        QVERIFY(p.ganchos.ArrasteDe(TreeId::tvTemas) && !p.ganchos.ArrasteDe(TreeId::tvMusicas));
}

void tst_RegistrationPoints::placeholderIsReplacedInItsPlace()
{
    QStackedWidget principal, arvores;
    nav->SetNotebooks(&principal, &arvores, {});
    PageRegistry &paginas = nav->Paginas();
    // Registered before there is a destination, to check that such pages are kept and delivered
    // later.
    paginas.RegistraProvisoria("Tema", [] { return new QLabel("provisória"); });
    paginas.Registra("Musica", [] { return new QLabel("música"); });
    QStringList postas;
    // Setting the destination hands over the pages registered so far at once, in order of
    // registration: postas holds both names right after this call. anterior is the widget a page
    // takes the place of.
    paginas.SetDestino([&](const QString &nome, QWidget *pagina, QWidget *anterior) {
        NavigationFixture::PoePagina(principal, nome, pagina, anterior);
        postas << nome;
    });
    QCOMPARE(postas, (QStringList{"Tema", "Musica"}));
    QVERIFY(paginas.Provisoria("Tema"));
    paginas.Substitui("Tema", [] { return new QLabel("do subsistema"); });
    // Still two pages with the new one at index 0, so it took the placeholder's place and was not
    // appended.
    QCOMPARE(principal.count(), 2);
    QCOMPARE(qobject_cast<QLabel *>(principal.widget(0))->text(), QStringLiteral("do subsistema"));
    QCOMPARE(paginas.Pagina("Tema"), principal.widget(0));
    QVERIFY(!paginas.Provisoria("Tema"));
    // Only a placeholder is replaced, and only once.
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, paginas.Substitui("Tema", [] { return new QLabel; }));
    // "Musica" was a real page from the start, and "Harmonia" was never registered; neither is a
    // placeholder, so both are refused like the second swap of "Tema".
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, paginas.Substitui("Musica", [] { return new QLabel; }));
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, paginas.Substitui("Harmonia", [] { return new QLabel; }));
}

void tst_RegistrationPoints::hooksRunAtTheirPoints()
{
    QStackedWidget principal, arvores;
    // The pages carry object names because the module is asked for a page by name.
    for (const char *nome : {"Quorvelle", "Tema"}) {
        auto *pagina = new QWidget;
        pagina->setObjectName(nome);
        principal.addWidget(pagina);
    }
    nav->SetNotebooks(&principal, &arvores, {});
    QStringList ocorridos;
    NavigationHooks &ganchos = nav->Navegacao().Ganchos();
    ganchos.RegistraEntradaNaArvore([&](int pagina) { ocorridos << QStringLiteral("árvore %1").arg(pagina); });
    ganchos.RegistraDespacho([&](TreeId tree, NavTreeNode *node) {
        ocorridos << NomeDaArvore(tree) + QLatin1Char(' ') + node->Text();
    });
    ganchos.RegistraMudancaDePagina([&](const QString &pagina) { ocorridos << pagina; });
    nav->Navegacao().RegistraLista(TreeId::tvTemas, ntTemas, [](NavTreeNode *) { return HomeListRequest{}; });

    nav->MostraPagina("Tema");
    nav->Navegacao().MudouPagina(3);
    NavTreeModel &temas = nav->Navegacao().Arvore(TreeId::tvTemas);
    temas.Select(temas.FirstNode());
    // Traced: MostraPagina gives "Tema"; MudouPagina(3) gives "árvore 3"; the main page then
    // returns to "Quorvelle" before the dispatch hook receives the selected root "Temas".
    QCOMPARE(ocorridos, (QStringList{"Tema", "árvore 3", "Quorvelle", "tvTemas Temas"}));
}

QTEST_MAIN(tst_RegistrationPoints)
#include "tst_RegistrationPoints.moc"
