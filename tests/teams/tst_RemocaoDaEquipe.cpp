/*
 * Runs RemocaoDaEquipe::Remove on a small database and compares its result with the rows left and
 * the messages shown. Each test adds a team, a person and membership rows, queues the dialog
 * answers in the order they will be asked, and then calls Remove once. The first two tests pass a
 * null history; the last two pass a HistoricoRoteirizado, whose queued replies stand for the
 * user's choice in the history dialog and which can be told to fail for one person.
 */
#include "support/HistoricoRoteirizado.h"
#include "support/MembrosFixture.h"

#include "teams/RemocaoDaEquipe.h"

#include <QTest>

namespace {

using MS = MessageService;

const QString kConfirma = QStringLiteral("Confirma a exclusão do registro participante/função selecionado?");
// Looked up as a whole text among the shown messages, so it has to match what Remove shows
// character by character.
const QString kLider = QStringLiteral("Este participante é o líder da equipe. Se ele for removido, a equipe ficará sem "
                                      "líder e você poderá escolher outra pessoa pertencente a ela para liderá-la. "
                                      "Confrma a exclusão do participante líder da equipe?");

} // namespace

// "Remove" of one membership row: the graded student, the leader's only
// row, the exit history, and one transaction for what it writes.
class tst_RemocaoDaEquipe : public QObject
{
    Q_OBJECT

private slots:
    void gradedStudentStays_data();
    void gradedStudentStays();
    void leader_data();
    void leader();
    void exitHistory_data();
    void exitHistory();
    void databaseErrorKeepsEverything();
};

void tst_RemocaoDaEquipe::gradedStudentStays_data()
{
    QTest::addColumn<QString>("avaliacao");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<bool>("porFuncao");
    QTest::addColumn<bool>("removido");

    QTest::newRow("approved, student row") << "S" << "Aprovado" << false << false;
    // Here the function row is the one to be removed while the grade stands on the other row. The
    // refusal shows that the evaluation counts for the student in the class, not for the single
    // row.
    QTest::newRow("graded, through a function row") << "S" << "Nota" << true << false;
    QTest::newRow("note only") << "S" << "Obs" << false << false;
    // An empty column name skips the UPDATE, so the student has no evaluation at all.
    QTest::newRow("no evaluation recorded") << "S" << "" << false << true;
    // The same grade does not hold the student when the team's Avaliacao is "N".
    QTest::newRow("class not evaluated") << "N" << "Nota" << false << true;
}

void tst_RemocaoDaEquipe::gradedStudentStays()
{
    QFETCH(QString, avaliacao);
    QFETCH(QString, coluna);
    QFETCH(bool, porFuncao);
    QFETCH(bool, removido);

    MembrosFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    f.setCampo(QStringLiteral("Equipes"), turma, QStringLiteral("Avaliacao"), avaliacao);
    const int monitor = f.addFuncao(QStringLiteral("Monitor"));
    const int lia = f.addPessoa(QStringLiteral("Lia"), QStringLiteral("F"));
    const int chave = f.addMembro(turma, lia, 0);
    // Lia has two rows, one without function and one as Monitor, so a removal leaves 1 and a
    // refusal leaves 2.
    f.addMembro(turma, lia, monitor);
    // A column name cannot be a bound parameter, so it is put into the text and only the value and
    // the key are bound. Nota takes a number, the other columns an "S".
    if (!coluna.isEmpty())
        f.exec(QStringLiteral("UPDATE EquipesXParticipantes SET %1 = :v WHERE CodEquipesXParticipantes = :k").arg(coluna),
               {{QStringLiteral("v"), coluna == QLatin1String("Nota") ? QVariant(8.5) : QVariant("S")},
                {QStringLiteral("k"), chave}});
    f.messages().answerDialog(MS::mrYes);
    QCOMPARE(RemocaoDaEquipe(f.sessao(), nullptr)
                 .Remove(turma, lia, porFuncao ? monitor : 0, QStringLiteral("Lia"), QStringLiteral("Monitor"),
                         QStringLiteral("Lia")),
             removido);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes")), removido ? 1 : 2);
    // The list holds the refusal alone, so a graded student is turned down before any confirmation
    // is asked.
    if (!removido)
        QCOMPARE(f.messages().texts(), QStringList{RemocaoDaEquipe::kAlunoAvaliado});
}

void tst_RemocaoDaEquipe::leader_data()
{
    QTest::addColumn<bool>("duasLinhas");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("removido");
    QTest::addColumn<bool>("continuaLider");

    QTest::newRow("only row, yes") << false << int(MS::mrYes) << true << false;
    QTest::newRow("only row, no") << false << int(MS::mrNo) << false << true;
    // The -1 queues no second answer, because the leader question is not expected while another
    // row of the same person remains.
    QTest::newRow("one of two rows") << true << -1 << true << true;
}

