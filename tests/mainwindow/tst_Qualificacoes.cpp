/*
 * Checks the qualification tree and the linking and unlinking of records below a tree node,
 * against a small database with known rows. init() wires the services anew before each test, from
 * the database up to EntidadesFilhas, and enters the tree page. The tree tests expand nodes from
 * the root down and compare captions, while the link tests hang hand-made nodes in the same tree
 * and then look at rows, nodes and messages. The candidate chooser is a lambda that logs its call
 * in titulos and returns escolha, so a test sets escolha before it asks for a link.
 */
#include "BancoDeTeste.h"

#include "core/db/JetRecordset.h"
#include "core/services/ClockService.h"
#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/nodes/TTema.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/qualifications/ArvoreQualificacoes.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QTest>

using namespace NodeKind;

namespace {

// Stands in for the window's pages: page changes are swallowed and the current page is an empty
// name, so U_ChangeNode can run without widgets.
class NullPages : public MainPages
{
public:
    void MostraPagina(const QString &) override {}
    QString PaginaAtual() const override { return {}; }
    void MostraPaginaArvore(int) override {}
    void SetTituloVisao(const QString &) override {}
};

// The rows are picked so that full and empty groups both occur. Function 1 has one person and one
// resource, function 2 has neither, and resource 8 is linked to nothing, which leaves it free for
// the link test.
class Banco : public BancoDeTeste
{
public:
    Banco()
    {
        Cria({"Participantes", "Funcoes", "ParticipanteXFuncoes", "FuncoesXTiposRecurso", "TiposRecursoTecnico",
              "EquipesXParticipantes", "Musicas", "MusicasXTemas", "TemaXPalavraChave"},
             [](JetConnection &db) {
                 // The bond 'M' comes back as "[Membro]" in the caption "Ana (?) [Membro]".
                 db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo) VALUES (1, 'Ana', 'F', 'M')");
                 // TipoFuncao decides the group a function falls under: 3 and 2 both land in
                 // "Funções Exercidas", 23 in "Línguas", and the 25 inserted by a later test in
                 // "Hobbies".
                 db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (1, 'Regente', 3)");
                 db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (2, 'Alto', 2)");
                 db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (3, 'Inglês', 23)");
                 db.Execute("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (1, 1)");
                 db.Execute("INSERT INTO TiposRecursoTecnico (Codigo, Nome) VALUES (7, 'Estante')");
                 db.Execute("INSERT INTO TiposRecursoTecnico (Codigo, Nome) VALUES (8, 'Microfone')");
                 // The pair (1, 7) exists from the start, so linking resource 7 to function 1
                 // again must be refused as a duplicate.
                 db.Execute("INSERT INTO FuncoesXTiposRecurso (CodFuncao, CodTipoRecurso) VALUES (1, 7)");
                 // Song 4 has no row in MusicasXTemas, so its first link to a theme goes through
                 // and the second is the duplicate.
                 db.Execute("INSERT INTO Musicas (Codigo, Nome, Importada) VALUES (4, 'Castelo Forte', 'S')");
             });
    }
};

// Captions of the direct children in tree order, with "+" after a child that reports children. A
// node not yet expanded can carry the "+" too, so one list comparison checks order, captions and
// expand buttons: "Alto+" has children to open, "Pessoas" has none.
QStringList legendas(const NavTreeNode *node)
{
    QStringList l;
    for (int i = 0; i < node->Count(); ++i)
        l << node->Item(i)->Text() + (node->Item(i)->HasChildren() ? "+" : "");
    return l;
}

// Finds a direct child by its exact caption, without the "+" that legendas() adds, and gives null
// when there is none. Children exist only after the parent was built, so expand the parent before
// looking.
NavTreeNode *filho(const NavTreeNode *node, const QString &legenda)
{
    for (int i = 0; i < node->Count(); ++i)
        if (node->Item(i)->Text() == legenda)
            return node->Item(i);
    return nullptr;
}

} // namespace

// The qualifications tree, and linking and unlinking records under a node.
class tst_Qualificacoes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void groupsItemsPeopleAndNeeds();
    void peopleListedOnlyWithPermission();
    void linkResourceTypeUnderAFunction();
    void linkSongUnderATheme();
    void removalQuestions_data();
    void removalQuestions();
    void removeLink();

