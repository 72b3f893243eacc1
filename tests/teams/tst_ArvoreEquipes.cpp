/*
 * Checks what expanding a node puts under it in three trees: the organisation chart, the suppliers
 * and the affiliates network. Each test fills the fixture's tables, builds an Arvores over them,
 * adds a root node by hand and opens nodes level by level, comparing captions. The trees share one
 * protocol, whose flags decide whether people are shown, and the fixture's permissions decide what
 * may be seen. Flags, permissions and rows are also changed between expansions, since each
 * expansion has to read the current state again.
 */
#include "support/EquipesFixture.h"

#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "teams/ArvoreEquipes.h"

#include <QTest>

using namespace NodeKind;

namespace {

// The trees of a fixture with the builders installed, as the main window
// expands them.
struct Arvores
{
    // Registers the builders once in the shared registry and then installs the protocol on each
    // tree. The trees differ only in their TreeId, so a root must be added to the tree whose
    // children the test expects.
    explicit Arvores(EquipesFixture &f)
        : estado(f.messages()), protocolo(estado, f.db()),
          arvore(f.db(), f.sessao().Permissoes(), f.settings, protocolo)
    {
        arvore.Registra(protocolo.Registry());
        for (NavTreeModel *t : {&equipes, &fornecedores, &rede})
            protocolo.Instala(*t);
    }

    // Adds a root team by hand, as nothing above it could be expanded to produce it. The children
    // are found from codigo: the church's own code, or one of the fixed negative codes the tests
    // pass for the other roots.
    NavTreeNode *raiz(NavTreeModel &tree, const QString &nome, int codigo, int imagem = 53)
    {
        return tree.Add(nullptr, {nome,
                                  std::make_unique<TEquipe>(ntEquipe, nome, QString(), QStringLiteral("O"),
                                                            QStringLiteral("N"), QStringLiteral("N"), codigo, 0, 0),
                                  imagem, imagem, true});
    }

    // Expands the node and gives the captions of its children.
    QStringList abre(NavTreeModel &tree, NavTreeNode *node)
    {
        // A second call on the same node builds its children anew, so look child nodes up again
        // afterwards instead of keeping earlier pointers.
        protocolo.Expanding(tree, node);
        QStringList captions;
        for (int i = 0; i < node->Count(); ++i)
            captions << node->Item(i)->Text();
        return captions;
    }

    // Finds a direct child by its exact caption, including any function or count in it, and gives
    // nullptr when there is none. It doesn't expand, so the parent must have been opened with abre
    // first.
    static NavTreeNode *filho(NavTreeNode *node, const QString &caption)
    {
        for (int i = 0; i < node->Count(); ++i)
            if (node->Item(i)->Text() == caption)
                return node->Item(i);
        return nullptr;
    }

    // The declaration order is the construction order: protocolo takes estado, and arvore takes
    // protocolo.
    RecordStateProtocol estado;
    CriaNosTreeViews protocolo;
    ArvoreEquipes arvore;
    NavTreeModel equipes{TreeId::tvEquipes};
    NavTreeModel fornecedores{TreeId::tvFornecedores};
    NavTreeModel rede{TreeId::tvRede};
};

} // namespace

// The organisation chart, the suppliers tree and the affiliates network as
// expanding their nodes builds them.
class tst_ArvoreEquipes : public QObject
{
    Q_OBJECT

private slots:
    void teamsNestAndListPeople();
    void classGroupsAndCells_data();
    void classGroupsAndCells();
    void chartWithoutPeople();
    void suppliers_data();
    void suppliers();
    void network_data();
    void network();
};

