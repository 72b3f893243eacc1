/*
 * Runs the inclusion of a batch of people into a team against a database built by MembrosFixture,
 * then checks the rows written, the result of Inclui and the message texts. Answers to dialogs and
 * inputs are queued before the call that uses them, so their order has to follow the order of the
 * questions. Each test function builds its own fixture, and data-driven ones build it again for
 * each row, so no rows or messages pass from one case to another. Most cases start from a class
 * restricted to women, where a male student is the usual refused person.
 */
#include "support/MembrosFixture.h"

#include "support/HistoricoRoteirizado.h"
#include "teams/InclusaoNaEquipe.h"

#include <QTest>

namespace {

using MS = MessageService;

// Holds the fixture by reference, so the fixture must be declared before it and outlive it.
struct Turma
{
    explicit Turma(MembrosFixture &f) : f(f)
    {
        // The code comes from the insert, so it has to be taken before the UPDATE below can
        // address the row.
        codigo = f.addEquipe(QStringLiteral("Discipulado 2026"), f.igreja, QStringLiteral("U"));
        // With PreRequisitosSexo at 'F', a man chosen as a student is refused even where a test
        // sets no other prerequisite. Tests that add a prerequisite therefore see the sex reason
        // beside their own.
        f.exec(QStringLiteral("UPDATE Equipes SET PreRequisitosSexo = 'F' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    }
    // The extra condition is pasted onto the end of the SQL, after a space, so it must begin with
    // AND. Left empty, all the places in the class are counted, including those with a function.
    int membros(const QString &onde = QString())
    {
        return f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :c ") + onde,
                       {{QStringLiteral("c"), codigo}});
    }
    MembrosFixture &f;
    int codigo = 0;
};

// The parameters are not in the order of the Escolhido fields: the function comes second in the
// struct but third here, so that a plain student can be given by code and name alone. Function 0
// stands for a place without function.
InclusaoNaEquipe::Escolhido escolhido(int pessoa, const QString &nome, int funcao = 0, const QString &nomeFuncao = QString())
{
    return {pessoa, funcao, nome, nomeFuncao};
}

} // namespace

// The "OK" of the inclusion dialog: the questions first, then one
// transaction for the whole batch.
class tst_InclusaoNaEquipe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared and calls the _data slot of the same
    // name first, then the test once for each row. Renaming one of the pair without the other
    // leaves the test without its rows.
    void reasonLines_data();
    void reasonLines();
    void capacityRefusesTheWholeBatch();
    void duplicatesAreSkippedSilently();
    void refusedStudents_data();
    void refusedStudents();
    void eachStudentOfABatchHasHerOwnReasons();
    void justificationIsAskedUntilGiven();
    void deceasedPersonIsKeptOut();
    void historyDialogs();
    void databaseErrorRollsBackTheBatch();
    void functionsAreNotTestedAsStudents();
};

// Each row sets one column of the class and lists the reasons expected for the same man. The order
// inside the lists matters: marital status, age, baptism and membership come before the sex,
// membership time after it.
void tst_InclusaoNaEquipe::reasonLines_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QStringList>("motivos");

    // Pedro is registered as 'M', so this line is also the one given to a man in a women's class,
    // not just to a person whose sex is blank.
    const QString sexo = QStringLiteral("  -  Não possui o sexo definido para poder participar desta turma;");
    // Writes the value the class already has, which makes this row the baseline: the sex reason
    // and nothing else.
    QTest::newRow("only the sex") << "PreRequisitosSexo" << QVariant("F") << QStringList{sexo};
    QTest::newRow("marital status without one")
        << "PreRequisitosEstCivil" << QVariant(2)
        << QStringList{QStringLiteral("  -  Não possui estado civil cadastrado não podendo-se determinar se está de "
                                      "acordo com os pré-requisitos da turma;"),
                       sexo};
    QTest::newRow("age band without a birth date")
        << "PreRequisitosFaixaEtaria" << QVariant(1)
        << QStringList{QStringLiteral("  -  Não possui data de nascimento cadastrada não podendo-se determinar a faixa etária;"),
                       sexo};
    // This reason ends in an exclamation mark and a space instead of a semicolon, and the
    // comparison is exact, so the trailing space counts.
    QTest::newRow("baptism") << "PreRequisitosBatizado" << QVariant("S")
                             << QStringList{QStringLiteral("  -  Não existe registro de batismo em seu cadastro! "), sexo};
    QTest::newRow("member") << "PreRequisitosSerMembro" << QVariant("S")
                            << QStringList{QStringLiteral("  -  Não é membro;"), sexo};
    QTest::newRow("membership time")
        << "PreRequisitosMembroHaMaisDe" << QVariant("S")
        << QStringList{sexo, QStringLiteral("  -  Não possui nenhum registro de entrada na igreja;")};
}

