/*
 * Puts a NavigationModule together over a test database and drives it by button number, page
 * change, expansion and selection. The first test hangs it on two stacked widgets and follows one
 * people list from its SQL text to the home list, the tree nodes and the page shown. The second
 * sets no notebooks and checks the root nodes that page changes build in the tree models. The
 * clock, settings and state handed over by address are declared before the module, so they outlive
 * it.
 */
#include "support/PeopleFixture.h"
#include "support/TestDatabase.h"
#include "support/TestSession.h"

#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/widgets/NavTreeView.h"
#include "mainwindow/widgets/NavigationModule.h"

#include "ReferenceTables.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

using namespace NodeKind;

// The navigation put together on real widgets: the people view, its root,
// the home list and a person's page.
class tst_NavigationModule : public QObject
{
    Q_OBJECT

private slots:
    void peopleWalkthrough();
    void rootsOfTeamsAndNetwork();
};

void tst_NavigationModule::peopleWalkthrough()
{
    TestDatabase t;
    PeopleFixture::CriaTabelas(t.db);
    PeopleFixture::Adiciona(t.db, {1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}, "S"});
    PeopleFixture::Adiciona(t.db, {2, "Bruno", "F", "M", "V", {}, {}, "S"});
    ScriptedMessageService messages;
    FixedClock clock;
    TMainSettings settings;
    TestSession sessao(t.db, messages);
    NavigationModule::Contexto contexto(*sessao);
    contexto.clock = &clock;
    contexto.settings = &settings;
    NavigationModule nav(contexto);
    PeopleTreeModule pessoas;
    nav.Instala(pessoas);
    // The people subsystem's person page takes the placeholder's place (the
    // page itself is the one this test puts in the notebook).
    nav.Paginas().Substitui("Participante", [] { return new QWidget; });

    QStackedWidget principal, arvores;
    // Pages are told apart by object name, which is what PaginaAtual() is compared with below. A
    // QStackedWidget makes its first added page the current one.
    for (const char *nome : {"Quorvelle", "Participante", "Tema"}) {
        auto *pagina = new QWidget;
        pagina->setObjectName(nome);
        principal.addWidget(pagina);
    }
    // Index 2 must hold the real people view, because button 2 below has to bring up that index;
    // the other fifteen pages are blanks.
    for (int i = 0; i < 16; ++i)
        arvores.addWidget(i == 2 ? static_cast<QWidget *>(nav.View(TreeId::tvParticipantes, &arvores)) : new QWidget);
    QLabel titulo;
    nav.SetNotebooks(&principal, &arvores, [&](const QString &c) { titulo.setText(c); });
    pessoas.Arvore().SQLFiltraPessoas = "SELECT Nome, DataNasc AS [Data Nasc], NULL AS Idade, "
                                     "IIf(TipoPessoa = 'F', 'Física', 'Jurídica') AS Tipo, Sexo, "
                                     "CodVinculo, DataFalec AS [Data Falec] FROM Participantes ORDER BY Nome";
    // Value 2 lists everybody, so Bruno, a visitor without a birth date, is counted beside Ana.
    nav.Navegacao().FiltragemParticipantes = 2;

    QVERIFY(nav.Navegacao().jvolbrPrincipalButtonClick(2));  // "Cadastro"
    QCOMPARE(arvores.currentIndex(), 2);
    QCOMPARE(titulo.text(), QStringLiteral("Cadastro"));
    NavTreeView *view = nav.View(TreeId::tvParticipantes, &arvores);
    NavTreeModel &tree = view->Model();
    QCOMPARE(tree.Selected(), tree.FirstNode());
    QCOMPARE(nav.PaginaAtual(), QStringLiteral("Quorvelle"));
    QCOMPARE(nav.Lista().TituloComContagem(), QStringLiteral("Pessoas cadastradas (2)"));
    // Column 2 is selected as NULL AS Idade, so the 35 is worked out from Ana's birth date,
    // 1990-01-16. It holds for a clock day from 2025-01-16 to 2026-01-15.
    QCOMPARE(nav.Lista().Texto(0, 2), QStringLiteral("35"));

    // Expands through the Qt view instead of the model, so the count also covers the way from
    // widget to list.
    view->expand(tree.indexOf(tree.FirstNode()));
    QCOMPARE(tree.FirstNode()->Count(), 2);
    // Names are sorted, so item 1 is Bruno, code 2. The page can change because Substitui replaced
    // the placeholder for persons.
    view->setCurrentIndex(tree.indexOf(tree.FirstNode()->Item(1)));
    QCOMPARE(nav.PaginaAtual(), QStringLiteral("Participante"));
    QCOMPARE(tree.Selected()->Data()->Codigo(), 2);
}

void tst_NavigationModule::rootsOfTeamsAndNetwork()
{
    TestDatabase t;
    // The tables the roots' lists read, as the schema defines them.
    ReferenceTables::Create(t.db, {"Equipes", "TiposEquipe", "Participantes", "Relacionamentos"});
    ScriptedMessageService messages;
    FixedClock clock;
    TMainSettings settings;
    settings.SetNomeIgreja("Igreja da Paz");
    TestSession sessao(t.db, messages);
    int encerrou = 0;
    RecordStateProtocol estadoDaJanela(messages);
    NavigationModule::Contexto contexto(*sessao);
    contexto.clock = &clock;
    contexto.settings = &settings;
    contexto.state = &estadoDaJanela;
    contexto.encerra = [&] { ++encerrou; };
    NavigationModule nav(contexto);
    QCOMPARE(&nav.State(), &estadoDaJanela);

    // Equipes has no row yet: the page change reports the missing name and calls encerra once,
    // although the settings already hold a name.
    nav.Navegacao().MudouPagina(0);
    QCOMPARE(messages.lastText(), QStringLiteral("Não foi possível encontrar o nome da igreja/seminário "
                                                 "ou entidade usuária do QUORVELLE!"));
    QCOMPARE(encerrou, 1);

    t.db.Execute("INSERT INTO Equipes (Codigo, Nome, CodEquipePai) VALUES (7, 'Igreja', 0)");
    // Page 0 is asked for a second time, so the remembered tree page is emptied first and the
    // retry does not start from what the failed attempt left.
    nav.Navegacao().SetUltimaPaginaArvore(QString());
    nav.Navegacao().MudouPagina(0);
    NavTreeModel &equipes = nav.Navegacao().Arvore(TreeId::tvEquipes);
    QCOMPARE(equipes.RootCount(), 2);
    // The caption comes from the settings, not from the row's own name 'Igreja'; the row supplies
    // the code 7.
    QCOMPARE(equipes.Root(0)->Text(), QStringLiteral("Igreja da Paz"));
    QCOMPARE(equipes.Root(0)->Data()->Codigo(), 7);
    QCOMPARE(equipes.Root(1)->Kind(), quint8(ntEquipe));
    QCOMPARE(equipes.Root(1)->Data()->Codigo(), -9998);

    nav.Navegacao().MudouPagina(15);
    NavTreeModel &rede = nav.Navegacao().Arvore(TreeId::tvRede);
    QCOMPARE(rede.FirstNode()->Text(), QStringLiteral("Igreja da Paz"));
    QCOMPARE(rede.Selected(), rede.FirstNode());
    QCOMPARE(rede.FirstNode()->ImageIndex(), 93);
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(tst_NavigationModule)
#include "tst_NavigationModule.moc"
