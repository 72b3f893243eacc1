/*
 * Exercises TdmPopUps and the PopupMenus table behind it: which menu a tree and node kind get,
 * what a menu shows when opened, what a mouse press does, and the refresh and field-checking
 * helpers. A press picks the menu name, and AbreMenu turns that name into items from the actions
 * registered so far, so registration has to come before opening. init() rebuilds everything,
 * including a small themes builder and two counters that let the refresh tests see what ran. The
 * form status and the registered predicates are changed between calls to show that they are read
 * anew.
 */
#include "support/TestDatabase.h"
#include "support/TestSession.h"

#include "core/db/DbError.h"
#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TTema.h"
#include "mainwindow/popups/PopupMenus.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/SilentAbort.h"
#include "core/services/ScriptedMessageService.h"

#include <QTest>

using namespace NodeKind;

namespace {

// Records each page shown. With nothing recorded, PaginaAtual() looks up index -1, for which
// value() returns an empty string instead of failing.
class NullPages : public MainPages
{
public:
    QStringList mostradas;
    void MostraPagina(const QString &nome) override { mostradas << nome; }
    QString PaginaAtual() const override { return mostradas.value(mostradas.size() - 1); }
    void MostraPaginaArvore(int) override {}
    void SetTituloVisao(const QString &) override {}
};

// Separators carry no useful caption, so they become "-" and their places can be compared too.
QStringList nomes(const QVector<TdmPopUps::ItemAberto> &itens)
{
    QStringList n;
    for (const auto &i : itens)
        n << (i.tipo == PopupMenus::Item::Tipo::Separador ? QStringLiteral("-") : i.caption);
    return n;
}

} // namespace

// The context menus by tree and node kind, the right-click rules, "Atualiza"
// and the save helpers.
class tst_PopUps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void menuByTreeAndKind_data();
    void menuByTreeAndKind();
    void everyMenuOfTheTableIsComposed();
    void menuShowsOnlyRegisteredActions();
    void checkItemsAndOwnItemsEnabled();
    void rightClickRules();
    void kantovalComparisons();
    void dragSourceOnLeftClick();
    void refreshRebuildsTheNode();
    void refreshOfPeopleRootKeepsFilteredList();
    void refreshWhileInserting();
    void nameExists();
    void unknownNamesAreRefused();
    void emptyField();
    void smallHelpers();

private:
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<TestSession> sessao;
    ScriptedMessageService messages;
    NullPages pages;
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<CriaNosTreeViews> expansao;
    std::unique_ptr<HomeListModel> lista;
    std::unique_ptr<U_ChangeNode> nav;
    std::unique_ptr<TdmPopUps> pop;
    // Count the runs of the themes builder and of the re-reading callback; init() sets both to
    // zero.
    int construcoes = 0;
    int releituras = 0;
};

void tst_PopUps::init()
{
    t = std::make_unique<TestDatabase>();
    sessao = std::make_unique<TestSession>(t->db, messages);
    // Two rows with known codes, Louvor 1 and Ceia 2, serve the name checks and RetornaMaxCod. The
    // tree nodes come from the builder below, not from this table.
    t->db.Execute("CREATE TABLE Temas (Codigo INTEGER, Tema TEXT(50))");
    t->db.Execute("INSERT INTO Temas VALUES (1, 'Louvor'), (2, 'Ceia')");
    messages.clear();
    state = std::make_unique<RecordStateProtocol>(messages);
    expansao = std::make_unique<CriaNosTreeViews>(*state, t->db);
    lista = std::make_unique<HomeListModel>(messages);
    // No clock is passed, as no age is worked out in these tests.
    nav = std::make_unique<U_ChangeNode>(*state, *expansao, **sessao, pages, *lista, nullptr);
    pop = std::make_unique<TdmPopUps>(*state, *nav, *expansao, **sessao);
    construcoes = releituras = 0;
    // Each call is counted, but children are added just to an empty node. A refresh must therefore
    // remove the old children first, or stale ones would stay and no new ones would come.
    expansao->Registry().Registra(TreeId::tvTemas, ntTemas, [this](NavTreeModel &tree, NavTreeNode *node) {
        ++construcoes;
        if (node->Count() == 0)
            for (const char *nome : {"Ceia", "Louvor"})
                tree.Add(node, {nome, std::make_unique<TTema>(ntTema, nome, -9999), 3, 3, false});
    });
    pop->RegistraReleitura(TreeId::tvTemas, ntTemas, [this] { ++releituras; });
    nav->MudouPagina(3);
}

