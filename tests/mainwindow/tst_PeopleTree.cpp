/*
 * Checks how PeopleTree fills the people root from six fixed persons, by filter value, age
 * setting, permission and editing state. Before each test init() builds a new database, session
 * and navigation chain and opens the people page; a test then sets FiltragemParticipantes and
 * expands the root, which is when the list is made. The results are read back as captions, image
 * numbers and expandability. Ages are exact because the clock stands still on 2026-01-15.
 */
#include "support/PeopleFixture.h"
#include "support/TestDatabase.h"
#include "support/TestSession.h"

#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/peopletree/PersonIcons.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"

#include <QTest>

using namespace NodeKind;

namespace {

// Stands in for the notebooks that U_ChangeNode needs: page changes have no visible effect, and
// the current page reads as an empty string.
class NullPages : public MainPages
{
public:
    void MostraPagina(const QString &) override {}
    QString PaginaAtual() const override { return {}; }
    void MostraPaginaArvore(int) override {}
    void SetTituloVisao(const QString &) override {}
};

// Takes the direct children in tree order, so comparing the result checks count and sorting as
// well as text.
QStringList legendas(const NavTreeNode *node)
{
    QStringList l;
    for (int i = 0; i < node->Count(); ++i)
        l << node->Item(i)->Text();
    return l;
}

} // namespace

// The people tree: the root lists members, everybody, nobody or the filter's
// result; captions carry age and bond; legal persons expand only with teams.
class tst_PeopleTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before each test function, and before each data row of
    // legalPersonIcons and captions.
    void init();
    void membersList();
    void everybodyWithBondsAndImages();
    void clearedListLeavesRootEmpty();
    void filteredListWithAgeBand();
    void guards();
    void noExpandButtonInSongTrees();
    void legalPersonIcons_data();
    void legalPersonIcons();
    void captions_data();
    void captions();

private:
    NavTreeModel &tree() { return nav->Arvore(TreeId::tvParticipantes); }
    // Looked up on each call, because init() replaces nav and a node pointer kept from an earlier
    // test would dangle.
    NavTreeNode *raiz() { return tree().FirstNode(); }

    // Members are destroyed in reverse order: pessoas goes before the nav, state and expansao it
    // was built on, and the database goes last.
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<TestSession> sessao;
    ScriptedMessageService messages;
    // One day before Ana's birthday: born 1990-01-16, she is still 35 and turns 36 the next day.
    FixedClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
    TMainSettings settings;
    NullPages pages;
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<CriaNosTreeViews> expansao;
    std::unique_ptr<HomeListModel> lista;
    std::unique_ptr<U_ChangeNode> nav;
    std::unique_ptr<PeopleTree> pessoas;
};

void tst_PeopleTree::init()
{
    t = std::make_unique<TestDatabase>();
    // This one permission is what lets the list be built; guards() takes it away again.
    sessao = std::make_unique<TestSession>(t->db, messages, QSet<QString>{"Pessoas - Consultar"}, false);
    PeopleFixture::CriaTabelas(t->db);
    using P = PeopleFixture::Pessoa;
    // The fields are code, name, type (F physical, J legal), sex, bond, birth, death and a final
    // flag. Davi is added last but is listed before the two legal persons, since the list goes by
    // name.
    PeopleFixture::Adiciona(t->db, P{1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}, "S"});
    PeopleFixture::Adiciona(t->db, P{2, "Bruno", "F", "M", "V", {}, {}, "S"});
    PeopleFixture::Adiciona(t->db, P{3, "Carlos", "F", "M", "M", "1940-02-02 00:00:00", "2020-01-01 00:00:00", "S"});
    PeopleFixture::Adiciona(t->db, P{4, "Igreja Central", "J", "M", "I", "1950-05-05 00:00:00", {}, "S"});
    PeopleFixture::Adiciona(t->db, P{5, "Papelaria Luz", "J", "M", "R", "2001-03-03 00:00:00", {}, "S"});
    PeopleFixture::Adiciona(t->db, P{6, "Davi", "F", "M", "M", {}, {}, "S"});
    // Puts the supplier, code 5, in a team while the church, code 4, stays in none; that
    // difference decides which legal person can be expanded.
    t->db.Execute("INSERT INTO EquipesXParticipantes VALUES (10, 5, NULL)");
    // Drops whatever the set-up reported, so that guards() can demand an empty log.
    messages.clear();
    // The test object is shared by all test functions, so an age setting changed by one must be
    // put back before the next.
    settings = TMainSettings();
    state = std::make_unique<RecordStateProtocol>(messages);
    expansao = std::make_unique<CriaNosTreeViews>(*state, t->db);
    lista = std::make_unique<HomeListModel>(messages);
    // The double asterisk first opens the unique_ptr and then uses TestSession's own operator to
    // reach the session.
    nav = std::make_unique<U_ChangeNode>(*state, *expansao, **sessao, pages, *lista, &clock);
    pessoas = std::make_unique<PeopleTree>(*expansao, *nav, *state, **sessao, settings, &clock);
    // The builders are registered before the page is opened and before any test expands the root.
    pessoas->Registra();
    nav->MudouPagina(2);
}

