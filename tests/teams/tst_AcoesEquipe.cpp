/*
 * Drives AcoesEquipe against a fixture database and two in-memory navigation trees, without a main
 * window. Organograma plays the window's part: it owns the trees, the edit state and the record
 * module, and answers the calls AcoesEquipe makes to its host. A test fills the database, opens
 * nodes so that their children load, selects one, queues the answers to coming questions and then
 * runs an action. The outcome is read from three sides that have to agree: the tree, the edit
 * state and the stored rows. Answers must be queued before the action that asks, because the
 * action runs to its end in one call.
 */
#include "support/EquipesFixture.h"

#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "teams/AcoesEquipe.h"
#include "teams/ArvoreEquipes.h"

#include "core/richtext/RtfPlainText.h"
#include "core/services/RecordingProcessService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace NodeKind;

namespace {

// The organisation chart and the suppliers tree with the team actions over
// them, as the main window holds them.
struct Organograma : public NavigationHost
{
    // The initialiser list follows the order in which the members are declared, and each object
    // takes references to those built before it. acoes receives *this while the trees and atual
    // are still unconstructed, so its constructor must not call back into the host.
    explicit Organograma(EquipesFixture &f)
        : estado(f.messages()), protocolo(estado, f.db()),
          arvore(f.db(), f.sessao().Permissoes(), f.settings, protocolo), dm(f.sessao(), f.settings),
          acoes(dm, f.sessao(), f.settings, estado, *this, protocolo)
    {
        // The tree's handlers go into the protocol's registry first, then the protocol is attached
        // to both trees, and only then are the roots added, so no node exists before the machinery
        // that serves it.
        arvore.Registra(protocolo.Registry());
        protocolo.Instala(equipes);
        protocolo.Instala(fornecedores);
        igreja = raiz(equipes, QStringLiteral("Igreja Central"), f.igreja);
        // The two negative codes belong to roots other than the church. Tests pass the same
        // numbers as the parent code in addEquipe, so a team added with parent -9998 appears under
        // "Outras Equipes" and one with -9997 under "Fornecedores".
        outras = raiz(equipes, QStringLiteral("Outras Equipes"), -9998);
        raizFornecedores = raiz(fornecedores, QStringLiteral("Fornecedores"), -9997);
    }

    // Adds a top-level node (null parent) whose payload is a TEquipe carrying the given code. The
    // tree owns the node, and the returned pointer is only borrowed.
    static NavTreeNode *raiz(NavTreeModel &tree, const QString &nome, int codigo)
    {
        return tree.Add(nullptr, {nome,
                                  std::make_unique<TEquipe>(ntEquipe, nome, QString(), QStringLiteral("O"),
                                                            QStringLiteral("N"), QStringLiteral("N"), codigo, 0, 0),
                                  53, 53, true});
    }

    // Expands the node through the protocol, as a click on its expander would, and then looks for
    // a direct child by its exact caption. With no caption it returns the node itself, and with an
    // unmatched one nullptr. The expansion is reported for the tree in atual, so atual must
    // already point to the tree that holds the node. Opening the same node again is fine: tests do
    // so and still expect each child once.
    NavTreeNode *abre(NavTreeNode *node, const QString &filho = QString())
    {
        protocolo.Expanding(*atual, node);
        if (filho.isEmpty())
            return node;
        for (int i = 0; i < node->Count(); ++i)
            if (node->Item(i)->Text() == filho)
                return node->Item(i);
        return nullptr;
    }

    // Gives the captions of the direct children in tree order, so comparing the list checks order
    // and duplicates as well as presence. Grandchildren are left out.
    static QStringList filhos(NavTreeNode *node)
    {
        QStringList c;
        for (int i = 0; i < node->Count(); ++i)
            c << node->Item(i)->Text();
        return c;
    }