// The same kind can lead to different menus: 57 gives pumEquipe among teams, pumFornecedores among
// suppliers and pumEquipeDoArquivo among songs. The tree therefore has to be part of the lookup.
void tst_PopUps::menuByTreeAndKind_data()
{
    QTest::addColumn<int>("tree");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("menu");
    QTest::newRow("teams: team") << int(TreeId::tvEquipes) << 57 << "pumEquipe";
    QTest::newRow("suppliers: group") << int(TreeId::tvFornecedores) << 57 << "pumFornecedores";
    QTest::newRow("suppliers: teams") << int(TreeId::tvFornecedores) << 20 << "pumEquipes";
    QTest::newRow("people: root") << int(TreeId::tvParticipantes) << 19 << "pumParticipantes";
    QTest::newRow("people: qualification") << int(TreeId::tvParticipantes) << 80 << "pumFuncoesDoParticipante";
    QTest::newRow("network: person with function") << int(TreeId::tvRede) << 74 << "pumParticipante";
    QTest::newRow("functions: resource type") << int(TreeId::tvFuncoes) << 69 << "pumTipoRecursoTecnicoDaFuncao";
    QTest::newRow("themes: reading") << int(TreeId::tvTemas) << 11 << "pumLeituraaDoTema";
    QTest::newRow("themes: score") << int(TreeId::tvTemas) << 65 << "pumPartitura";
    QTest::newRow("songs: root") << int(TreeId::tvMusicas) << 0 << "pumMusicas";
    QTest::newRow("songs: team of a file") << int(TreeId::tvMusicas) << 57 << "pumEquipeDoArquivo";
    QTest::newRow("hymnals: reading") << int(TreeId::tvHinarios) << 11 << "pumLeituraBiblica";
    QTest::newRow("hymnals: lyrics group") << int(TreeId::tvHinarios) << 37 << "pumLetras";
    QTest::newRow("event types: event") << int(TreeId::tvTiposEvento) << 61 << "pumEventosDoHistorico";
    QTest::newRow("agenda: reserved agenda kind") << int(TreeId::tvProgramacao) << 33 << "pumAgenda";
    QTest::newRow("agenda: performer") << int(TreeId::tvProgramacao) << 75 << "pumParticXFuncaoNoEvento";
    QTest::newRow("resources: reservation") << int(TreeId::tvRecursosTecnicos) << 73 << "pumReservaRecursoTecnico";
    // A pair without a menu gives an empty name, not an error.
    QTest::newRow("no menu: keyword in the people tree") << int(TreeId::tvParticipantes) << 59 << "";
    QTest::newRow("no menu: theme in the keywords tree") << int(TreeId::tvPalavrasChave) << 55 << "";
}

void tst_PopUps::menuByTreeAndKind()
{
    QFETCH(int, tree);
    QFETCH(int, kind);
    QFETCH(QString, menu);
    // The columns carry plain integers, which are cast back to the tree id and the one-byte kind
    // here.
    QCOMPARE(PopupMenus::MenuDaArvore(TreeId(tree), quint8(kind)), menu);
}