private:
    // The one tree all tests here work on. The theme and person nodes of the link and question
    // tests are added to it as well, since those operations look at the nodes and not at which
    // tree holds them.
    NavTreeModel &tree() { return nav->Arvore(TreeId::tvFuncoes); }
    EntidadesFilhas::Inclusao inclusaoDeRecurso(int funcao) const;

    // Declared in order of dependency. Members are destroyed in reverse, so filhas and arvore go
    // before the nav, state and database they were given.
    std::unique_ptr<Banco> b;
    FixedClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
    TMainSettings settings;
    NullPages pages;
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<CriaNosTreeViews> expansao;
    std::unique_ptr<HomeListModel> lista;
    std::unique_ptr<U_ChangeNode> nav;
    std::unique_ptr<PeopleTree> pessoas;
    std::unique_ptr<ArvoreQualificacoes> arvore;
    // What the chooser answers: whether a record was chosen, its key and its name. The empty value
    // counts as a cancelled choice.
    EntidadesFilhas::Escolha escolha;
    // One entry for each time the chooser was called, in the form built in init().
    QStringList titulos;
    std::unique_ptr<EntidadesFilhas> filhas;
};

// Qt Test calls this before each test function and before each data row, on the same test object,
// so whatever a test may have changed is built or cleared again here.
void tst_Qualificacoes::init()
{
    b = std::make_unique<Banco>();
    state = std::make_unique<RecordStateProtocol>(b->messages());
    expansao = std::make_unique<CriaNosTreeViews>(*state, b->db());
    lista = std::make_unique<HomeListModel>(b->messages());
    nav = std::make_unique<U_ChangeNode>(*state, *expansao, b->sessao(), pages, *lista, &clock);
    pessoas = std::make_unique<PeopleTree>(*expansao, *nav, *state, b->sessao(), settings, &clock);
    arvore = std::make_unique<ArvoreQualificacoes>(*expansao, b->sessao(), pessoas.get());
    // The builders are registered before the page change, so that they are in place when the tree
    // is first entered.
    arvore->Registra();
    nav->MudouPagina(1);
    escolha = {};
    titulos.clear();
    filhas = std::make_unique<EntidadesFilhas>(
        b->sessao(), *state,
        [this](const JetRecordset &candidatos, const QString &, const QString &campoNome, const QString &titulo) {
            // Packs three facts into one string: title, number of candidates and name field. With
            // two resource types this gives " Tipos de Recurso Material 2Nome".
            titulos << titulo + QString::number(candidatos.RecordCount()) + campoNome;
            return escolha;
        });
}

// Walks the whole tree from the root: groups, functions, the groups below a function, and the
// records in them. Each level has to be expanded before the next can be looked up.
void tst_Qualificacoes::groupsItemsPeopleAndNeeds()
{
    NavTreeNode *raiz = tree().FirstNode();
    QVERIFY(raiz);
    tree().Expand(raiz);
    // The collapse makes the second Expand a real expansion. Had it built the children again on
    // top of the old ones, the ten captions below would appear twice.
    tree().Collapse(raiz);
    tree().Expand(raiz);
    // Twice expanded, built once; a group without items has no expand button.
    QCOMPARE(legendas(raiz), (QStringList{"Competências", "Deseja Atuar em", "Dons Espirituais", "Esportes", "Formação",
                                          "Funções Exercidas+", "Hobbies", "Línguas+", "Passatempos", "Profissões"}));
    NavTreeNode *exercidas = filho(raiz, "Funções Exercidas");
    QCOMPARE(exercidas->ImageIndex(), 81);
    tree().Expand(exercidas);
    // Ordered by name, not by code: Alto is function 2 and Regente function 1.
    QCOMPARE(legendas(exercidas), (QStringList{"Alto+", "Regente+"}));
    NavTreeNode *regente = filho(exercidas, "Regente");
    tree().Expand(regente);
    QCOMPARE(legendas(regente), (QStringList{"Pessoas+", "Necessidades Materiais+"}));
    NavTreeNode *alto = filho(exercidas, "Alto");
    tree().Expand(alto);
    // Alto had a "+" in its parent although no row points to it, because its two groups are its
    // children. The groups themselves are empty and so show no "+".
    QCOMPARE(legendas(alto), (QStringList{"Pessoas", "Necessidades Materiais"}));
    tree().Expand(filho(regente, "Pessoas"));
    QCOMPARE(legendas(filho(regente, "Pessoas")), QStringList{"Ana (?) [Membro]"});
    tree().Expand(filho(regente, "Necessidades Materiais"));
    QCOMPARE(legendas(filho(regente, "Necessidades Materiais")), QStringList{"Estante"});
    // QCOMPARE wants the same type on both sides, hence the cast of the enumerator to the quint8
    // that Kind() returns.
    QCOMPARE(filho(regente, "Necessidades Materiais")->Item(0)->Kind(), quint8(ntTipoRecursoTecnico));
    // Only the functions exercised need material resources.
    NavTreeNode *linguas = filho(raiz, "Línguas");
    tree().Expand(linguas);
    NavTreeNode *ingles = filho(linguas, "Inglês");
    tree().Expand(ingles);
    QCOMPARE(legendas(ingles), QStringList{"Pessoas"});
    // Every picture the tree asks for is drawn.
    const IconRegistry icones;
    for (NavTreeNode *no : {exercidas, regente, filho(regente, "Pessoas"), filho(regente, "Necessidades Materiais"),
                            filho(regente, "Necessidades Materiais")->Item(0), linguas, ingles})
        QVERIFY2(!icones.Icone(no->ImageIndex()).isNull(), qPrintable(no->Text()));
    // A hobby gets its group an expand button.
    b->exec("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (9, 'Xadrez', 25)");
    // A node that was built once is not built again on expansion, so the children are removed
    // first to make the new row visible. The node pointers taken above are dead from here on; raiz
    // itself stays valid.
    tree().DeleteChildren(raiz);
    tree().Collapse(raiz);
    tree().Expand(raiz);
    QVERIFY(filho(raiz, "Hobbies")->HasChildren());
}