// Asks for the reasons directly, without Inclui, so no dialog has to be answered.
void tst_InclusaoNaEquipe::reasonLines()
{
    QFETCH(QString, coluna);
    QFETCH(QVariant, valor);
    QFETCH(QStringList, motivos);

    MembrosFixture f;
    Turma turma(f);
    // The band from 10 to 12 is added for every row, though only the age row makes the class use
    // one.
    f.addFaixa(10, 12);
    f.setCampo(QStringLiteral("Equipes"), turma.codigo, coluna, valor);
    const int pedro = f.addPessoa(QStringLiteral("Pedro"), QStringLiteral("M"));
    QCOMPARE(InclusaoNaEquipe(f.sessao(), nullptr).MotivosDeRecusa(turma.codigo, pedro), motivos);
}

// The limit is 20 and 18 places are taken. Three more would make 21, so nobody enters; two more
// make exactly 20, which is still allowed.
void tst_InclusaoNaEquipe::capacityRefusesTheWholeBatch()
{
    MembrosFixture f;
    Turma turma(f);
    // Both columns are set: the 'S' and the number itself.
    f.exec(QStringLiteral("UPDATE Equipes SET PreRequisitosNumMax = 'S', PreRequisitosNumMaxNum = 20 WHERE Codigo = :c"),
           {{QStringLiteral("c"), turma.codigo}});
    for (int i = 0; i < 18; ++i)
        f.addMembro(turma.codigo, f.addPessoa(QStringLiteral("Aluna %1").arg(i), QStringLiteral("F")));
    const int prof = f.addFuncao(QStringLiteral("Professor"));
    QVector<InclusaoNaEquipe::Escolhido> lote;
    for (int i = 0; i < 2; ++i)
        lote << escolhido(f.addPessoa(QStringLiteral("Nova %1").arg(i), QStringLiteral("F")), QStringLiteral("Nova"));
    // The teacher has a function, yet he counts towards the three people named in the message. He
    // goes last so that removeLast() below takes him out.
    lote << escolhido(f.addPessoa(QStringLiteral("Mestre")), QStringLiteral("Mestre"), prof, QStringLiteral("Professor"));

    InclusaoNaEquipe inclusao(f.sessao(), nullptr);
    QVERIFY(!inclusao.Inclui(turma.codigo, lote, false, false));
    QCOMPARE(turma.membros(), 18);
    // Comparing the whole list also shows that no other question or message appeared along with
    // the refusal.
    QCOMPARE(f.messages().texts(),
             QStringList{QStringLiteral("A quantidade de pessoas escolhidas (3) é incompatível com o número máximo de alunos "
                                        "na turma (20) pois a mesma já possui 18 alunos matriculados! Retire algum aluno ou "
                                        "modifique o nº máximo de alunos na turma.")});
    // The same object is used again, so a refused batch must leave nothing behind that would
    // affect the next one.
    lote.removeLast();
    int incluidos = 0;
    QVERIFY(inclusao.Inclui(turma.codigo, lote, false, false, &incluidos));
    QCOMPARE(incluidos, 2);
    QCOMPARE(turma.membros(), 20);
}

// Three choices, one new place. Ana without function matches her stored place with function 0, Ana
// with the guitar is new, and the repeated choice matches the one just before it in the same
// batch. Skipping is no failure: the result is true and no message appears.
void tst_InclusaoNaEquipe::duplicatesAreSkippedSilently()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int violao = f.addFuncao(QStringLiteral("Violão"));
    const int ana = f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"));
    f.addMembro(louvor, ana, 0);  // a place without function stored as 0
    int incluidos = 0;
    QVERIFY(InclusaoNaEquipe(f.sessao(), nullptr)
                .Inclui(louvor,
                        {escolhido(ana, QStringLiteral("Ana")), escolhido(ana, QStringLiteral("Ana / Violão"), violao),
                         escolhido(ana, QStringLiteral("Ana / Violão"), violao)},
                        true, false, &incluidos));
    QCOMPARE(incluidos, 1);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodFuncao = :f"),
                     {{QStringLiteral("f"), violao}}),
             1);
    QVERIFY(f.messages().texts().isEmpty());
}