void tst_ArvoreEquipes::teamsNestAndListPeople()
{
    EquipesFixture f;
    // With this setting off, the captions of people are just the name and function, which keeps
    // the expected strings fixed.
    f.settings.SetIdadeNasEquipes(false);
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja, QStringLiteral("N"));
    f.addEquipe(QStringLiteral("Diaconia"), f.igreja);
    // The last argument 'N' makes the team inactive; it must be missing from the root's children
    // below.
    f.addEquipe(QStringLiteral("Extinta"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    const int banda = f.addEquipe(QStringLiteral("Banda"), louvor);
    f.addEquipe(QStringLiteral("Coro antigo"), banda, QStringLiteral("L"), QStringLiteral("N"));
    const int ana = f.addPessoa(QStringLiteral("Ana")), bia = f.addPessoa(QStringLiteral("Bia"));
    // Rows go in out of order on purpose of the check: Bia before Ana and Vocal before Líder. The
    // sorted captions expected below can't come from insertion order.
    f.addMembro(louvor, bia);
    f.addMembro(louvor, ana, f.addFuncao(QStringLiteral("Vocal")));
    f.addMembro(louvor, ana, f.addFuncao(QStringLiteral("Líder")));
    // Bia also belongs to the church itself, so the root would have a person to list if it listed
    // people.
    f.addMembro(f.igreja, bia);

    Arvores a(f);
    NavTreeNode *igreja = a.raiz(a.equipes, QStringLiteral("Igreja Central"), f.igreja);
    // The root lists its active sub-teams and never its people.
    QCOMPARE(a.abre(a.equipes, igreja), (QStringList{"Diaconia", "Louvor"}));
    // Diaconia has neither sub-teams nor members, hence no expand button.
    QVERIFY(!a.filho(igreja, "Diaconia")->HasChildren());
    NavTreeNode *nLouvor = a.filho(igreja, "Louvor");
    QVERIFY(nLouvor->HasChildren());
    // Sub-teams first, then each person once per function.
    QCOMPARE(a.abre(a.equipes, nLouvor), (QStringList{"Banda", "Ana / Líder", "Ana / Vocal", "Bia"}));
    // An inactive sub-team still gives the expand button, and shows nothing.
    NavTreeNode *nBanda = a.filho(nLouvor, "Banda");
    QVERIFY(nBanda->HasChildren());
    QCOMPARE(a.abre(a.equipes, nBanda), QStringList());
    // The button was offered for the inactive Coro antigo; once expanding finds nothing to show,
    // it is taken away.
    QVERIFY(!nBanda->HasChildren());

    // Nothing is built without the permission to see teams.
    f.principal->permissoes->SetTodas(false);
    NavTreeNode *outras = a.raiz(a.equipes, QStringLiteral("Outras Equipes"), -9998, 46);
    f.addEquipe(QStringLiteral("Visitantes"), -9998);
    // The team exists but stays hidden. The same node shows it after the permission is granted, so
    // permission is checked at each expansion and not kept from the start.
    QCOMPARE(a.abre(a.equipes, outras), QStringList());
    f.principal->permissoes->Concede(QStringLiteral("Equipes - Consultar"));
    QCOMPARE(a.abre(a.equipes, outras), QStringList{"Visitantes"});
}

void tst_ArvoreEquipes::classGroupsAndCells_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QStringList>("grupos");
    QTest::addColumn<QStringList>("visitantes");

    // Caio left by the exit type (off the count and the list), Davi by the end of
    // activity (counted, not listed), Eva visits, Bia is a member.
    QTest::newRow("class group") << "U"
                                 << QStringList{"Liderança (1)", "Alunos Matriculados (1)", "Visitantes (2)"}
                                 << QStringList{"Eva"};
    // The same history rows mean nothing to a cell, which has other exit codes, so Caio, Davi and
    // Eva are all counted and listed.
    QTest::newRow("cell") << "C"
                          << QStringList{"Liderança (1)", "Membros do pequeno grupo (1)", "Visitantes (3)"}
                          << QStringList{"Caio", "Davi", "Eva"};
}

