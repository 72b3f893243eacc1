/*
 * Checks two rule sets of the team actions on plain values: the permission name and flag that
 * PermissaoEquipe::Para gives for an action and a top node, and the drops that
 * MovimentoEquipe::Aceita lets through. Each _data slot fills a table, and the slot of the same
 * name runs once per row. The drop test builds a HierarquiaEquipes from code and parent pairs and
 * passes it along with the drag. The last test questions such a hierarchy directly, with links
 * that are broken on purpose.
 */
#include "core/security/TPermissoesFixas.h"
#include "core/services/ScriptedMessageService.h"
#include "teams/HierarquiaEquipes.h"
#include "teams/MovimentoEquipe.h"
#include "teams/PermissaoEquipe.h"

#include <QTest>

using Acao = PermissaoEquipe::Acao;
using Topo = PermissaoEquipe::Topo;

// QTest keeps column values by meta type, so the enums must be declared before addColumn and
// QFETCH can carry them.
Q_DECLARE_METATYPE(Acao)
Q_DECLARE_METATYPE(Topo)

// The rules of the team actions that need no database: which permission
// each action checks under each top-level node, and which drops of a
// dragged team the organisation chart accepts.
class tst_RegrasDeEquipe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by the _data suffix, so both slots have to be renamed together.
    void permissionByTopNode_data();
    void permissionByTopNode();
    void dropRefusals_data();
    void dropRefusals();
    void bareWalks();
};

void tst_RegrasDeEquipe::permissionByTopNode_data()
{
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<Topo>("topo");
    QTest::addColumn<QString>("processo");
    QTest::addColumn<bool>("hierarquico");

    QTest::newRow("new under the church") << Acao::Nova << Topo::Igreja << "Equipes - Incluir equipes (Organograma)" << true;
    QTest::newRow("change under the church") << Acao::Altera << Topo::Igreja << "Equipes - Alterar equipes (Organograma)" << true;
    QTest::newRow("delete under the church") << Acao::Exclui << Topo::Igreja << "Equipes - Remover equipes (Organograma)" << true;
    QTest::newRow("new under others") << Acao::Nova << Topo::OutrasEquipes << "Equipes - Incluir equipes (Outras Equipes)" << true;
    QTest::newRow("change under others") << Acao::Altera << Topo::OutrasEquipes << "Equipes - Alterar equipes (Outras Equipes)" << true;
    QTest::newRow("delete under others") << Acao::Exclui << Topo::OutrasEquipes << "Equipes - Remover equipes (Outras Equipes)" << true;
    // Supplier groups have their own names, with "Excluir" where the teams say "Remover", and
    // expect a flag of false. The names are compared whole.
    QTest::newRow("new supplier group") << Acao::Nova << Topo::Fornecedores << "Fornecedores - Incluir grupo de fornecedores" << false;
    QTest::newRow("change supplier group") << Acao::Altera << Topo::Fornecedores << "Fornecedores - Alterar grupo de fornecedores" << false;
    QTest::newRow("delete supplier group") << Acao::Exclui << Topo::Fornecedores << "Fornecedores - Excluir grupo de fornecedores" << false;
}

void tst_RegrasDeEquipe::permissionByTopNode()
{
    QFETCH(Acao, acao);
    QFETCH(Topo, topo);
    QFETCH(QString, processo);
    const PermissaoEquipe::Processo p = PermissaoEquipe::Para(acao, topo);
    QCOMPARE(p.nome, processo);
    QTEST(p.hierarquico, "hierarquico");

    // Granted by that name alone: the check passes, and fails once taken away.
    ScriptedMessageService messages;
    TPermissoesFixas permissoes(messages, {processo});
    QVERIFY(PermissaoEquipe::Verifica(permissoes, acao, topo, 12));
    // The two Verifica calls differ in nothing but this name, so the refusal can only come from
    // its loss.
    permissoes.Revoga(processo);
    QVERIFY(!PermissaoEquipe::Verifica(permissoes, acao, topo, 12));
    // Counts over both calls: the granted check shows nothing and the refused one shows one
    // message.
    QCOMPARE(messages.entries().size(), 1);
}