// A refused student enters only when the user answers yes and also holds the permission; either
// one alone leaves him out.
void tst_InclusaoNaEquipe::refusedStudents_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("permissao");
    QTest::addColumn<bool>("admitido");

    QTest::newRow("no to the justification") << int(MS::mrNo) << true << false;
    QTest::newRow("yes without the permission") << int(MS::mrYes) << false << false;
    QTest::newRow("yes with the permission") << int(MS::mrYes) << true << true;
}

// Marta meets both prerequisites and João neither. She must enter in all the rows, whatever
// happens to him, and Inclui returns true even when he stays out.
void tst_InclusaoNaEquipe::refusedStudents()
{
    QFETCH(int, resposta);
    QFETCH(bool, permissao);
    QFETCH(bool, admitido);

    MembrosFixture f;
    Turma turma(f);
    f.exec(QStringLiteral("UPDATE Equipes SET PreRequisitosSerMembro = 'S' WHERE Codigo = :c"),
           {{QStringLiteral("c"), turma.codigo}});
    const int marta = f.addPessoa(QStringLiteral("Marta"), QStringLiteral("F"), QDate(), QStringLiteral("M"));
    const int joao = f.addPessoa(QStringLiteral("João"), QStringLiteral("M"), QDate(), QStringLiteral("C"));
    // The user is left with one unrelated grant, so the permission needed is lacking while the set
    // of permissions is not empty.
    if (!permissao) {
        f.principal->permissoes->SetTodas(false);
        f.principal->permissoes->Concede(QStringLiteral("Outra"));
    }
    f.messages().answerDialog(resposta);
    // Queued for all the rows, although only an admitted student needs a justification.
    f.messages().answerInput(QStringLiteral("Autorizado pelo pastor"));

    QVERIFY(InclusaoNaEquipe(f.sessao(), nullptr)
                .Inclui(turma.codigo, {escolhido(marta, QStringLiteral("Marta")), escolhido(joao, QStringLiteral("João"))},
                        false, false));
    QCOMPARE(turma.membros(QStringLiteral("AND CodParticipante = %1").arg(marta)), 1);
    QCOMPARE(turma.membros(QStringLiteral("AND CodParticipante = %1").arg(joao)), admitido ? 1 : 0);
    // Only the first text is compared, since an answer of yes may be followed by others. The last
    // reason loses its semicolon and ends in a full stop, while the one before it keeps its own.
    QCOMPARE(f.messages().texts().first(),
             QStringLiteral("João não preenche os seguintes pré-requisitos para participar da turma:\n\n"
                            "  -  Não é membro;\n"
                            "  -  Não possui o sexo definido para poder participar desta turma.\n\n"
                            "Deseja cadastrar uma justificativa e incluir na turma assim mesmo?"));
    // A confirmation is recorded for an admitted exception only; Marta, who met the prerequisites,
    // leaves none.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM InclusoesConfirmadas")), admitido ? 1 : 0);
}