void tst_ArvoreEquipes::classGroupsAndCells()
{
    QFETCH(QString, tipo);
    EquipesFixture f;
    f.settings.SetIdadeNasEquipes(false);
    // Training uses 31 and 32, cells 41 and 42. The history rows below carry only 31 and 32, so
    // they affect the class group and not the cell.
    f.settings.SetCodTipoHistoricoSaidaDeTreinamento(31);
    f.settings.SetCodTipoHistoricoFimDeAtividadeEmTreinamento(32);
    f.settings.SetCodTipoHistoricoSaidaDeCelula(41);
    f.settings.SetCodTipoHistoricoFimDeAtividadeEmCelula(42);
    const int turma = f.addEquipe(QStringLiteral("Turma Fé"), f.igreja, tipo);
    const int ana = f.addPessoa(QStringLiteral("Ana")), bia = f.addPessoa(QStringLiteral("Bia"));
    const int caio = f.addPessoa(QStringLiteral("Caio")), davi = f.addPessoa(QStringLiteral("Davi"));
    const int eva = f.addPessoa(QStringLiteral("Eva"));
    // Ana has a function and falls under Liderança; Bia has none and falls under the enrolled
    // group.
    f.addMembro(turma, ana, f.addFuncao(QStringLiteral("Professor")));
    f.addMembro(turma, bia);
    int dia = 1;
    // dia++ gives each attendance its own date, 1 to 5 February. Eva attends on the 4th and the
    // 5th but must count as one visitor.
    for (int p : {bia, caio, davi, eva, eva})
        f.exec(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente) VALUES (:t, :d, :p, 'S')"),
               {{QStringLiteral("t"), turma}, {QStringLiteral("d"), QDate(2026, 2, dia++)}, {QStringLiteral("p"), p}});
    // These rows name the class only by the text in Complemento, so it must equal the team's name
    // exactly.
    f.exec(QStringLiteral("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Complemento) VALUES (:c, 31, 'Turma Fé'), (:d, 32, 'Turma Fé')"),
           {{QStringLiteral("c"), caio}, {QStringLiteral("d"), davi}});

    Arvores a(f);
    NavTreeNode *igreja = a.raiz(a.equipes, QStringLiteral("Igreja Central"), f.igreja);
    a.abre(a.equipes, igreja);
    NavTreeNode *nTurma = a.filho(igreja, "Turma Fé");
    QVERIFY(nTurma->HasChildren());
    // The groups come in a fixed order, which the three checks by index below rely on: leaders,
    // enrolled, visitors.
    QTEST(a.abre(a.equipes, nTurma), "grupos");
    QCOMPARE(a.abre(a.equipes, nTurma->Item(0)), QStringList{"Ana / Professor"});
    QCOMPARE(a.abre(a.equipes, nTurma->Item(1)), QStringList{"Bia"});
    QTEST(a.abre(a.equipes, nTurma->Item(2)), "visitantes");
    // The groups are counted again at every expansion.
    f.addMembro(turma, eva);
    // Eva is now enrolled, so the second group goes from 1 to 2. Only the ending is compared,
    // because the group's label differs between the two data rows.
    QCOMPARE(a.abre(a.equipes, nTurma).at(1).endsWith(QStringLiteral("(2)")), true);
}

void tst_ArvoreEquipes::chartWithoutPeople()
{
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    f.addEquipe(QStringLiteral("Subturma"), turma);
    f.addMembro(turma, f.addPessoa(QStringLiteral("Ana")));
    Arvores a(f);
    // Set before the first expansion. For a type U team it removes the groups of people as well as
    // the names, so only the sub-team is left.
    a.protocolo.OrganogramaSemPessoas = true;
    NavTreeNode *igreja = a.raiz(a.equipes, QStringLiteral("Igreja Central"), f.igreja);
    a.abre(a.equipes, igreja);
    QCOMPARE(a.abre(a.equipes, a.filho(igreja, "Turma")), QStringList{"Subturma"});
}

void tst_ArvoreEquipes::suppliers_data()
{
    QTest::addColumn<bool>("consulta");
    QTest::addColumn<QStringList>("filhos");

    // The permission governs the people in a category, not the categories: Papelarias shows in
    // both rows, the supplier only in the first.
    QTest::newRow("with the permission") << true << QStringList{"Papelarias", "Gráfica Sul / Fornecedor"};
    QTest::newRow("without it") << false << QStringList{"Papelarias"};
}