    // Everything the actions learn about the current tree comes from here, so a test switches
    // trees by assigning atual.
    NavTreeModel *TreeViewAtual() override { return atual; }
    // Page changes are only noted, in the order they arrive; no page is built. The tests read
    // despachos and paginas to see what the window would have shown.
    void ChangeNtbPrincipalPage(quint8 kind) override { despachos << kind; }
    void MostraPagina(const QString &page) override { paginas << page; }
    void AtualizaNoArvore() override {}
    bool PossuiFilhos(const QString &, const QVariantMap &) override { return false; }
    // Access is granted here without condition, so a refusal seen in a test has to come from the
    // permissions of the fixture's principal or from the action's own rules.
    bool PodeAcessarProcesso(const QString &) override { return true; }

    // Keep this declaration order: protocolo uses estado, arvore uses protocolo, and acoes uses
    // dm, estado and protocolo. Reordering would hand out references to objects not yet
    // constructed.
    RecordStateProtocol estado;
    CriaNosTreeViews protocolo;
    ArvoreEquipes arvore;
    TdmEquipes dm;
    AcoesEquipe acoes;
    NavTreeModel equipes{TreeId::tvEquipes};
    NavTreeModel fornecedores{TreeId::tvFornecedores};
    // Starts on the organisation chart; supplier tests must redirect it before they open or select
    // anything.
    NavTreeModel *atual = &equipes;
    NavTreeNode *igreja = nullptr, *outras = nullptr, *raizFornecedores = nullptr;
    QStringList paginas;
    QList<int> despachos;
};

} // namespace

// The team actions of the trees' menus: the record's steps with the node
// following them, the permission of the top-level node, the move by dragging
// and the printed chart.
class tst_AcoesEquipe : public QObject
{
    Q_OBJECT

private slots:
    void newTeamTakesItsNodeAndCode();
    void newClassGroupUnderACourse();
    void cancelRemovesTheProvisionalNode();
    void rootsAndClassesLimitTheMenu();
    void permissionOfTheTopNode_data();
    void permissionOfTheTopNode();
    void deactivatedTeamLeavesTheTree();
    void deleteRefusedWithMembers();
    void changedByAnotherStationLeavesTheEdit_data();
    void changedByAnotherStationLeavesTheEdit();
    void dragMovesAndRefuses();
    void supplierGroupMoves();
    void printedChart_data();
    void printedChart();
};