// The batch reads every student's rows at once: each one is still judged by
// her own rows, in the order chosen, with the reasons she has alone.
void tst_InclusaoNaEquipe::eachStudentOfABatchHasHerOwnReasons()
{
    MembrosFixture f;
    Turma turma(f);
    f.exec(QStringLiteral("UPDATE Equipes SET PreRequisitosSerMembro = 'S' WHERE Codigo = :c"),
           {{QStringLiteral("c"), turma.codigo}});
    // Four different outcomes: Dora fails membership and sex, Ana passes, Bia fails membership
    // only and Caio sex only. Mixing up the rows of two neighbours would change at least one text.
    const QVector<InclusaoNaEquipe::Escolhido> lote{
        escolhido(f.addPessoa(QStringLiteral("Dora"), QStringLiteral("M"), QDate(), QStringLiteral("C")), QStringLiteral("Dora")),
        escolhido(f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"), QDate(), QStringLiteral("M")), QStringLiteral("Ana")),
        escolhido(f.addPessoa(QStringLiteral("Bia"), QStringLiteral("F"), QDate(), QStringLiteral("C")), QStringLiteral("Bia")),
        escolhido(f.addPessoa(QStringLiteral("Caio"), QStringLiteral("M"), QDate(), QStringLiteral("M")), QStringLiteral("Caio"))};
    InclusaoNaEquipe inclusao(f.sessao(), nullptr);
    QStringList esperadas;
    // Builds the expected questions from MotivosDeRecusa, called for one person at a time, so the
    // batch is held to the same reasons as a single query.
    for (const auto &e : lote) {
        QStringList motivos = inclusao.MotivosDeRecusa(turma.codigo, e.pessoa);
        // Ana has no reasons and gets no question. Without this test, last() would be called on an
        // empty list.
        if (motivos.isEmpty())
            continue;
        // Removes the final semicolon so that the full stop can take its place. It works because
        // both reasons possible here end in a semicolon.
        motivos.last().chop(1);
        esperadas << e.nomePessoa + QStringLiteral(" não preenche os seguintes pré-requisitos para participar da turma:\n\n")
                         + motivos.join(QLatin1Char('\n'))
                         + QStringLiteral(".\n\nDeseja cadastrar uma justificativa e incluir na turma assim mesmo?");
    }
    QCOMPARE(esperadas.size(), 3);
    // One refusal is queued for each expected question, three in all.
    for (int i = 0; i < esperadas.size(); ++i)
        f.messages().answerDialog(MS::mrNo);

    QVERIFY(inclusao.Inclui(turma.codigo, lote, false, false));
    // Equality of the lists checks texts, number and order together: Dora, Bia, Caio.
    QCOMPARE(f.messages().texts(), esperadas);
    QCOMPARE(turma.membros(), 1);
    QCOMPARE(turma.membros(QStringLiteral("AND CodParticipante = %1").arg(lote.at(1).pessoa)), 1);
}

// An empty text, a blank one and one of 101 characters are each turned down and asked for again;
// the fourth is accepted and stored without its outer spaces.
void tst_InclusaoNaEquipe::justificationIsAskedUntilGiven()
{
    MembrosFixture f;
    Turma turma(f);
    const int joao = f.addPessoa(QStringLiteral("João"), QStringLiteral("M"));
    f.messages().answerDialog(MS::mrYes);
    f.messages().answerInput(QString());
    f.messages().answerInput(QStringLiteral("   "));
    f.messages().answerInput(QString(101, QLatin1Char('x')));
    f.messages().answerInput(QStringLiteral(" Turma mista neste semestre "));
    QVERIFY(InclusaoNaEquipe(f.sessao(), nullptr).Inclui(turma.codigo, {escolhido(joao, QStringLiteral("João"))}, false, false));
    QCOMPARE(turma.membros(), 1);
    const JetRecordset rs = f.db().Query(
        QStringLiteral("SELECT CodUsuario, Data, Motivos, CodPessoa, Turma, Justificativa FROM InclusoesConfirmadas"));
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.value(0, 0).toInt(), 1);
    // The date is stored with the time at zero, and the two values are compared as instants, hence
    // the explicit UTC.
    QCOMPARE(rs.value(0, 1).toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC));
    // The reasons are stored as shown in the question, with the closing full stop.
    QCOMPARE(rs.text(0, 2), QStringLiteral("  -  Não possui o sexo definido para poder participar desta turma."));
    QCOMPARE(rs.value(0, 3).toInt(), joao);
    QCOMPARE(rs.value(0, 4).toInt(), turma.codigo);
    QCOMPARE(rs.text(0, 5), QStringLiteral("Turma mista neste semestre"));
    QVERIFY(f.messages().texts().contains(QStringLiteral("A justificativa deve ter no máximo 100 caracteres!")));

    // Cancelling the prompt leaves the person out.
    MembrosFixture g;
    Turma outra(g);
    const int jose = g.addPessoa(QStringLiteral("José"), QStringLiteral("M"));
    g.messages().answerDialog(MS::mrYes);
    // Answering yes and then cancelling the text counts as leaving the person out, not as an
    // error, so Inclui still returns true.
    g.messages().cancelInput();
    QVERIFY(InclusaoNaEquipe(g.sessao(), nullptr).Inclui(outra.codigo, {escolhido(jose, QStringLiteral("José"))}, false, false));
    QCOMPARE(outra.membros(), 0);
}

void tst_InclusaoNaEquipe::deceasedPersonIsKeptOut()
{
    MembrosFixture f;
    Turma turma(f);
    // Rosa is a woman and meets the only prerequisite of the class, so the date of death alone can
    // keep her out.
    const int rosa = f.addPessoa(QStringLiteral("Rosa"), QStringLiteral("F"));
    f.setCampo(QStringLiteral("Participantes"), rosa, QStringLiteral("DataFalec"), QStringLiteral("2025-08-01 00:00:00"));
    QVERIFY(InclusaoNaEquipe(f.sessao(), nullptr).Inclui(turma.codigo, {escolhido(rosa, QStringLiteral("Rosa"))}, false, false));
    QCOMPARE(turma.membros(), 0);
    QVERIFY(f.messages().texts().first().startsWith(QStringLiteral("Rosa faleceu em 01/08/2025! Desta forma")));
}

