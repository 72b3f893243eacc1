/*
 * Exercises copying, moving and removing team members directly on the transfer class, with no
 * window. Cena seeds a small database, its executa answers yes and runs one operation from origin
 * to destination, and the tests then compare the member lists, the summary, the messages and the
 * number of history items. The operations and the early refusals are table-driven, with a _data
 * method feeding the method of the same name. Every test creates a fresh Cena, so rows and
 * summaries do not leak between cases.
 */
#include "support/HistoricoRoteirizado.h"
#include "support/MembrosFixture.h"

#include "teams/TransferenciaEntreEquipes.h"

#include <QTest>

namespace {

using MS = MessageService;
using T = TransferenciaEntreEquipes;

// The origin has four rows for three people: Ana, Bia and Caio without a function, and Caio again
// with "Violão". Caio also leads the team, which is what blocks his move or removal.
struct Cena
{
    Cena()
    {
        origem = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
        destino = f.addEquipe(QStringLiteral("Coral"), f.igreja);
        ana = f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"));
        bia = f.addPessoa(QStringLiteral("Bia"), QStringLiteral("F"));
        caio = f.addPessoa(QStringLiteral("Caio"));
        violao = f.addFuncao(QStringLiteral("Violão"));
        f.addMembro(origem, ana);
        // A function of 0 gives a row without one, as lists() shows by finding Bia among the plain
        // rows.
        f.addMembro(origem, bia, 0);
        f.addMembro(origem, caio);
        f.addMembro(origem, caio, violao);
        f.setCampo(QStringLiteral("Equipes"), origem, QStringLiteral("CodLider"), caio);
    }
    // Reads the rows back from the database through Membros, so a check after a run sees what was
    // stored. The flag picks one kind of row: with a function or without, not both.
    QStringList nomes(int equipe, bool comFuncao)
    {
        QStringList n;
        for (const auto &l : transf.Membros(equipe, comFuncao))
            n << l.nome;
        return n;
    }
    // The answer has to be in place before the call, because the run asks for confirmation. A
    // history group left at its default adds no history item, so tests pass only the groups they
    // need.
    bool executa(T::Operacao op, const QVector<T::Linha> &sel, const T::GrupoHistorico &saida = {},
                 const T::GrupoHistorico &entrada = {})
    {
        f.messages().answerDialog(MS::mrYes);
        return transf.Executa(op, origem, destino, sel, 3, saida, entrada, resumo);
    }

    MembrosFixture f;
    HistoricoRoteirizado historico{f.db()};
    // Declared after the fixture and the history because it is built from both.
    T transf{f.sessao(), &historico};
    QStringList resumo;
    int origem = 0, destino = 0, ana = 0, bia = 0, caio = 0, violao = 0;
};

// Builds a ticked group with a fixed date. The label of the complement keeps its default; the test
// for the blank complement sets it, since that message quotes it.
T::GrupoHistorico grupo(int tipo, const QString &complemento)
{
    T::GrupoHistorico g;
    g.incluir = true;
    g.tipo = tipo;
    g.data = QDate(2026, 3, 10);
    g.complemento = complemento;
    return g;
}

} // namespace

// Copies, moves and removals between teams: one transaction, the summary,
// the leader and the duplicates.
class tst_TransferenciaEntreEquipes : public QObject
{
    Q_OBJECT

private slots:
    void lists();
    void operations_data();
    void operations();
    void duplicateIsSkipped();
    void checksBeforeTheRun_data();
    void checksBeforeTheRun();
    void databaseErrorRollsBackTheRun();
};

// Caio has two rows but shows up once in each list, because the plain rows and those with a
// function are read separately.
void tst_TransferenciaEntreEquipes::lists()
{
    Cena c;
    QCOMPARE(c.nomes(c.origem, false), (QStringList{"Ana", "Bia", "Caio"}));
    QCOMPARE(c.nomes(c.origem, true), QStringList{"Caio / Violão"});
}