// With all permissions off, the "Pessoas" group can still be reached but stays empty, although Ana
// is linked to the function. The change lives in this test's Banco, which init() replaces for the
// next one.
void tst_Qualificacoes::peopleListedOnlyWithPermission()
{
    b->principal->permissoes->SetTodas(false);
    NavTreeNode *raiz = tree().FirstNode();
    tree().Expand(raiz);
    NavTreeNode *exercidas = filho(raiz, "Funções Exercidas");
    tree().Expand(exercidas);
    NavTreeNode *regente = filho(exercidas, "Regente");
    tree().Expand(regente);
    tree().Expand(filho(regente, "Pessoas"));
    QCOMPARE(filho(regente, "Pessoas")->Count(), 0);
}

// Describes a link between a resource type and the given function. Ligacao names the link table,
// then the column of the child key, then that of the parent key; the key types are left at their
// defaults. duplicada is the message for a pair that exists already, and sqlCandidatos yields the
// rows offered to the chooser.
EntidadesFilhas::Inclusao tst_Qualificacoes::inclusaoDeRecurso(int funcao) const
{
    EntidadesFilhas::Inclusao i;
    i.ligacao = {"FuncoesXTiposRecurso", "CodTipoRecurso", "CodFuncao"};
    i.chavePai = funcao;
    i.duplicada = "Você escolheu um tipo de recurso material que já foi relacionado à função selecionada!";
    i.sqlCandidatos = "SELECT Codigo, Nome FROM TiposRecursoTecnico ORDER BY Nome";
    i.titulo = " Tipos de Recurso Material ";
    return i;
}

// The chosen record is the one linked, and the link is refused before
// anything is written when it exists already.
void tst_Qualificacoes::linkResourceTypeUnderAFunction()
{
    NavTreeNode *funcao = tree().Add(nullptr, {"Regente", std::make_unique<TFuncao>(ntFuncao, "Regente", 1), 81, 81, true});
    NavTreeNode *grupo = tree().Add(funcao, {"Necessidades Materiais", std::make_unique<TBasicNode>(ntTiposRecursoTecnico, "Necessidades Materiais", kCodigoNenhum), 29, 29, false});
    // IncluiEntidadeFilha receives the tree and no node, so the selection says which group the new
    // link goes under.
    tree().Select(grupo);
    QVERIFY(!filhas->IncluiEntidadeFilha(tree(), inclusaoDeRecurso(1)));  // cancelled
    // Both resource types are counted, including Estante, which function 1 already has: candidates
    // are not filtered, and the duplicate check comes after the choice.
    QCOMPARE(titulos, QStringList{" Tipos de Recurso Material 2Nome"});
    escolha = {true, 7, "Estante"};
    QVERIFY(!filhas->IncluiEntidadeFilha(tree(), inclusaoDeRecurso(1)));
    QCOMPARE(b->messages().lastText(), QStringLiteral("Você escolheu um tipo de recurso material que já foi relacionado à função selecionada!"));
    // Still the single row the database started with, so the refused link wrote nothing.
    QCOMPARE(b->count("SELECT Count(*) FROM FuncoesXTiposRecurso"), 1);
    escolha = {true, 8, "Microfone"};
    QVERIFY(filhas->IncluiEntidadeFilha(tree(), inclusaoDeRecurso(1)));
    QCOMPARE(b->count("SELECT Count(*) FROM FuncoesXTiposRecurso WHERE CodFuncao = 1 AND CodTipoRecurso = 8"), 1);
    // The group was built when the cancelled choice expanded it; the new link joins it.
    QCOMPARE(legendas(grupo), (QStringList{"Estante", "Microfone"}));
    // The new node carries the key that was chosen, which is what a later removal needs to find
    // the row.
    QCOMPARE(grupo->Item(1)->Data()->Codigo(), 8);
    QCOMPARE(grupo->Item(1)->ImageIndex(), 29);
    QVERIFY(grupo->Expanded());
}

