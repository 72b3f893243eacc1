/*
 * Checks how CriaNosTreeViews drives a NavTreeModel: expanding a node selects it and runs the
 * routine registered for that tree and node kind, which adds the children. init() builds a fresh
 * tree with one root, Temas, and registers the one routine used here. The record state decides
 * whether expanding and collapsing are allowed, so a test that needs an open node expands it
 * before setting an editing status. The F5 rules, the child count and the menu list are checked
 * without expanding anything.
 */
#include "support/TestDatabase.h"

#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ScriptedMessageService.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace NodeKind;

// The expansion protocol shared by the trees, the collective nodes, the
// child counts, F5 and the collapse guard.
class tst_TreeExpansion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void expansionBuildsByKindAndSelects();
    void noExpansionWhileEditing_data();
    void noExpansionWhileEditing();
    void collapseGuard();
    void collectiveNode();
    void nodeWithName();
    void absoluteIndex();
    void childCount();
    void f5Table_data();
    void f5Table();
    void f5WithoutSelection();
    void viewMenuItems();

private:
    ScriptedMessageService messages;
    JetConnection semBanco;  // the routines under test never read it
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<CriaNosTreeViews> expansao;
    std::unique_ptr<NavTreeModel> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
    int construcoes = 0;
};

void tst_TreeExpansion::init()
{
    state = std::make_unique<RecordStateProtocol>(messages);
    expansao = std::make_unique<CriaNosTreeViews>(*state, semBanco);
    tree = std::make_unique<NavTreeModel>(TreeId::tvTemas);
    // Every change a test makes to the tree is checked against the model rules.
    tester = std::make_unique<QAbstractItemModelTester>(tree.get(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    expansao->Instala(*tree);
    construcoes = 0;
    // The routine belongs to the pair tvTemas and ntTemas. A failed QCOMPARE here leaves only the
    // lambda, but the failure is still recorded against the running test.
    expansao->Registry().Registra(TreeId::tvTemas, ntTemas, [this](NavTreeModel &t, NavTreeNode *node) {
        ++construcoes;
        QCOMPARE(t.Selected(), node);
        // Without this check a second run on the same node would add Louvor and Missões again and
        // give four children.
        if (node->Count() == 0)
            for (const char *nome : {"Louvor", "Missões"})
                CriaNosTreeViews::CriaNoColetivo(t, ntPalavrasChave, nome, node, 17, 17, true);
    });
    CriaNosTreeViews::CriaNoColetivo(*tree, ntTemas, "Temas", nullptr, 27, 27, true);
}

void tst_TreeExpansion::expansionBuildsByKindAndSelects()
{
    NavTreeNode *raiz = tree->FirstNode();
    tree->Expand(raiz);
    QCOMPARE(construcoes, 1);
    QCOMPARE(raiz->Count(), 2);
    QVERIFY(raiz->Expanded());
    QCOMPARE(tree->Selected(), raiz);
    // A kind with no routine builds nothing and loses its expand button.
    NavTreeNode *filho = raiz->Item(0);
    tree->Expand(filho);
    QCOMPARE(filho->Count(), 0);
    QVERIFY(!filho->HasChildren());
    QVERIFY(!filho->Expanded());
}

void tst_TreeExpansion::noExpansionWhileEditing_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("inserting") << int(stIncluindo);
    QTest::newRow("creating node") << int(stCriandoNo);
    QTest::newRow("changing") << int(stAlterando);
}

void tst_TreeExpansion::noExpansionWhileEditing()
{
    QFETCH(int, status);
    state->SetFormStatus(quint8(status));
    tree->Expand(tree->FirstNode());
    QCOMPARE(construcoes, 0);
    QCOMPARE(tree->FirstNode()->Count(), 0);
    // A refused expansion does not select the node either; init() selects nothing, so the
    // selection is still null.
    QVERIFY(!tree->Selected());
}

void tst_TreeExpansion::collapseGuard()
{
    NavTreeNode *raiz = tree->FirstNode();
    tree->Expand(raiz);
    state->SetFormStatus(stAlterando);
    // Collapse returns whether the node was closed. The root had to be expanded before the status
    // changed, because under stAlterando the expansion itself would have been refused.
    QVERIFY(!tree->Collapse(raiz));
    QVERIFY(raiz->Expanded());
    state->SetFormStatus(stNavegando);
    QVERIFY(tree->Collapse(raiz));
    QVERIFY(!raiz->Expanded());

    NavTreeModel rede(TreeId::tvRede);
    expansao->Instala(rede);
    NavTreeNode *igreja = CriaNosTreeViews::CriaNoColetivo(rede, ntParticipante, "Igreja", nullptr, 93, 93, true);
    CriaNosTreeViews::CriaNoColetivo(rede, ntEquipes, "Equipes", igreja, 1, 1, false);
    // No routine is registered for this tree, so igreja is given its child by hand; a childless
    // node would lose its expand button instead of opening.
    rede.Expand(igreja);
    state->SetFormStatus(stAlterando);
    QVERIFY(rede.Collapse(igreja));  // the affiliates tree always collapses
}

void tst_TreeExpansion::collectiveNode()
{
    // The two image indexes differ, 19 and 20, so swapping the normal and the selected image would
    // fail below. A null parent makes the node a new root after Temas.
    NavTreeNode *segunda = CriaNosTreeViews::CriaNoColetivo(*tree, ntMusicas, "Músicas", nullptr, 19, 20, false);
    QCOMPARE(tree->RootCount(), 2);
    QCOMPARE(tree->Root(1), segunda);
    QCOMPARE(segunda->Data()->Codigo(), -9999);
    QCOMPARE(segunda->Data()->Nome(), QStringLiteral("Músicas"));
    QCOMPARE(segunda->Kind(), quint8(ntMusicas));
    QCOMPARE(segunda->ImageIndex(), 19);
    QCOMPARE(segunda->SelectedIndex(), 20);
    QCOMPARE(segunda->StateIndex(), -1);
    QVERIFY(!segunda->HasChildren());
    NavTreeNode *filho = CriaNosTreeViews::CriaNoColetivo(*tree, ntHarmonias, "Cifras", segunda, 20, 20, true);
    QCOMPARE(filho->Parent(), segunda);
    QCOMPARE(segunda->LastChild(), filho);
}

void tst_TreeExpansion::nodeWithName()
{
    NavTreeModel vazia(TreeId::tvTemas);
    QVERIFY(!CriaNosTreeViews::ExisteNoComONome(vazia, "Temas"));
    // Missões exists only after the routine has run, so the search needs the root expanded first.
    // The match is on the whole name and its case.
    tree->Expand(tree->FirstNode());
    QVERIFY(CriaNosTreeViews::ExisteNoComONome(*tree, "Missões"));
    QVERIFY(!CriaNosTreeViews::ExisteNoComONome(*tree, "missões"));
    QVERIFY(!CriaNosTreeViews::ExisteNoComONome(*tree, "Missão"));
}

void tst_TreeExpansion::absoluteIndex()
{
    NavTreeNode *raiz = tree->FirstNode();
    tree->Expand(raiz);
    // B is created before B1 yet gets index 4 against 2: the index follows the depth-first order
    // of the tree, not creation order. B1 counts although this test never expands Louvor.
    NavTreeNode *b = CriaNosTreeViews::CriaNoColetivo(*tree, ntMusicas, "B", nullptr, 0, 0, false);
    CriaNosTreeViews::CriaNoColetivo(*tree, ntMusicas, "B1", raiz->Item(0), 0, 0, false);
    // Temas(0) Louvor(1) B1(2) Missões(3) B(4)
    QCOMPARE(tree->AbsoluteIndex(raiz), 0);
    QCOMPARE(tree->AbsoluteIndex(raiz->Item(1)), 3);
    QCOMPARE(tree->AbsoluteIndex(b), 4);
    QCOMPARE(tree->NodeAt(2)->Text(), QStringLiteral("B1"));
    QCOMPARE(tree->NodeAt(4), b);
    QCOMPARE(tree->NodeAt(5), nullptr);
    QCOMPARE(tree->Count(), 5);
}

void tst_TreeExpansion::childCount()
{
    TestDatabase t;
    t.db.Execute("CREATE TABLE MusicasXTemas (Codigo INTEGER, Tema TEXT)");
    // The Ceia row makes a count that ignored the theme come out as 3 instead of 2.
    t.db.Execute("INSERT INTO MusicasXTemas VALUES (1, 'Louvor'), (2, 'Louvor'), (3, 'Ceia')");
    CriaNosTreeViews comBanco(*state, t.db);
    const QString sql = "SELECT Count(*) AS NumRec FROM MusicasXTemas WHERE Tema = :Tema";
    QVERIFY(comBanco.PossuiFilhos(sql, {{"Tema", "Louvor"}}));
    QCOMPARE(comBanco.UltimaContagem(), 2);
    // The parameter is compared as one plain string, quote included, and no theme has that text.
    // The call also replaces the stored count, so 2 becomes 0.
    QVERIFY(!comBanco.PossuiFilhos(sql, {{"Tema", "x' OR 1=1 --"}}));
    QCOMPARE(comBanco.UltimaContagem(), 0);
}

// Kinds are written as numbers, so the rows pin the values themselves. The answer depends on tree
// and kind together: 56 refreshes in tvParticipantes but not in tvRede.
void tst_TreeExpansion::f5Table_data()
{
    QTest::addColumn<int>("tree");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refresh");
    QTest::newRow("teams: team") << int(TreeId::tvEquipes) << 57 << true;
    QTest::newRow("teams: person with function") << int(TreeId::tvEquipes) << 74 << false;
    QTest::newRow("suppliers share the teams handler") << int(TreeId::tvFornecedores) << 20 << true;
    QTest::newRow("people: person") << int(TreeId::tvParticipantes) << 56 << true;
    QTest::newRow("people: function") << int(TreeId::tvParticipantes) << 58 << false;
    QTest::newRow("themes: readings") << int(TreeId::tvTemas) << 12 << true;
    QTest::newRow("themes: theme") << int(TreeId::tvTemas) << 55 << false;
    QTest::newRow("songs: song") << int(TreeId::tvMusicas) << 51 << false;
    QTest::newRow("hymnals: hymnal") << int(TreeId::tvHinarios) << 71 << true;
    QTest::newRow("agenda: sub-events") << int(TreeId::tvProgramacao) << 66 << true;
    QTest::newRow("resources: resource") << int(TreeId::tvRecursosTecnicos) << 70 << true;
    QTest::newRow("network: never") << int(TreeId::tvRede) << 56 << false;
}

void tst_TreeExpansion::f5Table()
{
    QFETCH(int, tree);
    QFETCH(int, kind);
    QFETCH(bool, refresh);
    QCOMPARE(CriaNosTreeViews::AtualizaComF5(TreeId(tree), quint8(kind)), refresh);
}

void tst_TreeExpansion::f5WithoutSelection()
{
    int atualizacoes = 0;
    expansao->SetAtualizaNo([&] { ++atualizacoes; });
    // Neither a null tree nor one without a selection may reach the callback; the final count of 1
    // comes from the third call alone.
    QVERIFY(!expansao->TeclaF5(nullptr));
    QVERIFY(!expansao->TeclaF5(tree.get()));
    tree->Select(tree->FirstNode());
    QVERIFY(expansao->TeclaF5(tree.get()));
    QCOMPARE(atualizacoes, 1);
}

void tst_TreeExpansion::viewMenuItems()
{
    const auto &itens = CriaNosTreeViews::ItensMenuVisoes();
    // The tags run from 0 to 11 in list order, so a tag can serve as an index into this list.
    QCOMPARE(itens.size(), 12);
    for (int i = 0; i < itens.size(); ++i)
        QCOMPARE(itens.at(i).tag, i);
    QCOMPARE(itens.at(9).caption, QStringLiteral("&Inventário"));
    QCOMPARE(itens.at(11).nome, QStringLiteral("RededeAfiliados1"));
}

QTEST_GUILESS_MAIN(tst_TreeExpansion)
#include "tst_TreeExpansion.moc"