// Filter 0 leaves out Bruno, whose bond is V, and Carlos, who has died. Davi stays, with a
// question mark because he has no birth date.
void tst_PeopleTree::membersList()
{
    nav->FiltragemParticipantes = 0;
    tree().Expand(raiz());
    // Living, active members of either type, without a bond name.
    QCOMPARE(legendas(raiz()), (QStringList{"Ana (35) []", "Davi (?) []"}));
    auto *ana = static_cast<TParticipante *>(raiz()->Item(0)->Data());
    QCOMPARE(ana->Codigo(), 1);
    QCOMPARE(ana->Nome(), QStringLiteral("Ana"));
    QCOMPARE(ana->Sexo(), QStringLiteral("F"));
    QCOMPARE(ana->TipoPessoa(), QStringLiteral("F"));
    QCOMPARE(raiz()->Item(0)->ImageIndex(), 89);
    QVERIFY(raiz()->Item(0)->HasChildren());
}

void tst_PeopleTree::everybodyWithBondsAndImages()
{
    nav->FiltragemParticipantes = 2;
    // A marker text: listing everybody must empty this field, while the cleared list must leave it
    // untouched.
    pessoas->SQLFiltraPessoasAnterior = "anterior";
    tree().Expand(raiz());
    // Carlos, born 1940-02-02, shows 85: his age runs to the clock's day, not to his death in
    // 2020, when he was 79. The church shows its age but no bond, and the supplier shows neither,
    // although it has a founding date.
    QCOMPARE(legendas(raiz()), (QStringList{"Ana (35) [Membro]", "Bruno (?) [Visitante]",
                                            "Carlos (85) [Membro]", "Davi (?) [Membro]",
                                            "Igreja Central (75)", "Papelaria Luz"}));
    QCOMPARE(raiz()->Item(2)->ImageIndex(), 94);  // deceased
    QCOMPARE(raiz()->Item(4)->ImageIndex(), 53);
    QVERIFY(!raiz()->Item(4)->HasChildren());     // a church in no team
    QVERIFY(raiz()->Item(5)->HasChildren());      // a supplier in a team
    QVERIFY(pessoas->SQLFiltraPessoasAnterior.isEmpty());

    settings.SetIdadeNoCadastro(false);
    // The setting is read when the list is made, so the root is closed and opened again to rebuild
    // the captions. Six children, not twelve, show that the old nodes were replaced.
    tree().Collapse(raiz());
    tree().Expand(raiz());
    QCOMPARE(raiz()->Item(0)->Text(), QStringLiteral("Ana [Membro]"));
    QCOMPARE(raiz()->Item(4)->Text(), QStringLiteral("Igreja Central"));
    QCOMPARE(raiz()->Count(), 6);
}

void tst_PeopleTree::clearedListLeavesRootEmpty()
{
    nav->FiltragemParticipantes = 4;
    pessoas->SQLFiltraPessoasAnterior = "anterior";
    tree().Expand(raiz());
    QCOMPARE(raiz()->Count(), 0);
    // With nothing to list, the root loses its expand button too.
    QVERIFY(!raiz()->HasChildren());
    QCOMPARE(pessoas->SQLFiltraPessoasAnterior, QStringLiteral("anterior"));
}

void tst_PeopleTree::filteredListWithAgeBand()
{
    nav->FiltragemParticipantes = 3;
    // The band is 30 to 40. Ana, 35, falls inside it; Davi has no age to compare and drops out.
    nav->FiltroPessoas.FiltraFaixaFiltro = true;
    nav->FiltroPessoas.IdadeInicialFiltro = 30;
    nav->FiltroPessoas.IdadeFinalFiltro = 40;
    tree().Expand(raiz());
    // The default statement: living physical members; the band keeps Ana only.
    QCOMPARE(legendas(raiz()), QStringList{"Ana (35) [Membro]"});
    QVERIFY(raiz()->Expanded());
    // The flag must be down again once the list is built.
    QVERIFY(!expansao->CriandoNosParticipantes);
}

void tst_PeopleTree::guards()
{
    nav->FiltragemParticipantes = 2;
    state->SetIncluindoPessoa(true);
    tree().Expand(raiz());
    QCOMPARE(raiz()->Count(), 0);
    // The flag is lowered before the permission is revoked, so the second refusal can only come
    // from the missing permission. Both refusals are silent.
    state->SetIncluindoPessoa(false);
    sessao->permissoes->Revoga("Pessoas - Consultar");
    tree().Expand(raiz());
    QCOMPARE(raiz()->Count(), 0);
    QVERIFY(messages.entries().isEmpty());
}