// Follows one node from creation to save. The same node pointer is checked before and after, so
// the save has to update the provisional node in place and not replace it.
void tst_AcoesEquipe::newTeamTakesItsNodeAndCode()
{
    EquipesFixture f;
    Organograma o(f);
    o.abre(o.igreja);
    o.equipes.Select(o.igreja);
    QCOMPARE(o.acoes.CaptionNova(), QStringLiteral("Nova Equipe"));
    o.acoes.actEquipeNova();
    NavTreeNode *novo = o.equipes.Selected();
    QCOMPARE(novo->Text(), QStringLiteral("Nova Equipe"));
    // Until it is saved the team has no code of its own and its node carries -9999, which differs
    // from the codes of the three roots.
    QCOMPARE(novo->Data()->Codigo(), -9999);
    QCOMPARE(int(o.estado.FormStatus()), int(stIncluindo));
    QCOMPARE(o.paginas.last(), QStringLiteral("Equipe"));
    o.dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Diaconia"));
    o.acoes.actEquipeSalva();
    QCOMPARE(int(o.estado.FormStatus()), int(stNavegando));
    QCOMPARE(novo->Text(), QStringLiteral("Diaconia"));
    // count returns the query's single value as an integer, so it also serves to read a code, as
    // here, and not only a Count(*).
    QCOMPARE(novo->Data()->Codigo(), f.count(QStringLiteral("SELECT Codigo FROM Equipes WHERE Nome = 'Diaconia'")));
    QCOMPARE(novo->StateIndex(), -1);
    QCOMPARE(f.count(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Nome = 'Diaconia'")), f.igreja);
    // The saved team's page is shown again, now with its code.
    QCOMPARE(o.despachos, QList<int>{ntEquipe});
}

// A team of type A offers "Nova Turma" where the church offers "Nova Equipe", and what is created
// beneath it is stored as type U with the course's subject, goal and programme copied in.
void tst_AcoesEquipe::newClassGroupUnderACourse()
{
    EquipesFixture f;
    const int curso = f.addEquipe(QStringLiteral("Curso de Noivos"), f.igreja, QStringLiteral("A"));
    f.exec(QStringLiteral("UPDATE Equipes SET Assunto = 'Família', Objetivo = 'Preparar', Programa = :p WHERE Codigo = :c"),
           {{QStringLiteral("c"), curso}, {QStringLiteral("p"), QStringLiteral("{\\rtf1\\ansi Aula {\\b 1}\\par}")}});
    Organograma o(f);
    NavTreeNode *nCurso = o.abre(o.igreja, QStringLiteral("Curso de Noivos"));
    o.equipes.Select(nCurso);
    QCOMPARE(o.acoes.CaptionNova(), QStringLiteral("Nova Turma"));
    o.acoes.actEquipeNova();
    // Checked before any field is set: the kind of the new record is already decided by the
    // selected parent, not by what the user types.
    QVERIFY(o.dm.Turma());
    o.dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Turma 2026"));
    o.acoes.actEquipeSalva();
    const JetRecordset rs = f.db().Query(QStringLiteral("SELECT TipoEquipe, Assunto, Objetivo, Programa FROM Equipes WHERE Nome = 'Turma 2026'"));
    QCOMPARE(rs.value(0, 0).toString(), QStringLiteral("U"));
    QCOMPARE(rs.value(0, 1).toString(), QStringLiteral("Família"));
    QCOMPARE(rs.value(0, 2).toString(), QStringLiteral("Preparar"));
    // The course keeps its programme as RTF while the class receives plain text: the bold group
    // around 1 and the closing \par vanish, leaving "Aula 1".
    QCOMPARE(rs.value(0, 3).toString(), QStringLiteral("Aula 1"));
}

// A cancelled insertion must leave no trace in the tree, the edit state or the table.
void tst_AcoesEquipe::cancelRemovesTheProvisionalNode()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    Organograma o(f);
    o.abre(o.igreja);
    o.equipes.Select(o.igreja);
    o.acoes.actEquipeNova();
    QCOMPARE(Organograma::filhos(o.igreja), (QStringList{"Louvor", "Nova Equipe"}));
    o.acoes.actEquipeCancela();
    QCOMPARE(Organograma::filhos(o.igreja), QStringList{"Louvor"});
    QCOMPARE(int(o.estado.FormStatus()), int(stNavegando));
    // The two rows are Louvor and the team the fixture starts with, so nothing of the cancelled
    // one remains stored.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes")), 2);
}

// A root can take new teams but cannot be changed or deleted, while classes (U) and cells (C) are
// the reverse: they can be changed or deleted but take no team beneath them.
void tst_AcoesEquipe::rootsAndClassesLimitTheMenu()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    f.addEquipe(QStringLiteral("Célula Norte"), f.igreja, QStringLiteral("C"));
    Organograma o(f);
    o.abre(o.igreja);
    o.equipes.Select(o.igreja);
    QVERIFY(!o.acoes.HabilitadaAlteraExclui());
    QVERIFY(o.acoes.HabilitadaNova());
    QVERIFY(o.acoes.VisivelImprime());
    for (const char *nome : {"Turma", "Célula Norte"}) {
        NavTreeNode *node = nullptr;
        for (int i = 0; i < o.igreja->Count(); ++i)
            if (o.igreja->Item(i)->Text() == QString::fromUtf8(nome))
                node = o.igreja->Item(i);
        o.equipes.Select(node);
        QVERIFY(o.acoes.HabilitadaAlteraExclui());
        QVERIFY(!o.acoes.HabilitadaNova());
    }
    // Only the host's current tree changes here. The selection in equipes stays as it was, so the
    // print entry's visibility has to depend on which tree is current.
    o.atual = &o.fornecedores;
    QVERIFY(!o.acoes.VisivelImprime());
}