// Tries every tree with all 256 values a one-byte kind can take, so a menu name in the lookup
// without a composed menu cannot slip through. The counter k is an int because a quint8 would wrap
// from 255 to 0 and the loop would not end.
void tst_PopUps::everyMenuOfTheTableIsComposed()
{
    const QStringList menus = PopupMenus::Menus();
    for (int t = 0; t < kNumArvores; ++t)
        for (int k = 0; k < 256; ++k) {
            const QString m = PopupMenus::MenuDaArvore(TreeId(t), quint8(k));
            QVERIFY2(m.isEmpty() || menus.contains(m), qPrintable(m));
        }
    // Size and positions are fixed on purpose: an item inserted or moved in the table shifts the
    // indexes and fails here.
    const auto &equipe = PopupMenus::ItensDoMenu("pumEquipe");
    QCOMPARE(equipe.size(), 13);
    QCOMPARE(equipe.at(0).nome, QStringLiteral("actEquipeAltera"));
    QCOMPARE(equipe.at(3).nome, QStringLiteral("actEquipeCancela"));
    QCOMPARE(equipe.at(9).caption, QStringLiteral("Adiciona Participantes/Qualificações..."));
    QCOMPARE(equipe.at(10).tipo, PopupMenus::Item::Tipo::Proprio);
    const auto &harmonias = PopupMenus::ItensDoMenu("pumHarmonias");
    // The three entries hang below the submenu item and are not counted among the menu's own
    // items.
    QCOMPARE(harmonias.at(0).tipo, PopupMenus::Item::Tipo::Submenu);
    QCOMPARE(harmonias.at(0).itens.size(), 3);
    QCOMPARE(PopupMenus::ItensDoMenu("pumLetra").at(0).nome, QStringLiteral("actArquivoMusicalAltera"));
}

void tst_PopUps::menuShowsOnlyRegisteredActions()
{
    // Only "Atualiza" exists yet: no dangling separators around it.
    QCOMPARE(nomes(pop->AbreMenu("pumTemas")), QStringList{"Atualiza"});
    // A menu with no registered action opens empty.
    QVERIFY(pop->AbreMenu("pumTema").isEmpty());
    // The four parts are the caption, a second text left empty, the code to run and an optional
    // test for being enabled. Once this action exists, the separator before "Atualiza" has
    // something to separate and appears.
    pop->RegistraAcao("actTemaNovo", {"Novo Tema", "", [] {}, {}});
    pop->RegistraAcao("actEquipeNova", {"Nova Equipe", "", [] {}, {}});
    QCOMPARE(nomes(pop->AbreMenu("pumTemas")), (QStringList{"Novo Tema", "-", "Atualiza"}));
    // The suppliers menu uses the same actEquipeNova but has its own caption in the table, which
    // wins over the action's "Nova Equipe".
    QCOMPARE(nomes(pop->AbreMenu("pumFornecedores")),
             (QStringList{"Novo Grupo de Fornecedores", "-", "Atualiza"}));
    // A caption of the moment the menu opens; the table's own caption still wins.
    QString legenda = QStringLiteral("Nova Turma");
    // The callback holds legenda by reference and is asked at each opening, so changing the
    // variable is enough to change the next menu.
    pop->RegistraLegenda("actEquipeNova", [&legenda] { return legenda; });
    QCOMPARE(nomes(pop->AbreMenu("pumEquipes")).first(), QStringLiteral("Nova Turma"));
    legenda = QStringLiteral("Nova Equipe");
    QCOMPARE(nomes(pop->AbreMenu("pumEquipes")).first(), QStringLiteral("Nova Equipe"));
    QCOMPARE(nomes(pop->AbreMenu("pumFornecedores")).first(), QStringLiteral("Novo Grupo de Fornecedores"));
    state->SetFormStatus(stAlterando);
    // While a record is being edited, "Atualiza" stays in the menu but is disabled.
    QVERIFY(!pop->AbreMenu("pumTemas").last().habilitado);
}