void tst_ArvoreEquipes::suppliers()
{
    EquipesFixture f;
    // Hung under -9997, the code given to the suppliers root below, so that expanding the root
    // finds it.
    const int grafica = f.addEquipe(QStringLiteral("Gráficas"), -9997, QStringLiteral("F"));
    f.addEquipe(QStringLiteral("Papelarias"), grafica, QStringLiteral("F"));
    f.addMembro(grafica, f.addPessoa(QStringLiteral("Gráfica Sul")), f.addFuncao(QStringLiteral("Fornecedor")));
    // Everything is withdrawn first, so the permission granted next is the only one that can
    // explain the difference.
    f.principal->permissoes->SetTodas(false);
    QFETCH(bool, consulta);
    if (consulta)
        f.principal->permissoes->Concede(QStringLiteral("Fornecedores - Consultar"));
    Arvores a(f);
    NavTreeNode *raiz = a.raiz(a.fornecedores, QStringLiteral("Fornecedores"), -9997, 56);
    QCOMPARE(a.abre(a.fornecedores, raiz), QStringList{"Gráficas"});
    // A category has its own image, 55, and doesn't inherit the root's 56.
    QCOMPARE(raiz->Item(0)->ImageIndex(), 55);
    QTEST(a.abre(a.fornecedores, raiz->Item(0)), "filhos");
}

void tst_ArvoreEquipes::network_data()
{
    QTest::addColumn<bool>("comPessoas");
    QTest::addColumn<QStringList>("filhos");
    QTest::addColumn<bool>("abreEscola");

    // The school has nothing below it but Ana. It therefore has an expand button when people are
    // shown and none when they aren't.
    QTest::newRow("with people") << true << QStringList{"Ana / Diretora", "Congregação Norte", "Escola Bíblica"} << true;
    QTest::newRow("organisations only") << false << QStringList{"Congregação Norte", "Escola Bíblica"} << false;
}

void tst_ArvoreEquipes::network()
{
    QFETCH(bool, comPessoas);
    EquipesFixture f;
    const int norte = f.addPessoa(QStringLiteral("Congregação Norte")), escola = f.addPessoa(QStringLiteral("Escola Bíblica"));
    const int sede = f.addPessoa(QStringLiteral("Sede"));
    f.exec(QStringLiteral("UPDATE Participantes SET TipoPessoa = 'J' WHERE Codigo IN (:a, :b, :c)"),
           {{QStringLiteral("a"), norte}, {QStringLiteral("b"), escola}, {QStringLiteral("c"), sede}});
    // Sede and the congregation are also linked with type 3. The congregation is still expected
    // once, so only links of type 12 form the network.
    f.exec(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES "
                          "(:s, :n, 12), (:s, :e, 12), (:s, :n, 3)"),
           {{QStringLiteral("s"), sede}, {QStringLiteral("n"), norte}, {QStringLiteral("e"), escola}});
    const int ana = f.addPessoa(QStringLiteral("Ana"));
    // Ana holds the same function in Sede and in the school, so the flag can be seen at work on
    // the root's children and on the school's expand button.
    f.exec(QStringLiteral("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante, CodFuncao) VALUES (:s, :a, :f), (:e, :a, :f)"),
           {{QStringLiteral("s"), sede}, {QStringLiteral("e"), escola}, {QStringLiteral("a"), ana},
            {QStringLiteral("f"), f.addFuncao(QStringLiteral("Diretora"))}});
    Arvores a(f);
    // The flag is read while nodes are built, so it has to be set before the root is expanded.
    a.protocolo.RedeComPessoas = comPessoas;
    NavTreeNode *raiz = a.rede.Add(nullptr, {QStringLiteral("Sede"),
                                             std::make_unique<TParticipante>(ntParticipante, QStringLiteral("Sede"),
                                                                             QStringLiteral("M"), QStringLiteral("J"), sede),
                                             93, 93, true});
    QTEST(a.abre(a.rede, raiz), "filhos");
    QTEST(a.filho(raiz, "Escola Bíblica")->HasChildren(), "abreEscola");
    // The congregation has neither people nor affiliates, so it has no button in either row.
    QVERIFY(!a.filho(raiz, "Congregação Norte")->HasChildren());
    // Rebuilt at every expansion.
    f.exec(QStringLiteral("DELETE FROM Relacionamentos WHERE CodDestino = :e"), {{QStringLiteral("e"), escola}});
    QVERIFY(!a.abre(a.rede, raiz).contains(QStringLiteral("Escola Bíblica")));
}

// Provides the test's main function; the moc file is included after it because the test class is
// declared in this .cpp.
QTEST_MAIN(tst_ArvoreEquipes)
#include "tst_ArvoreEquipes.moc"