void tst_InclusaoNaEquipe::historyDialogs()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"));
    const int bia = f.addPessoa(QStringLiteral("Bia"), QStringLiteral("F"));
    const int caio = f.addPessoa(QStringLiteral("Caio"));
    const int violao = f.addFuncao(QStringLiteral("Violão"));
    HistoricoRoteirizado historico(f.db());
    // The history dialogs and the message dialogs take their answers from separate queues. Ana
    // uses one history answer and no message; Bia and Caio each cancel the history and are then
    // asked about the inclusion, so three message answers are needed.
    historico.respostas << true << false << false;  // Ana confirms, Bia and Caio cancel
    f.messages().answerDialog(MS::mrYes);  // history for the batch
    f.messages().answerDialog(MS::mrNo);   // Bia: keep the inclusion
    f.messages().answerDialog(MS::mrYes);  // Caio: cancel it too
    QVERIFY(InclusaoNaEquipe(f.sessao(), &historico)
                .Inclui(louvor,
                        {escolhido(ana, QStringLiteral("Ana / Violão"), violao, QStringLiteral("Violão")),
                         escolhido(bia, QStringLiteral("Bia / Violão"), violao, QStringLiteral("Violão")),
                         escolhido(caio, QStringLiteral("Caio / Violão"), violao, QStringLiteral("Violão"))},
                        true, true));
    // Each request holds the name, the team and the function, in the order of the batch.
    QCOMPARE(historico.pedidos, (QStringList{"Ana / Violão|Louvor|Violão", "Bia / Violão|Louvor|Violão",
                                             "Caio / Violão|Louvor|Violão"}));
    QCOMPARE(f.messages().texts().first(),
             QStringLiteral("Deseja incluir no histórico da(s) pessoa(s) selecionada(s) o seu início nas funções "
                            "escolhida(s) para \"Louvor\"?"));
    // Ana and Bia remain. Cancelling the history removed Caio alone, not the batch.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e"),
                     {{QStringLiteral("e"), louvor}}),
             2);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodParticipante = :p"),
                     {{QStringLiteral("p"), caio}}),
             0);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Historico WHERE CodParticipante = :p AND Complemento = 'Louvor' "
                                    "AND Complemento2 = 'Violão'"),
                     {{QStringLiteral("p"), ana}}),
             1);
    QCOMPARE(historico.itens(), 1);
    // The history dialogs must come before the transaction is opened, so that it never waits for
    // the user.
    QCOMPARE(historico.dialogosEmTransacao, 0);
}

void tst_InclusaoNaEquipe::databaseErrorRollsBackTheBatch()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"));
    const int bia = f.addPessoa(QStringLiteral("Bia"), QStringLiteral("F"));
    HistoricoRoteirizado historico(f.db());
    historico.respostas << true << true;
    // Bia is second in the batch, so Ana comes before the failure and her place has to be undone
    // with it. Both history answers are yes, so no cancelled dialog can explain the empty tables.
    historico.falhaEm = bia;
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(!InclusaoNaEquipe(f.sessao(), &historico)
                 .Inclui(louvor, {escolhido(ana, QStringLiteral("Ana")), escolhido(bia, QStringLiteral("Bia"))}, false, true));
    // Counts the whole table without a condition: not even Ana's place may remain.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes")), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Historico")), 0);
    QCOMPARE(f.messages().texts().last(), QStringLiteral("O disco está cheio."));
    // The connection must be out of the transaction again, ready for the next batch.
    QVERIFY(!f.db().InTransaction());
}

// Paulo enters a women's class as a teacher without any question, whereas João, chosen without a
// function in the tests above, is stopped by the same prerequisite.
void tst_InclusaoNaEquipe::functionsAreNotTestedAsStudents()
{
    MembrosFixture f;
    Turma turma(f);  // women only
    const int prof = f.addFuncao(QStringLiteral("Professor"));
    const int paulo = f.addPessoa(QStringLiteral("Paulo"));
    QVERIFY(InclusaoNaEquipe(f.sessao(), nullptr)
                .Inclui(turma.codigo, {escolhido(paulo, QStringLiteral("Paulo / Professor"), prof, QStringLiteral("Professor"))},
                        true, false));
    QCOMPARE(turma.membros(QStringLiteral("AND CodFuncao = %1").arg(prof)), 1);
    QVERIFY(f.messages().texts().isEmpty());
}

// Needs no window system, since the dialogs are answered by the fixture. The .moc include below is
// required because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_InclusaoNaEquipe)
#include "tst_InclusaoNaEquipe.moc"