// Pairs nodes under each root with the grant that applies there and with one that belongs
// elsewhere. The wrong-grant rows matter most: they show that the root above the node picks the
// permission, so holding another root's grant does not help.
void tst_AcoesEquipe::permissionOfTheTopNode_data()
{
    QTest::addColumn<QString>("onde");
    QTest::addColumn<QString>("concedida");
    QTest::addColumn<bool>("altera");

    QTest::newRow("church, its own grant") << "igreja" << "Equipes - Alterar equipes (Organograma)" << true;
    QTest::newRow("church, the other grant") << "igreja" << "Equipes - Alterar equipes (Outras Equipes)" << false;
    QTest::newRow("others, its own grant") << "outras" << "Equipes - Alterar equipes (Outras Equipes)" << true;
    QTest::newRow("others, the church's grant") << "outras" << "Equipes - Alterar equipes (Organograma)" << false;
    QTest::newRow("suppliers, plain grant") << "fornecedores" << "Fornecedores - Alterar grupo de fornecedores" << true;
    QTest::newRow("suppliers, team grant") << "fornecedores" << "Equipes - Alterar equipes (Organograma)" << false;
}

void tst_AcoesEquipe::permissionOfTheTopNode()
{
    QFETCH(QString, onde);
    QFETCH(QString, concedida);
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    f.addEquipe(QStringLiteral("Visitantes"), -9998);
    f.addEquipe(QStringLiteral("Gráficas"), -9997, QStringLiteral("F"));
    Organograma o(f);
    NavTreeNode *node = nullptr;
    if (onde == QLatin1String("fornecedores")) {
        // Has to come before abre, which expands the node on behalf of the tree in atual.
        o.atual = &o.fornecedores;
        node = o.abre(o.raizFornecedores, QStringLiteral("Gráficas"));
    } else {
        node = onde == QLatin1String("igreja") ? o.abre(o.igreja, QStringLiteral("Louvor"))
                                               : o.abre(o.outras, QStringLiteral("Visitantes"));
    }
    // Rights are withdrawn only once the node has been found, and then the row's single permission
    // is given back. The order matters, since the edit must be attempted with exactly that one
    // right.
    f.principal->permissoes->SetTodas(false);
    f.principal->permissoes->Concede(concedida);
    o.atual->Select(node);
    o.acoes.actEquipeAltera();
    // actEquipeAltera returns nothing that is checked here, so the verdict is read from the
    // record: it is in edit only if the permission was accepted.
    QTEST(o.dm.EmEdicao(), "altera");
}

void tst_AcoesEquipe::changedByAnotherStationLeavesTheEdit_data()
{
    QTest::addColumn<QString>("outraEstacao");  // what the second station does to the team :c
    QTest::addColumn<QString>("selecionado");    // the node selected afterwards
    // After a rename by the other station the same team stays selected under its new name; after a
    // deletion the selection falls back to the parent.
    QTest::newRow("renamed") << "UPDATE Equipes SET Nome = 'Coral Jovem' WHERE Codigo = :c" << "Coral Jovem";
    QTest::newRow("deleted") << "DELETE FROM Equipes WHERE Codigo = :c" << "Igreja Central";
}