void tst_PopUps::checkItemsAndOwnItemsEnabled()
{
    bool marcado = false, habilitado = false;
    pop->RegistraAcao("Filtra...", {"Filtra...", "", [] {}, {}});
    // Check mark and enabling are read through callbacks each time, so flipping the local
    // variables changes the answer without registering again.
    pop->RegistraMarcacao("Filtra...", [&] { return marcado; });
    pop->RegistraAcao("Limpa Registros", {"Limpa Registros", "", [] {}, [&] { return habilitado; }});
    QCOMPARE(pop->Marcada("Filtra..."), std::optional<bool>(false));
    marcado = true;
    QCOMPARE(pop->Marcada("Filtra..."), std::optional<bool>(true));
    // Tests for a missing value, not for false: an item without a registered check mark yields an
    // empty optional, unlike "Filtra...", which yields false.
    QVERIFY(!pop->Marcada("Limpa Registros"));
    auto limpa = [&] {
        for (const auto &item : pop->AbreMenu("pumParticipantes"))
            if (item.nome == QLatin1String("Limpa Registros"))
                return item.habilitado;
        // Reached when the item is not in the menu. Returning true makes the first check, which
        // expects a disabled item, fail instead of passing by accident.
        return true;
    };
    QVERIFY(!limpa());
    habilitado = true;
    QVERIFY(limpa());
}

void tst_PopUps::rightClickRules()
{
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    NavTreeNode *raiz = temas.FirstNode();
    temas.Expand(raiz);
    QVERIFY(pop->MouseDown(temas, Qt::RightButton, nullptr).isEmpty());  // empty area
    QCOMPARE(pop->MouseDown(temas, Qt::RightButton, raiz->Item(0)), QStringLiteral("pumTema"));
    // A right click selects the node under it before the menu opens, so the menu's commands act on
    // that node.
    QCOMPARE(temas.Selected(), raiz->Item(0));
    state->SetFormStatus(stAlterando);
    // During editing a click on another node gives no menu and must not move the selection away
    // from the record being edited. The selected node itself still gets its menu.
    QVERIFY(pop->MouseDown(temas, Qt::RightButton, raiz->Item(1)).isEmpty());
    QCOMPARE(temas.Selected(), raiz->Item(0));
    QCOMPARE(pop->MouseDown(temas, Qt::RightButton, raiz->Item(0)), QStringLiteral("pumTema"));
    QVERIFY(pop->MouseDown(temas, Qt::LeftButton, raiz).isEmpty());

    state->SetFormStatus(stNavegando);
    bool historico = true;
    // An open sub-record blocks the people menu even though the form status is back to browsing.
    // The callback is asked at each click, so clearing historico lifts the block at once.
    state->SetSubRegistroEmEdicao([&] { return historico; });
    nav->MudouPagina(2);
    NavTreeModel &pessoas = nav->Arvore(TreeId::tvParticipantes);
    QVERIFY(pop->MouseDown(pessoas, Qt::RightButton, pessoas.FirstNode()).isEmpty());
    historico = false;
    QCOMPARE(pop->MouseDown(pessoas, Qt::RightButton, pessoas.FirstNode()), QStringLiteral("pumParticipantes"));
}

void tst_PopUps::kantovalComparisons()
{
    // Registered up front, so that its absence from the second menu can only be due to the node
    // clicked.
    pop->RegistraAcao("Tabela de Autores", {"Tabela de Autores", "", [] {}, {}});
    NavTreeModel &h = nav->Arvore(TreeId::tvHinarios);
    NavTreeNode *raiz = CriaNosTreeViews::CriaNoColetivo(h, ntHinarios, "Hinários", nullptr, 41, 41, true);
    NavTreeNode *k = CriaNosTreeViews::CriaNoColetivo(h, ntHinario, "Kantoval", raiz, 42, 42, false);
    NavTreeNode *o = CriaNosTreeViews::CriaNoColetivo(h, ntHinario, "Harpa", raiz, 42, 42, false);
    QCOMPARE(pop->MouseDown(h, Qt::RightButton, k), QStringLiteral("pumHinario"));
    // The press remembers whether the comparisons apply, and AbreMenu uses that afterwards. A
    // press on the other hymnal turns them off again, so the press must come before the opening.
    QVERIFY(pop->ComparativosVisiveis());
    QVERIFY(nomes(pop->AbreMenu("pumHinario")).contains("Tabela de Autores"));
    pop->MouseDown(h, Qt::RightButton, o);
    QVERIFY(!pop->ComparativosVisiveis());
    QVERIFY(!nomes(pop->AbreMenu("pumHinario")).contains("Tabela de Autores"));
}