void tst_RemocaoDaEquipe::leader()
{
    QFETCH(bool, duasLinhas);
    QFETCH(int, resposta);
    QFETCH(bool, removido);
    QFETCH(bool, continuaLider);

    MembrosFixture f;
    const int celula = f.addEquipe(QStringLiteral("Célula Norte"), f.igreja, QStringLiteral("L"));
    const int davi = f.addPessoa(QStringLiteral("Davi"));
    f.setCampo(QStringLiteral("Equipes"), celula, QStringLiteral("CodLider"), davi);
    f.addMembro(celula, davi);
    if (duasLinhas)
        f.addMembro(celula, davi, f.addFuncao(QStringLiteral("Anfitrião")));
    // The first answer is for the plain confirmation and the second for the leader question, so
    // the order matters.
    f.messages().answerDialog(MS::mrYes);
    if (resposta >= 0)
        f.messages().answerDialog(resposta);
    QCOMPARE(RemocaoDaEquipe(f.sessao(), nullptr).Remove(celula, davi, 0, QStringLiteral("Davi"), QString(), QStringLiteral("Davi")),
             removido);
    QCOMPARE(f.messages().texts().contains(kLider), !duasLinhas);
    // With the only row gone the team must lose its leader, so no team has Davi in CodLider. After
    // a "no", or with the second row left, he still leads it.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE CodLider = :p"), {{QStringLiteral("p"), davi}}),
             continuaLider ? 1 : 0);
    // Counts only the row without function, the one Remove was asked for with function 0. The row
    // as "Anfitrião" does not enter the count.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodFuncao IS NULL")), removido ? 0 : 1);
}

void tst_RemocaoDaEquipe::exitHistory_data()
{
    // The answer to the history question, then the reply of the history dialog, then the number of
    // history items expected.
    QTest::addColumn<int>("pergunta");
    QTest::addColumn<bool>("dialogo");
    QTest::addColumn<int>("itens");

    QTest::newRow("history confirmed") << int(MS::mrYes) << true << 1;
    // Cancelling the dialog gives up the history item but not the removal, which the test expects
    // in every row.
    QTest::newRow("history dialog cancelled") << int(MS::mrYes) << false << 0;
    QTest::newRow("history declined") << int(MS::mrNo) << false << 0;
}

void tst_RemocaoDaEquipe::exitHistory()
{
    QFETCH(int, pergunta);
    QFETCH(bool, dialogo);
    QFETCH(int, itens);

    MembrosFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    const int tenor = f.addFuncao(QStringLiteral("Tenor"));
    const int eli = f.addPessoa(QStringLiteral("Eli"));
    f.addMembro(coral, eli, tenor);
    HistoricoRoteirizado historico(f.db());
    historico.respostas << dialogo;
    f.messages().answerDialog(MS::mrYes);
    f.messages().answerDialog(pergunta);
    QVERIFY(RemocaoDaEquipe(f.sessao(), &historico)
                .Remove(coral, eli, tenor, QStringLiteral("Eli"), QStringLiteral("Tenor"), QStringLiteral("Eli / Tenor")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes")), 0);
    QCOMPARE(historico.itens(), itens);
    // Index 0 is the confirmation, so the history question must come second.
    QCOMPARE(f.messages().texts().at(1), QStringLiteral("Deseja incluir no histórico de \"Eli\" sua saída desta função?"));
    if (pergunta == MS::mrYes)
        QCOMPARE(historico.pedidos, QStringList{QStringLiteral("Eli|Coral|Tenor")});
    // A dialog opened inside a transaction would hold it open for as long as the user thinks.
    QCOMPARE(historico.dialogosEmTransacao, 0);
}

void tst_RemocaoDaEquipe::databaseErrorKeepsEverything()
{
    MembrosFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    const int eli = f.addPessoa(QStringLiteral("Eli"));
    f.setCampo(QStringLiteral("Equipes"), coral, QStringLiteral("CodLider"), eli);
    f.addMembro(coral, eli);
    HistoricoRoteirizado historico(f.db());
    historico.respostas << true;
    // Makes the history fail for Eli, so the error comes after all questions were answered with
    // yes.
    historico.falhaEm = eli;
    // Three questions come up, since Eli leads the team and has only this row: the confirmation,
    // the leader question and the history question.
    for (int i = 0; i < 3; ++i)
        f.messages().answerDialog(MS::mrYes);
    QVERIFY(!RemocaoDaEquipe(f.sessao(), &historico).Remove(coral, eli, 0, QStringLiteral("Eli"), QString(), QStringLiteral("Eli")));
    QCOMPARE(f.messages().texts().last(), QStringLiteral("O disco está cheio."));
    // The membership and the leader link must both be as before: the failure of the history takes
    // the whole removal back.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE CodLider = :p"), {{QStringLiteral("p"), eli}}), 1);
}

// No widget is created here, so an application without GUI is enough.
QTEST_GUILESS_MAIN(tst_RemocaoDaEquipe)
#include "tst_RemocaoDaEquipe.moc"