void tst_PeopleTree::noExpandButtonInSongTrees()
{
    // Three rows for file 7, yet one node: Bruno's row is marked 'E' instead of 'P', and code 4 is
    // a legal person.
    t->db.Execute("INSERT INTO ArquivosXUsuarios VALUES (7, 1, 'P'), (7, 2, 'E'), (7, 4, 'P')");
    nav->MudouPagina(5);
    NavTreeModel &musicas = nav->Arvore(TreeId::tvMusicas);
    // The group node is made by hand and filled by a direct call, without going through expansion.
    NavTreeNode *grupo = CriaNosTreeViews::CriaNoColetivo(musicas, ntPessoas, "Pessoas", musicas.FirstNode(), 45, 45, true);
    pessoas->CriaNosParticipantes(musicas, grupo, PeopleTree::Filtro::Arquivo, 7);
    QCOMPARE(legendas(grupo), QStringList{"Ana (35) [Membro]"});
    // The same Ana can be expanded in the people tree; under a song she is a leaf.
    QVERIFY(!grupo->Item(0)->HasChildren());
}

// An icon can be asked for by bond code or by bond name: "A" and "Associação" both give 99. A bond
// outside the table gives 0.
void tst_PeopleTree::legalPersonIcons_data()
{
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<int>("imagem");
    QTest::newRow("code A") << "A" << 99;
    QTest::newRow("name Associação") << "Associação" << 99;
    QTest::newRow("mission") << "W" << 104;
    QTest::newRow("name Órgão Auxiliar") << "Órgão Auxiliar" << 101;
    QTest::newRow("other") << "Q" << 0;
}

void tst_PeopleTree::legalPersonIcons()
{
    QFETCH(QString, vinculo);
    QFETCH(int, imagem);
    QCOMPARE(PersonIcons::RetornaIconePessoaJuridica(vinculo), imagem);
}

// The caption of one person in the list of everybody, by the age setting;
// made when first shown, it reads as the list made it then.
void tst_PeopleTree::captions_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("vinculo");
    // Dates travel as QVariant so that a row can pass a null one, which stands for no date.
    QTest::addColumn<QVariant>("nascimento");
    QTest::addColumn<QVariant>("falecimento");
    QTest::addColumn<bool>("comIdade");
    QTest::addColumn<QString>("legenda");
    const QVariant sem;
    const QVariant nasceu("1990-01-16 00:00:00");  // 35 on the clock's day
    QTest::newRow("accents") << "Élida Conceição" << "F" << "C" << nasceu << sem << true
                             << "Élida Conceição (35) [Congregado]";
    // A birthday counts from its own day: 2000-01-15 to 2026-01-15 gives 26, not 25.
    QTest::newRow("birthday today") << "Íris" << "F" << "V" << QVariant("2000-01-15 00:00:00") << sem << true
                                    << "Íris (26) [Visitante]";
    QTest::newRow("no birth date") << "Bruno" << "F" << "M" << sem << sem << true << "Bruno (?) [Membro]";
    QTest::newRow("deceased") << "Carlos" << "F" << "M" << QVariant("1940-02-02 00:00:00")
                              << QVariant("2020-01-01 00:00:00") << true << "Carlos (85) [Membro]";
    // A bond code without a name still leaves its brackets, empty, on a physical person; legal
    // persons get no brackets at all.
    QTest::newRow("bond without a name") << "Davi" << "F" << "Q" << nasceu << sem << true << "Davi (35) []";
    QTest::newRow("without ages") << "Élida" << "F" << "M" << nasceu << sem << false << "Élida [Membro]";
    QTest::newRow("legal person with age") << "Igreja São João" << "J" << "I" << nasceu << sem << true
                                           << "Igreja São João (35)";
    QTest::newRow("legal person, no founding date") << "Missão Ágape" << "J" << "W" << sem << sem << true
                                                    << "Missão Ágape (?)";
    // A supplier shows no age even with a date known and ages switched on.
    QTest::newRow("supplier") << "Papelaria Luz" << "J" << "R" << nasceu << sem << true << "Papelaria Luz";
    QTest::newRow("legal person without ages") << "Igreja Central" << "J" << "I" << nasceu << sem << false
                                               << "Igreja Central";
}

void tst_PeopleTree::captions()
{
    QFETCH(QString, nome);
    QFETCH(QString, tipo);
    QFETCH(QString, vinculo);
    QFETCH(QVariant, nascimento);
    QFETCH(QVariant, falecimento);
    QFETCH(bool, comIdade);
    QFETCH(QString, legenda);
    // Clears the six persons of init(), so the list holds exactly the one under test.
    t->db.Execute("DELETE FROM Participantes");
    PeopleFixture::Adiciona(t->db, PeopleFixture::Pessoa{1, nome, tipo, "F", vinculo, nascimento, falecimento, "S"});
    settings.SetIdadeNoCadastro(comIdade);
    nav->FiltragemParticipantes = 2;
    tree().Expand(raiz());
    settings.SetIdadeNoCadastro(!comIdade);  // a change after the list was made does not reach it
    QCOMPARE(legendas(raiz()), QStringList{legenda});
    // Age and bond belong to the caption; the node's data keeps the bare name.
    QCOMPARE(raiz()->Item(0)->Data()->Nome(), nome);
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_PeopleTree)
#include "tst_PeopleTree.moc"