// The save refused, the tree and the page leave the edit: the team is shown
// as stored, the tree moves, and the next change is saved.
void tst_AcoesEquipe::changedByAnotherStationLeavesTheEdit()
{
    QFETCH(QString, outraEstacao);
    QFETCH(QString, selecionado);
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    Organograma o(f);
    NavTreeNode *node = o.abre(o.igreja, QStringLiteral("Coral"));
    o.equipes.Select(node);
    o.acoes.actEquipeAltera();
    o.dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Coral Adulto"));
    // Opened after the edit has begun, with a database connection of its own, so the stored row
    // changes behind the record that dm is already holding.
    EquipesFixture::Estacao segunda(f);
    segunda.db.Execute(outraEstacao, {{QStringLiteral("c"), coral}});
    o.acoes.actEquipeSalva();
    QCOMPARE(f.messages().lastText(), QStringLiteral("Esta equipe foi alterada ou excluída por outro usuário!"));
    QCOMPARE(int(o.estado.FormStatus()), int(stNavegando));
    QVERIFY(!o.dm.EmEdicao());
    QCOMPARE(o.equipes.Selected()->Text(), selecionado);
    QCOMPARE(o.equipes.Selected()->StateIndex(), -1);
    // The caption typed but refused must not linger in the tree, even though the edit had reached
    // dm.
    QCOMPARE(Organograma::filhos(o.igreja).contains(QStringLiteral("Coral Adulto")), false);
    QVERIFY(Organograma::filhos(o.igreja).contains(QStringLiteral("Louvor")));
    // In the deleted row the team is gone and the church is selected, so there is no record left
    // on which to repeat the edit.
    if (selecionado == QLatin1String("Igreja Central"))
        return;
    QCOMPARE(o.dm.Texto(QStringLiteral("Nome")), QStringLiteral("Coral Jovem"));
    // Altera, Salva and Cancela work again on the stored team.
    QVERIFY(o.acoes.HabilitadaAlteraExclui());
    o.acoes.actEquipeAltera();
    QVERIFY(o.acoes.HabilitadaSalvaCancela());
    o.acoes.actEquipeCancela();
    QCOMPARE(int(o.estado.FormStatus()), int(stNavegando));
    // Repeats the edit that was refused, now starting from the stored "Coral Jovem". A refused
    // save also ends in stNavegando, so the status alone proves nothing; the new caption and the
    // single matching row show that this one was accepted.
    o.acoes.actEquipeAltera();
    o.dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Coral Adulto"));
    o.acoes.actEquipeSalva();
    QCOMPARE(int(o.estado.FormStatus()), int(stNavegando));
    QCOMPARE(o.equipes.Selected()->Text(), QStringLiteral("Coral Adulto"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Nome = 'Coral Adulto'")), 1);
}

// Saving a team with Ativa set to N asks two questions, and both answers are queued before the
// save. The node then leaves the tree and the selection moves to its parent.
void tst_AcoesEquipe::deactivatedTeamLeavesTheTree()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    Organograma o(f);
    o.equipes.Select(o.abre(o.igreja, QStringLiteral("Louvor")));
    o.acoes.actEquipeAltera();
    o.dm.SetCampo(QStringLiteral("Ativa"), QStringLiteral("N"));
    f.messages().answerDialog(MessageService::mrYes);  // deactivate
    f.messages().answerDialog(MessageService::mrYes);  // today
    o.acoes.actEquipeSalva();
    QCOMPARE(Organograma::filhos(o.igreja), QStringList());
    QCOMPARE(o.equipes.Selected(), o.igreja);
    QCOMPARE(int(o.estado.FormStatus()), int(stNavegando));
}

void tst_AcoesEquipe::deleteRefusedWithMembers()
{
    EquipesFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    f.addEquipe(QStringLiteral("Diaconia"), f.igreja);
    f.addMembro(louvor, f.addPessoa(QStringLiteral("Ana")));
    Organograma o(f);
    o.abre(o.igreja);
    o.equipes.Select(o.abre(o.igreja, QStringLiteral("Louvor")));
    // Confirming is not enough: the question is answered yes, and the refusal over the members
    // comes as the last message with both nodes still in place.
    f.messages().answerDialog(MessageService::mrYes);
    o.acoes.actEquipeExclui();
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você não pode excluir esta equipe porque ela possui participantes relacionados!"));
    QCOMPARE(Organograma::filhos(o.igreja), (QStringList{"Diaconia", "Louvor"}));
    // Item 0 is Diaconia although Louvor was added first, because the children stand in order of
    // name. Having no members, it can be deleted.
    o.equipes.Select(o.igreja->Item(0));
    f.messages().answerDialog(MessageService::mrYes);
    o.acoes.actEquipeExclui();
    QCOMPARE(Organograma::filhos(o.igreja), QStringList{"Louvor"});
}

// The first argument is the node being dragged and the second the target. The tree is church >
// Louvor > Banda, with Diaconia beside Louvor, which gives one case for each kind of refused
// target.
void tst_AcoesEquipe::dragMovesAndRefuses()
{
    EquipesFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    f.addEquipe(QStringLiteral("Banda"), louvor);
    f.addEquipe(QStringLiteral("Diaconia"), f.igreja);
    Organograma o(f);
    o.abre(o.igreja);
    NavTreeNode *nLouvor = o.abre(o.igreja, QStringLiteral("Louvor"));
    NavTreeNode *nBanda = o.abre(nLouvor, QStringLiteral("Banda"));
    NavTreeNode *nDiaconia = o.abre(o.igreja, QStringLiteral("Diaconia"));
    QVERIFY(!o.acoes.AceitaArraste(nLouvor, nBanda));   // its own descendant
    QVERIFY(!o.acoes.AceitaArraste(nBanda, nLouvor));   // its own parent
    QVERIFY(!o.acoes.AceitaArraste(nLouvor, nLouvor));  // itself
    QVERIFY(!o.acoes.AceitaArraste(o.igreja, nDiaconia));  // a root
    // Dropping repeats the check made while dragging, so a forbidden move is refused here too. No
    // answer is queued because no question is expected.
    QVERIFY(!o.acoes.Solta(nLouvor, nBanda));
    // Declined: nothing moves.
    f.messages().answerDialog(MessageService::mrNo);
    // The same permitted move is tried twice, first declined and then confirmed, so only the
    // answer differs between the two results.
    QVERIFY(!o.acoes.Solta(nBanda, nDiaconia));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(o.acoes.Solta(nBanda, nDiaconia));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Confirma a movimentação da equipe \"Banda\" para a equipe \"Diaconia\"?"));
    QCOMPARE(f.count(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Nome = 'Banda'")),
             f.count(QStringLiteral("SELECT Codigo FROM Equipes WHERE Nome = 'Diaconia'")));
    // nDiaconia was not expanded before the drop, yet it must show Banda exactly once: the move
    // may neither leave its children unloaded nor add the node on top of a fresh load.
    QCOMPARE(Organograma::filhos(nDiaconia), QStringList{"Banda"});
    QCOMPARE(Organograma::filhos(nLouvor), QStringList());
    // The selection ends on the receiving team, not on the team that was moved.
    QCOMPARE(o.equipes.Selected(), nDiaconia);
}