void tst_PopUps::dragSourceOnLeftClick()
{
    nav->MudouPagina(10);
    NavTreeModel &f = nav->Arvore(TreeId::tvFornecedores);
    // A left press opens no menu but notes the node and its code as the start of a possible drag.
    // The code here is the suppliers root's own, -9997.
    pop->MouseDown(f, Qt::LeftButton, f.FirstNode());
    QCOMPARE(pop->Arrasto().node, f.FirstNode());
    QCOMPARE(pop->Arrasto().codigo, -9997);
}

void tst_PopUps::refreshRebuildsTheNode()
{
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    NavTreeNode *raiz = temas.FirstNode();
    temas.Expand(raiz);
    // Exists in the tree alone; the builder does not know it, so it survives just as long as the
    // old children are kept.
    temas.Add(raiz, {"Fantasma", std::make_unique<TTema>(ntTema, "Fantasma", -9999), 3, 3, false});
    temas.Select(raiz);
    QVERIFY(pop->AtualizaHabilitada());
    pop->actAtualizaNoArvore();
    // One re-reading and a second build, the first having come from Expand. Two children without
    // the extra one show that the node was emptied before it was built again.
    QCOMPARE(releituras, 1);
    QCOMPARE(construcoes, 2);
    QCOMPARE(raiz->Count(), 2);
    QVERIFY(!CriaNosTreeViews::ExisteNoComONome(temas, "Fantasma"));
    // Selection and page must come out of the refresh as they went in, on the root and its page.
    QCOMPARE(temas.Selected(), raiz);
    QCOMPARE(pages.PaginaAtual(), QStringLiteral("Quorvelle"));
    // F5 on the themes root runs the same refresh.
    QVERIFY(expansao->TeclaF5(&temas));
    QCOMPARE(releituras, 2);
}

void tst_PopUps::refreshOfPeopleRootKeepsFilteredList()
{
    int pessoas = 0, leituraPessoas = 0;
    // Local counters replace the real people list. The first check below finds a single build, so
    // neither opening the page nor selecting the root runs the builder.
    expansao->Registry().Registra(TreeId::tvParticipantes, ntPessoas, [&](NavTreeModel &, NavTreeNode *) { ++pessoas; });
    pop->RegistraReleitura(TreeId::tvParticipantes, ntPessoas, [&] { ++leituraPessoas; });
    nav->MudouPagina(2);
    NavTreeModel &tree = nav->Arvore(TreeId::tvParticipantes);
    tree.Select(tree.FirstNode());
    // With filter 1 the refresh rebuilds the node but skips the re-reading callback; with filter 2
    // it does both. The counters go from 0 and 1 to 1 and 2.
    nav->FiltragemParticipantes = 1;
    pop->actAtualizaNoArvore();
    QCOMPARE(leituraPessoas, 0);
    QCOMPARE(pessoas, 1);
    nav->FiltragemParticipantes = 2;
    pop->actAtualizaNoArvore();
    QCOMPARE(leituraPessoas, 1);
    QCOMPARE(pessoas, 2);
}

void tst_PopUps::refreshWhileInserting()
{
    NavTreeModel &temas = nav->Arvore(TreeId::tvTemas);
    NavTreeNode *raiz = temas.FirstNode();
    temas.Expand(raiz);
    state->SetFormStatus(stIncluindo);
    // The command is also called directly below, because being disabled in the menu would not stop
    // another caller. The single build counted is the one made by Expand.
    QVERIFY(!pop->AtualizaHabilitada());
    // Neither the menu nor F5 reads anything again under the record being edited.
    pop->actAtualizaNoArvore();
    QCOMPARE(releituras, 0);
    QCOMPARE(construcoes, 1);
    QCOMPARE(raiz->Count(), 2);
}