void tst_RegrasDeEquipe::dropRefusals_data()
{
    QTest::addColumn<int>("origem");
    QTest::addColumn<int>("destino");
    QTest::addColumn<int>("formStatus");
    QTest::addColumn<int>("selecionados");
    QTest::addColumn<bool>("aceita");

    // 1 church: 2 ministry (3 band (4 youth band)), 5 course (6 class), 7 cell.
    QTest::newRow("onto another ministry") << 4 << 2 << 0 << 1 << true;
    // Team 3 hangs under 2, so the church is a new parent although it is already an ancestor.
    QTest::newRow("onto the church") << 3 << 1 << 0 << 1 << true;
    QTest::newRow("onto itself") << 3 << 3 << 0 << 1 << false;
    QTest::newRow("onto its own parent") << 3 << 2 << 0 << 1 << false;
    QTest::newRow("onto its child") << 2 << 3 << 0 << 1 << false;
    // 4 hangs under 3 and 3 under 2, so accepting this would close a loop.
    QTest::newRow("onto its grandchild") << 2 << 4 << 0 << 1 << false;
    QTest::newRow("onto a class group") << 3 << 6 << 0 << 1 << false;
    QTest::newRow("onto a cell") << 3 << 7 << 0 << 1 << false;
    // This row and the next repeat the accepted drop of 4 onto 2 with one column changed, so that
    // column alone explains the refusal.
    QTest::newRow("while a record is edited") << 4 << 2 << 3 << 1 << false;
    QTest::newRow("two nodes selected") << 4 << 2 << 0 << 2 << false;
}

void tst_RegrasDeEquipe::dropRefusals()
{
    // Each pair is a code and its parent; the parent 0 ends the chain at the church.
    const HierarquiaEquipes h({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 5}, {7, 1}});
    const QHash<int, QString> tipos{{1, "O"}, {2, "N"}, {3, "M"}, {4, "M"}, {5, "A"}, {6, "U"}, {7, "C"}};
    auto no = [&tipos](int c) { return MovimentoEquipe::No{true, c, QStringLiteral("Equipe %1").arg(c), tipos.value(c)}; };
    QFETCH(int, origem);
    QFETCH(int, destino);
    // The drag also carries the label of the current parent: for origin 3 that is "Equipe 2".
    MovimentoEquipe::Arraste a{no(origem), no(destino), no(h.RetornaCodEquipePai(origem)).legenda, 1, 0};
    QFETCH(int, formStatus);
    QFETCH(int, selecionados);
    a.formStatus = formStatus;
    a.selecionados = selecionados;
    QTEST(MovimentoEquipe::Aceita(a, h), "aceita");
}

// A walk on links that loop or end nowhere comes back.
void tst_RegrasDeEquipe::bareWalks()
{
    // 2 and 3 name each other, 4 names the absent 99, and 5 and 8 hang under negative codes that
    // have no pair of their own.
    const HierarquiaEquipes h({{1, 0}, {2, 3}, {3, 2}, {4, 99}, {5, -9997}, {6, 5}, {8, -9998}});
    QCOMPARE(h.TopoDe(2), std::nullopt);
    QCOMPARE(h.TopoDe(4), std::nullopt);
    // The walk goes from 6 to 5 to -9997, which counts as a top although it is not in the list.
    QCOMPARE(h.TopoDe(6), std::optional<int>(-9997));
    QCOMPARE(h.TopoDe(-9997), std::optional<int>(-9997));
    QCOMPARE(h.TopoDe(8), std::optional<int>(-9998));
    QCOMPARE(h.TopoDe(1), std::optional<int>(1));
    QVERIFY(!h.EquipeEhPai(2, 1));
    QVERIFY(h.EquipeEhPai(2, 3));
    QCOMPARE(h.Descendentes(5), QVector<int>{6});
    // 3 leads back to 2, and the starting team is not listed among its own descendants.
    QCOMPARE(h.Descendentes(2), QVector<int>{3});
}

QTEST_MAIN(tst_RegrasDeEquipe)
#include "tst_RegrasDeEquipe.moc"