// The last column counts history items. A copy of two people with two groups gives 2 x 2 = 4. In a
// move Caio is refused, leaving Ana's exit and entry, 2. A removal uses the exit group alone, so
// Ana gives 1 even with the entry ticked.
void tst_TransferenciaEntreEquipes::operations_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("origemDepois");
    QTest::addColumn<QStringList>("destinoDepois");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("itens");

    // Ana and Caio (the origin's leader) are selected, with both history groups ticked.
    QTest::newRow("copy") << int(T::Operacao::Copiar) << QStringList{"Ana", "Bia", "Caio"} << QStringList{"Ana", "Caio"}
                          << QStringList{"    - Ana foi copiado de \"Louvor\" para \"Coral\"",
                                         "    - Caio foi copiado de \"Louvor\" para \"Coral\""}
                          << 4;
    QTest::newRow("move") << int(T::Operacao::Mover) << QStringList{"Bia", "Caio"} << QStringList{"Ana"}
                          << QStringList{"    - Ana foi movido de \"Louvor\" para \"Coral\""} << 2;
    QTest::newRow("remove, entry ticked") << int(T::Operacao::Remover) << QStringList{"Bia", "Caio"} << QStringList{}
                                          << QStringList{"    - Ana foi removido de \"Louvor\""} << 1;
}

void tst_TransferenciaEntreEquipes::operations()
{
    QFETCH(int, op);
    QFETCH(QStringList, origemDepois);
    QFETCH(QStringList, destinoDepois);
    QFETCH(QStringList, linhas);
    QFETCH(int, itens);

    Cena c;
    const auto todos = c.transf.Membros(c.origem, false);
    T::GrupoHistorico entrada = grupo(4, QStringLiteral("Coral"));
    if (op == int(T::Operacao::Remover))
        entrada.tipo = 0;  // not checked by a removal
    // The plain rows come back as Ana, Bia, Caio, so indexes 0 and 2 select Ana and Caio. The run
    // returns true even when Caio is refused: a leader is skipped with a message and does not stop
    // the others.
    QVERIFY(c.executa(T::Operacao(op), {todos[0], todos[2]}, grupo(5, QStringLiteral("Louvor")), entrada));
    QCOMPARE(c.nomes(c.origem, false), origemDepois);
    QCOMPARE(c.nomes(c.destino, false), destinoDepois);
    // The summary is the heading, an empty line, then one line for each person actually handled. A
    // refused leader leaves no line.
    QCOMPARE(c.resumo, QStringList{T::kCabecalhoResumo} + QStringList{QString()} + linhas);
    QCOMPARE(c.historico.itens(), itens);
    // Copying leaves the leader in place, so it needs no warning. The second placeholder, the
    // advice to copy instead, is filled for a move and empty for a removal.
    if (op != int(T::Operacao::Copiar))
        QVERIFY(c.f.messages().texts().contains(QStringLiteral("\"Caio\" é líder da equipe \"Louvor\"! Para %1, você primeiro "
                                                               "deverá retirá-lo da liderança desta equipe.%2")
                                                    .arg(op == int(T::Operacao::Mover) ? "movê-lo" : "removê-lo",
                                                         op == int(T::Operacao::Mover)
                                                             ? " Se quiser mantê-lo, ao invés de movê-lo, deverá "
                                                               "copiá-lo para a equipe \"Coral\"."
                                                             : "")));
    // Caio's row with a function is untouched by a run on the rows without one.
    QCOMPARE(c.nomes(c.origem, true), QStringList{"Caio / Violão"});
}

// Ana is already in the destination, so moving her is skipped as a whole: she also stays in the
// origin and gets no exit item. Bia, selected in the same run, still moves.
void tst_TransferenciaEntreEquipes::duplicateIsSkipped()
{
    Cena c;
    c.f.addMembro(c.destino, c.ana);
    const auto todos = c.transf.Membros(c.origem, false);
    QVERIFY(c.executa(T::Operacao::Mover, {todos[0], todos[1]}, grupo(5, QStringLiteral("Louvor"))));
    QCOMPARE(c.nomes(c.origem, false), (QStringList{"Ana", "Caio"}));
    QCOMPARE(c.nomes(c.destino, false), (QStringList{"Ana", "Bia"}));
    // Heading, empty line and Bia's line: 1 + 1 + 1 = 3.
    QCOMPARE(c.resumo.size(), 3);
    QCOMPARE(c.historico.itens(), 1);  // Bia's exit alone
}