// In the suppliers tree a group moves under another group, or back to the
// root, asking in the words of supplier groups.
void tst_AcoesEquipe::supplierGroupMoves()
{
    EquipesFixture f;
    const int graficas = f.addEquipe(QStringLiteral("Gráficas"), -9997, QStringLiteral("F"));
    f.addEquipe(QStringLiteral("Papelarias"), -9997, QStringLiteral("F"));
    Organograma o(f);
    o.atual = &o.fornecedores;
    o.abre(o.raizFornecedores);
    NavTreeNode *nGraficas = o.abre(o.raizFornecedores, QStringLiteral("Gráficas"));
    NavTreeNode *nPapelarias = o.abre(o.raizFornecedores, QStringLiteral("Papelarias"));
    // Papelarias already hangs from this root, so the drop would change nothing and is refused.
    QVERIFY(!o.acoes.AceitaArraste(nPapelarias, o.raizFornecedores));  // its own parent
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(o.acoes.Solta(nPapelarias, nGraficas));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Confirma a movimentação do grupo de fornecedores \"Papelarias\" "
                                                     "para o grupo de fornecedores \"Gráficas\"?"));
    QCOMPARE(f.count(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Nome = 'Papelarias'")), graficas);
    QCOMPARE(Organograma::filhos(nGraficas), QStringList{"Papelarias"});
    QCOMPARE(Organograma::filhos(o.raizFornecedores), QStringList{"Gráficas"});
}

// pessoas is the answer given to the question about including people. In the expected text each
// level adds one tab: Louvor has one, Banda and Ana two, with the subteam ahead of the member. The
// cancelled row's empty text is never compared, because no file is written.
void tst_AcoesEquipe::printedChart_data()
{
    QTest::addColumn<int>("pessoas");
    QTest::addColumn<bool>("salva");
    QTest::addColumn<QString>("texto");

    QTest::newRow("with people") << int(MessageService::mrYes) << true
                                 << "Igreja Central\n\tLouvor\n\t\tBanda\n\t\tAna\nOutras Equipes\n\tVisitantes";
    QTest::newRow("without people") << int(MessageService::mrNo) << true
                                    << "Igreja Central\n\tLouvor\n\t\tBanda\nOutras Equipes\n\tVisitantes";
    QTest::newRow("save cancelled") << int(MessageService::mrYes) << false << "";
}

void tst_AcoesEquipe::printedChart()
{
    QFETCH(bool, salva);
    EquipesFixture f;
    // The expected text shows the member as plain "Ana", so this setting is fixed here and not
    // left to the fixture.
    f.settings.SetIdadeNasEquipes(false);
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    f.addEquipe(QStringLiteral("Banda"), louvor);
    f.addEquipe(QStringLiteral("Visitantes"), -9998);
    f.addMembro(louvor, f.addPessoa(QStringLiteral("Ana")));
    Organograma o(f);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("Organograma.rtf"));
    QFETCH(int, pessoas);
    f.messages().answerDialog(pessoas);
    // An empty path stands for a save dialog that the user cancelled.
    f.messages().answerFile(salva ? caminho : QString());
    RecordingProcessService processos;
    // Makes the recorded attempt to open the file fail, so the test reaches the message that tells
    // the user where the file was saved.
    processos.openFailure = QStringLiteral("Nenhum programa abre este tipo de arquivo.");
    // Must be set before printing, so that the request to open the file is recorded and starts no
    // real program.
    o.acoes.SetProcessos(processos);
    QCOMPARE(o.acoes.actImprimeOrganograma(), salva);
    // Opened as soon as written; when nothing opens it the user learns where it is.
    QCOMPARE(processos.calls.size(), salva ? 1 : 0);
    if (salva) {
        QCOMPARE(processos.calls.at(0).program, caminho);
        QCOMPARE(f.messages().lastText(), QStringLiteral("O arquivo \"%1\" foi gravado, mas não pôde ser aberto: "
                                                         "Nenhum programa abre este tipo de arquivo.").arg(caminho));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray rtf = arquivo.readAll();
        QVERIFY(rtf.startsWith("{\\rtf"));
        // The RTF is turned back into plain text before comparing, which checks names, order and
        // indentation without tying the test to the markup.
        QTEST(RtfPlainText::FromStored(rtf), "texto");
    }
    // Afterwards both roots show their first level again, with people back on.
    QVERIFY(!o.protocolo.OrganogramaSemPessoas);
    // These checks also run for the cancelled row, so the trees have to be restored whether or not
    // a file was written. Louvor has no child nodes again, although printing needed Banda and Ana
    // beneath it.
    QCOMPARE(Organograma::filhos(o.igreja), QStringList{"Louvor"});
    QCOMPARE(o.igreja->Item(0)->Count(), 0);
    QCOMPARE(Organograma::filhos(o.outras), QStringList{"Visitantes"});
}

// Supplies main and runs the private slots. The .moc include that follows is required because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_AcoesEquipe)
#include "tst_AcoesEquipe.moc"