// A text parent key (the theme's name, with an apostrophe) and the song node.
void tst_Qualificacoes::linkSongUnderATheme()
{
    NavTreeNode *tema = tree().Add(nullptr, {"Graça d'Ele", std::make_unique<TBasicNode>(ntTema, "Graça d'Ele", kCodigoNenhum), 27, 27, true});
    NavTreeNode *musicas = tree().Add(tema, {"Músicas", std::make_unique<TBasicNode>(ntMusicas, "Músicas", kCodigoNenhum), 19, 19, false});
    tree().Select(musicas);
    EntidadesFilhas::Inclusao i;
    // The key types are given here because they differ: an integer for the song, text for the
    // theme.
    i.ligacao = {"MusicasXTemas", "CodMusica", "Tema", EntidadesFilhas::TipoChave::Inteiro, EntidadesFilhas::TipoChave::Texto};
    // The theme has no code (kCodigoNenhum), so its name is the parent key.
    i.chavePai = tema->Text();
    i.duplicada = "Você escolheu uma música que já foi incluída no tema selecionado!";
    i.sqlCandidatos = "SELECT Codigo, Nome FROM Musicas ORDER BY Nome";
    i.titulo = " Músicas ";
    escolha = {true, 4, "Castelo Forte"};
    QVERIFY(filhas->IncluiEntidadeFilha(tree(), i));
    // The apostrophe would end a quoted SQL literal early; reading back the same text shows that
    // it passed through whole.
    QCOMPARE(b->db().Scalar("SELECT Tema FROM MusicasXTemas WHERE CodMusica = 4").toString(), QStringLiteral("Graça d'Ele"));
    QCOMPARE(musicas->Item(0)->Kind(), quint8(ntMusica));
    QCOMPARE(musicas->Item(0)->ImageIndex(), 18);
    // escolha is unchanged, so this asks for the pair just written.
    QVERIFY(!filhas->IncluiEntidadeFilha(tree(), i));
    QCOMPARE(b->messages().lastText(), i.duplicada);
}

// Each row gives a chain of grandparent G, group P and selected record S. The wording follows the
// node kinds and, below a person, also the group's caption: "Dons Espirituais" and "Deseja Atuar
// em" have the same kinds but different questions.
void tst_Qualificacoes::removalQuestions_data()
{
    QTest::addColumn<int>("kindG");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("kindP");
    QTest::addColumn<QString>("p");
    QTest::addColumn<int>("kindS");
    QTest::addColumn<QString>("pergunta");
    QTest::newRow("resource type of a function") << int(ntFuncao) << "Regente" << int(ntTiposRecursoTecnico) << "Necessidades Materiais" << int(ntTipoRecursoTecnico)
                                                 << "Confirma exclusão do tipo de recurso material \"S\" da função \"Regente\"?";
    QTest::newRow("keyword of a theme") << int(ntTema) << "Fé" << int(ntPalavrasChave) << "Palavras-Chave" << int(ntPalavraChave)
                                        << "Confirma exclusão da palavra-chave \"S\" do tema \"Fé\"?";
    QTest::newRow("spiritual gift of a person") << int(ntParticipante) << "Ana" << int(ntGrupoFuncional) << "Dons Espirituais" << int(ntFuncao)
                                                << "Confirma exclusão do dom espiritual \"S\" de \"Ana\"?";
    QTest::newRow("area of a person") << int(ntParticipante) << "Ana" << int(ntGrupoFuncional) << "Deseja Atuar em" << int(ntFuncao)
                                      << "Confirma exclusão da área de atuação \"S\" de \"Ana\"?";
    // The kinds match the two rows above, but no wording exists for this caption, so an empty
    // question is expected.
    QTest::newRow("sport of a person: no words") << int(ntParticipante) << "Ana" << int(ntGrupoFuncional) << "Esportes" << int(ntFuncao) << "";
    QTest::newRow("song of a theme") << int(ntTema) << "Fé" << int(ntMusicas) << "Músicas" << int(ntMusica)
                                     << "Confirma exclusão da música \"S\" para o tema \"Fé\"?";
    // A reading gets the general wording, which names the record and its group and leaves out the
    // theme "Fé".
    QTest::newRow("reading of a theme") << int(ntTema) << "Fé" << int(ntLeiturasDoTema) << "Leituras" << int(ntLeitura)
                                        << "Confirma exclusão do relacionamento entre \"S\" e \"Leituras\"?";
}