// Each row breaks one condition and keeps the others valid, so the message can be traced to a
// single check. That is why the first three carry "x" as complement. The last one uses a space,
// showing that whitespace counts as blank.
void tst_TransferenciaEntreEquipes::checksBeforeTheRun_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("semOrigem");
    QTest::addColumn<bool>("mesmoDestino");
    QTest::addColumn<bool>("semSelecao");
    QTest::addColumn<QString>("complementoSaida");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("foco");

    const int copia = int(T::Operacao::Copiar);
    QTest::newRow("no origin") << copia << true << false << false << "x" << "A equipe origem não foi selecionada!"
                               << int(T::Foco::Origem);
    QTest::newRow("same team") << copia << false << true << false << "x"
                               << "A equipe origem não pode ser igual a equipe destino!" << int(T::Foco::Destino);
    QTest::newRow("nothing selected") << copia << false << false << true << "x"
                                      << "Não existem pessoas selecionadas na equipe origem!" << int(T::Foco::Nenhum);
    QTest::newRow("exit complement blank") << int(T::Operacao::Remover) << false << false << false << " "
                                           << "Para incluir no histórico a saída de uma equipe o campo \"Equipe\" deverá "
                                              "estar preenchido!"
                                           << int(T::Foco::ComplementoSaida);
}

void tst_TransferenciaEntreEquipes::checksBeforeTheRun()
{
    QFETCH(int, op);
    QFETCH(bool, semOrigem);
    QFETCH(bool, mesmoDestino);
    QFETCH(bool, semSelecao);
    QFETCH(QString, complementoSaida);
    QFETCH(QString, mensagem);
    QFETCH(int, foco);

    Cena c;
    auto saida = grupo(5, complementoSaida);
    saida.rotuloComplemento = QStringLiteral("Equipe");
    const auto todos = c.transf.Membros(c.origem, false);
    // Starts as Nenhum, which is also the expected value when nothing is selected, since that
    // refusal points to no field.
    T::Foco focado = T::Foco::Nenhum;
    c.f.messages().answerDialog(MS::mrYes);
    // An origin of 0 means no team was chosen.
    QVERIFY(!c.transf.Executa(T::Operacao(op), semOrigem ? 0 : c.origem, mesmoDestino ? c.origem : c.destino,
                              semSelecao ? QVector<T::Linha>{} : todos, int(todos.size()), saida, {}, c.resumo, &focado));
    QCOMPARE(c.f.messages().texts().last(), mensagem);
    QCOMPARE(int(focado), foco);
    // A refusal comes before any change: the three plain rows are intact and the summary has not
    // even received its heading.
    QCOMPARE(c.nomes(c.origem, false).size(), 3);
    QVERIFY(c.resumo.isEmpty());
}

void tst_TransferenciaEntreEquipes::databaseErrorRollsBackTheRun()
{
    Cena c;
    // Makes the history fail on Bia, the second person selected, so Ana has already been handled
    // when the error arrives.
    c.historico.falhaEm = c.bia;
    const auto todos = c.transf.Membros(c.origem, false);
    QVERIFY(!c.executa(T::Operacao::Copiar, {todos[0], todos[1]}, {}, grupo(4, QStringLiteral("Coral"))));
    // Ana's copy and her history item are undone along with Bia's, because the whole run shares
    // one transaction.
    QCOMPARE(c.nomes(c.destino, false), QStringList{});
    QCOMPARE(c.historico.itens(), 0);
    // The summary survives the rollback and ends with the error, indented by three spaces; the
    // message shown to the user has the same text without the indent.
    QCOMPARE(c.resumo.last(), QStringLiteral("   O disco está cheio."));
    QCOMPARE(c.f.messages().texts().last(), QStringLiteral("O disco está cheio."));
}

// No widgets are used here, so the test runs on a core application and needs no display.
QTEST_GUILESS_MAIN(tst_TransferenciaEntreEquipes)
#include "tst_TransferenciaEntreEquipes.moc"