void tst_PopUps::nameExists()
{
    QVERIFY(pop->JaExisteNomeRegistroInsert("Temas", "Tema", "Louvor"));
    // The value is compared as one whole text, quotes included, and no theme has that name.
    QVERIFY(!pop->JaExisteNomeRegistroInsert("Temas", "Tema", "Louvor' OR '1'='1"));
    // On update the record's own code is left out of the search: theme 1 may keep its name
    // "Louvor", while theme 2 may not take it.
    QVERIFY(!pop->JaExisteNomeRegistroUpdate("Temas", "Tema", 1, "Louvor", "Codigo"));
    QVERIFY(pop->JaExisteNomeRegistroUpdate("Temas", "Tema", 2, "Louvor", "Codigo"));
    // This check takes the value before the field name, the other way round from the two above. It
    // is also the one that reports a duplicate to the user; the log is still empty until it finds
    // one.
    QVERIFY(!pop->NomeIdentificadorJaExiste("Temas", "Natal", "Tema"));
    QVERIFY(messages.entries().isEmpty());
    QVERIFY(pop->NomeIdentificadorJaExiste("Temas", "Ceia", "Tema"));
    QCOMPARE(messages.lastText(), QStringLiteral("O valor \"Ceia\" já foi cadastrado para o campo Tema!"));
}

void tst_PopUps::unknownNamesAreRefused()
{
    // A table or column name cannot be bound as a value, so names the database does not know are
    // refused with DbError. The count afterwards shows that the table still has its two rows.
    QVERIFY_THROWS_EXCEPTION(DbError, pop->JaExisteNomeRegistroInsert("Temas; DROP TABLE Temas", "Tema", "x"));
    QVERIFY_THROWS_EXCEPTION(DbError, pop->JaExisteNomeRegistroUpdate("Temas", "Tema", 1, "x", "Nada"));
    QCOMPARE(t->db.Scalar("SELECT Count(*) FROM Temas").toInt(), 2);
}

void tst_PopUps::emptyField()
{
    int mostrou = 0;
    QVERIFY(!pop->CampoStrVazio("Tema", "Louvor", [&] { ++mostrou; }));
    // Blanks alone count as empty. The user gets the message, the callback runs once to show the
    // field, and SilentAbort then ends the caller's work; a filled field just returns false and
    // leaves the callback alone.
    QVERIFY_THROWS_EXCEPTION(SilentAbort, pop->CampoStrVazio("Tema", "   ", [&] { ++mostrou; }));
    QCOMPARE(messages.lastText(), QStringLiteral("O campo \"Tema\" não pode estar vazio!"));
    QCOMPARE(mostrou, 1);
}

void tst_PopUps::smallHelpers()
{
    // The marker ends a line and does not merely part two: text after the last marker is dropped,
    // so "um", marker, "dois" gives "um" alone. A text without any marker comes back whole as one
    // line.
    QCOMPARE(TdmPopUps::SeparaLinhasTextoMemo("um<QL>dois<QL>"), (QStringList{"um", "dois"}));
    QCOMPARE(TdmPopUps::SeparaLinhasTextoMemo("uma linha"), QStringList{"uma linha"});
    QCOMPARE(TdmPopUps::SeparaLinhasTextoMemo("um<QL>dois"), QStringList{"um"});
    // A null lookup value becomes -9999, the same code the themes builder gives its nodes.
    QCOMPARE(TdmPopUps::RetornaValDbLookUp(QVariant()), -9999);
    QCOMPARE(TdmPopUps::RetornaValDbLookUp(QVariant(12)), 12);
    QCOMPARE(TdmPopUps::RetornaValCheckBosSN(true), QStringLiteral("S"));
    QCOMPARE(TdmPopUps::RetornaValCheckBosSN(false), QStringLiteral("N"));
    QCOMPARE(pop->RetornaMaxCod("SELECT Max(Codigo) FROM Temas"), 2);
    // A query without rows gives 0 instead of an error.
    QCOMPARE(pop->RetornaMaxCod("SELECT Codigo FROM Temas WHERE Codigo > 5"), 0);
}

// Models and menus are tested without widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_PopUps)
#include "tst_PopUps.moc"