void tst_Qualificacoes::removalQuestions()
{
    QFETCH(int, kindG);
    QFETCH(QString, g);
    QFETCH(int, kindP);
    QFETCH(QString, p);
    QFETCH(int, kindS);
    QFETCH(QString, pergunta);
    // The kinds travel as int in the data table and are narrowed back to the quint8 the node
    // takes.
    NavTreeNode *ng = tree().Add(nullptr, {g, std::make_unique<TBasicNode>(quint8(kindG), g, 1), 0, 0, true});
    NavTreeNode *np = tree().Add(ng, {p, std::make_unique<TBasicNode>(quint8(kindP), p, kCodigoNenhum), 0, 0, true});
    NavTreeNode *ns = tree().Add(np, {"S", std::make_unique<TBasicNode>(quint8(kindS), "S", 2), 0, 0, false});
    // A static function that reads only the node and its ancestors, so neither a database row nor
    // a selection is needed.
    QCOMPARE(EntidadesFilhas::PerguntaDeRemocao(ns), pergunta);
}

// Goes through three outcomes on the same link: refused by the user, failed in the database, and
// done. The order matters, because the first two must leave the row and the node for the third.
void tst_Qualificacoes::removeLink()
{
    NavTreeNode *funcao = tree().Add(nullptr, {"Regente", std::make_unique<TFuncao>(ntFuncao, "Regente", 1), 81, 81, true});
    NavTreeNode *grupo = tree().Add(funcao, {"Necessidades Materiais", std::make_unique<TBasicNode>(ntTiposRecursoTecnico, "Necessidades Materiais", kCodigoNenhum), 29, 29, true});
    NavTreeNode *estante = tree().Add(grupo, {"Estante", std::make_unique<TBasicNode>(ntTipoRecursoTecnico, "Estante", 7), 29, 29, false});
    const EntidadesFilhas::Ligacao ligacao{"FuncoesXTiposRecurso", "CodTipoRecurso", "CodFuncao"};
    tree().Select(estante);
    // Answers are scripted, so each one is queued before the call that asks.
    b->messages().answerDialog(MessageService::mrNo);
    QVERIFY(!filhas->RemoveEntidadeFilha(tree(), ligacao, 7, 1));
    QCOMPARE(b->count("SELECT Count(*) FROM FuncoesXTiposRecurso"), 1);
    // A failing delete is rolled back and told; the node stays.
    b->db().ExecuteSqlite("CREATE TRIGGER falha BEFORE DELETE ON FuncoesXTiposRecurso BEGIN SELECT RAISE(ABORT, 'travado'); END");
    b->messages().answerDialog(MessageService::mrYes);
    QVERIFY(!filhas->RemoveEntidadeFilha(tree(), ligacao, 7, 1));
    QCOMPARE(grupo->Count(), 1);
    // A transaction left open here would also enclose the delete that follows.
    QVERIFY(!b->db().InTransaction());
    b->db().ExecuteSqlite("DROP TRIGGER falha");
    // Set to editing on purpose, so that the last check shows the removal itself putting the
    // status back to browsing.
    state->SetFormStatus(stAlterando);
    b->messages().answerDialog(MessageService::mrYes);
    QVERIFY(filhas->RemoveEntidadeFilha(tree(), ligacao, 7, 1));
    QCOMPARE(b->count("SELECT Count(*) FROM FuncoesXTiposRecurso"), 0);
    QCOMPARE(grupo->Count(), 0);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

// A class with Q_OBJECT defined in a .cpp needs moc's output included at the end of that same
// file.
QTEST_MAIN(tst_Qualificacoes)
#include "tst_Qualificacoes.moc"
