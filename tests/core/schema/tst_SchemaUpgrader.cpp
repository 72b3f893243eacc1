/*
 * Drives SchemaUpgrader with small steps made for the test, most of which add their own flag as a
 * row to the table Passos. The rows then show which steps ran, in what order, and whether a failed
 * one was rolled back. The tests compare them with the flags under "Correcoes" in the settings
 * file, the UpgradeRecord in the database and the messages shown. A later start is played by a
 * second SchemaUpgrader on the same database. Together the tests fix one rule: a record in the
 * database outweighs the flags, and a database without a record takes the flags over.
 */
#include "core/db/DbError.h"
#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/UpgradeRecord.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The runner on steps of its own: the order of the flags, the three shapes,
// what a failure leaves behind, and the database's own record of the steps.
class TestSchemaUpgrader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void flagKeysInTheirFixedOrder();
    void runsPendingStepsInOrderAndWritesTheirFlags();
    void stepWithItsFlagSetDoesNotRun();
    void progressIsToldBeforeEachStepThatRuns();
    void failedStepKeepsItsFlagFalse_data();
    void failedStepKeepsItsFlagFalse();
    void reportedStatementCostsOnlyItself();
    void messageWithoutErrorText();
    void fatalFailureStopsThePhase();
    void stepRecordedInTheDatabaseIsNotRunAgain();
    void administratorAsksForAStepAgain();
    void restoredOlderDatabaseIsBroughtForward();
    void databaseWithoutRecordAdoptsTheFlags();
    void flagThatCannotBeWrittenIsWrittenAtTheNextStart();
    void pendingStepsByFlagsOrByTheRecord();
    void startAfterTheLastStepClearsTheUnfinishedMark();
    void factsOfAStepOutliveARestart();

private:
    UpgradeStep insertStep(const QString &flag, UpgradeStep::Shape shape, bool fails = false,
                           bool fatal = false);
    QStringList rows();
    QStringList flagsSet(IniFile &ini);

    // Members are destroyed in reverse order, so the context goes before the objects it was built
    // on, and the folder goes last, after the connection to the file inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<JetConnection> m_db;
    std::unique_ptr<ScriptedMessageService> m_messages;
    std::unique_ptr<DdlRoutines> m_ddl;
    std::unique_ptr<IniFile> m_ini;
    std::unique_ptr<UpgradeContext> m_context;
};

// Qt Test calls this before each test function and before each data row, so no test sees the rows,
// flags or record of another.
void TestSchemaUpgrader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(path);
    m_db = std::make_unique<JetConnection>();
    m_db->Open(path);
    // No record of the steps is created here. A test that needs one before the upgrader runs calls
    // UpgradeRecord::Create() itself.
    m_db->Execute(QStringLiteral("CREATE TABLE Passos (Nome Text(30))"));
    m_messages = std::make_unique<ScriptedMessageService>();
    m_ddl = std::make_unique<DdlRoutines>(*m_db, *m_messages);
    m_ini = std::make_unique<IniFile>(m_dir->filePath(QStringLiteral("QuorvelleRemoto.ini")));
    m_context.reset(new UpgradeContext{*m_db, *m_ddl, *m_ini, *m_messages, m_dir->path()});
}

void TestSchemaUpgrader::cleanup()
{
    // The connection goes before the next init() replaces m_dir, whose destructor deletes the
    // folder with the database in it.
    m_context.reset();
    m_db.reset();
}

// Makes a step whose only work is one row in Passos. With fails set it throws after the insert, so
// there is something to roll back; fatal decides whether such a failure ends the phase.
UpgradeStep TestSchemaUpgrader::insertStep(const QString &flag, UpgradeStep::Shape shape, bool fails,
                                           bool fatal)
{
    // The message is built from the step's id: Versao240 gives "banco de dados(240)", and the
    // runner adds the text of the error, here "falhou".
    return {flag, shape, SchemaUpgrader::ConversionErrorMessage(SchemaUpgrader::StepId(flag)), fatal,
            [flag, fails](UpgradeContext &context) {
                context.db.Execute(QStringLiteral("INSERT INTO Passos (Nome) VALUES (:n)"),
                                   {{QStringLiteral("n"), flag}});
                if (fails)
                    throw DbError(QStringLiteral("falhou"));
            }};
}

QStringList TestSchemaUpgrader::rows()
{
    QStringList names;
    // The rowid grows with each insert, so the names come back in the order in which the steps
    // ran.
    const JetRecordset rs = m_db->Query(QStringLiteral("SELECT Nome FROM Passos ORDER BY rowid"));
    for (const auto &row : rs.rows())
        names << row.at(0).toString();
    return names;
}

QStringList TestSchemaUpgrader::flagsSet(IniFile &ini)
{
    QStringList set;
    // Walking Keys() gives the flags in their fixed order, whatever order they were written in. A
    // missing flag reads as false and is left out.
    for (const QString &key : SchemaUpgrader::Keys()) {
        if (ini.ReadBool(QStringLiteral("Correcoes"), key, false))
            set << key;
    }
    return set;
}

void TestSchemaUpgrader::flagKeysInTheirFixedOrder()
{
    // The order cannot be worked out by sorting the numbers: Versao21118 comes before Versao30,
    // and Versao3085 before Versao309. The position matters elsewhere too, since
    // SchemaFixture::Run() takes the first six flags as the phase before the login.
    const QStringList expected = QStringLiteral(
        "BD1 BD2 BD3 BD4 BD5 Versao20 Versao203 Versao220 Versao231 Versao240 Versao250 Versao270 "
        "Versao280 Versao290 Versao2100 Versao2110 Versao2116 Versao21110 Versao21115 Versao21118 "
        "Versao30 Versao303 Versao304 Versao305 Versao307 Versao3071 Versao3072 Versao308 Versao3081 "
        "Versao3085 Versao309 Versao3010 Versao3012 Versao3013").split(QLatin1Char(' '));
    QCOMPARE(SchemaUpgrader::Keys(), expected);
    // The key list does not depend on the steps given, so an upgrader with no steps still reports
    // all of it.
    const SchemaUpgrader upgrader({}, {});
    QCOMPARE(upgrader.FlagKeys(), expected);
    // Only the "Versao" prefix is cut off; a BD flag is its own id.
    QCOMPARE(SchemaUpgrader::StepId(QStringLiteral("Versao21110")), QStringLiteral("21110"));
    QCOMPARE(SchemaUpgrader::StepId(QStringLiteral("BD4")), QStringLiteral("BD4"));
}

void TestSchemaUpgrader::runsPendingStepsInOrderAndWritesTheirFlags()
{
    using Shape = UpgradeStep::Shape;
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD1"), Shape::Transactional),
                             insertStep(QStringLiteral("Versao20"), Shape::WithoutTransaction)},
                            {insertStep(QStringLiteral("Versao2116"), Shape::Silent),
                             insertStep(QStringLiteral("Versao21110"), Shape::Silent)});
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    // The steps of the second list have not run yet: each phase runs only its own list.
    QCOMPARE(rows(), QStringList({"BD1", "Versao20"}));
    QVERIFY(upgrader.RunAfterLogin(*m_context));
    const QStringList all{"BD1", "Versao20", "Versao2116", "Versao21110"};
    QCOMPARE(rows(), all);
    // ranSteps() gathers the steps of both phases, not just those of the last call.
    QCOMPARE(upgrader.ranSteps(), all);
    QCOMPARE(flagsSet(*m_ini), all);
    QCOMPARE(UpgradeRecord(*m_db).DoneSteps(), all);
    QVERIFY(m_messages->entries().isEmpty());
}

void TestSchemaUpgrader::stepWithItsFlagSetDoesNotRun()
{
    m_ini->WriteBool(QStringLiteral("Correcoes"), QStringLiteral("BD2"), true);
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD1"), UpgradeStep::Shape::Transactional),
                             insertStep(QStringLiteral("BD2"), UpgradeStep::Shape::Transactional)},
                            {});
    // A database that never kept a record takes BD2 as done.
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    QCOMPARE(rows(), QStringList({"BD1"}));
}

void TestSchemaUpgrader::progressIsToldBeforeEachStepThatRuns()
{
    m_ini->WriteBool(QStringLiteral("Correcoes"), QStringLiteral("BD2"), true);
    using Shape = UpgradeStep::Shape;
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD1"), Shape::Transactional),
                             insertStep(QStringLiteral("BD2"), Shape::Transactional),
                             insertStep(QStringLiteral("Versao20"), Shape::WithoutTransaction)},
                            {insertStep(QStringLiteral("Versao2116"), Shape::Silent)});
    QStringList told;
    m_context->progress = [&](const QString &flag, int index, int total) {
        // Told before the step: its row is not there yet.
        told << QStringLiteral("%1 %2/%3 %4").arg(flag).arg(index).arg(total).arg(rows().size());
    };
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    QVERIFY(upgrader.RunAfterLogin(*m_context));
    // The index is the step's place in its phase's list, with skipped steps counted: BD2 is passed
    // over, so Versao20 is told as 3 of 3, with the one row of BD1 present. The count starts again
    // after the login, so Versao2116 is 1 of 1, with two rows present.
    QCOMPARE(told, QStringList({"BD1 1/3 0", "Versao20 3/3 1", "Versao2116 1/1 2"}));
    // A second start has nothing to run and nothing to tell.
    told.clear();
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    QVERIFY(told.isEmpty());
}

void TestSchemaUpgrader::failedStepKeepsItsFlagFalse_data()
{
    // The shape travels as an int and the test casts it back.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("rowsLeft");
    const QString message = QStringLiteral(
        "Erro na conversão do banco de dados(240). As alterações não puderam ser realizadas: falhou");
    // Only the row of the step after the failing one is left, which shows both that the failed
    // insert was rolled back and that the phase went on.
    QTest::newRow("transactional") << int(UpgradeStep::Shape::Transactional) << QStringList{message}
                                   << QStringList{"Versao3013"};
    // A silent step rolls back in the same way but tells the user nothing.
    QTest::newRow("silent") << int(UpgradeStep::Shape::Silent) << QStringList() << QStringList{"Versao3013"};
    // A step with no transaction of its own runs in the runner's: what it did
    // before the failure goes too, and the next start runs it whole.
    QTest::newRow("without transaction") << int(UpgradeStep::Shape::WithoutTransaction)
                                         << QStringList{message}
                                         << QStringList{"Versao3013"};
}

void TestSchemaUpgrader::failedStepKeepsItsFlagFalse()
{
    QFETCH(int, shape);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, rowsLeft);
    SchemaUpgrader upgrader({}, {insertStep(QStringLiteral("Versao240"), UpgradeStep::Shape(shape), true),
                                 insertStep(QStringLiteral("Versao3013"), UpgradeStep::Shape::Transactional)});
    // The failing step is not fatal, so the phase still returns true.
    QVERIFY(upgrader.RunAfterLogin(*m_context));
    QCOMPARE(m_messages->texts(), messages);
    QCOMPARE(rows(), rowsLeft);
    QCOMPARE(flagsSet(*m_ini), QStringList({"Versao3013"}));
    QCOMPARE(UpgradeRecord(*m_db).DoneSteps(), QStringList({"Versao3013"}));
    // A transaction left open by the failure would hold the later writes uncommitted, so the level
    // must be back at zero.
    QCOMPARE(m_db->TransLevel(), 0);
}

void TestSchemaUpgrader::reportedStatementCostsOnlyItself()
{
    // Passos has no column Inexistente, so this statement fails when it runs.
    const QString bad = QStringLiteral("INSERT INTO Passos (Nome, Inexistente) VALUES (\"x\", 1)");
    UpgradeStep step{QStringLiteral("Versao220"), UpgradeStep::Shape::WithoutTransaction, QString(), false,
                     [&bad](UpgradeContext &context) {
                         context.ddl.ExecutaConsultaSemTransacao(QStringLiteral("INSERT INTO Passos (Nome) VALUES (\"antes\")"));
                         // ExecutaConsultaSemTransacao reports the error itself and does not throw
                         // it to the runner. The step therefore goes on to "depois", ends normally
                         // and gets its flag.
                         context.ddl.ExecutaConsultaSemTransacao(bad);
                         context.ddl.ExecutaConsultaSemTransacao(QStringLiteral("INSERT INTO Passos (Nome) VALUES (\"depois\")"));
                     }};
    SchemaUpgrader upgrader({}, {step});
    QVERIFY(upgrader.RunAfterLogin(*m_context));
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Erro na instrução: ") + bad});
    QCOMPARE(rows(), QStringList({"antes", "depois"}));
    QCOMPARE(flagsSet(*m_ini), QStringList({"Versao220"}));
    QCOMPARE(m_db->TransLevel(), 0);
}

void TestSchemaUpgrader::messageWithoutErrorText()
{
    UpgradeStep step = insertStep(QStringLiteral("Versao231"), UpgradeStep::Shape::Transactional, true, true);
    step.errorMessage = QStringLiteral("Não foi possível realizar as alterações (231)!");
    // The step still throws "falhou", but the message must appear exactly as written, without that
    // text.
    step.showErrorText = false;
    SchemaUpgrader upgrader({}, {step});
    QVERIFY(!upgrader.RunAfterLogin(*m_context));
    QCOMPARE(m_messages->texts(), QStringList({"Não foi possível realizar as alterações (231)!"}));
}

void TestSchemaUpgrader::fatalFailureStopsThePhase()
{
    using Shape = UpgradeStep::Shape;
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD1"), Shape::Transactional),
                             insertStep(QStringLiteral("BD2"), Shape::Transactional, true, true),
                             insertStep(QStringLiteral("BD3"), Shape::Transactional)},
                            {});
    QVERIFY(!upgrader.RunBeforeLogin(*m_context));
    // BD1 was committed on its own before BD2 began, so it keeps its row and its flag. The row of
    // BD2 is rolled back, and BD3 is not started.
    QCOMPARE(rows(), QStringList({"BD1"}));
    QCOMPARE(flagsSet(*m_ini), QStringList({"BD1"}));
    QCOMPARE(m_messages->texts(),
             QStringList({"Erro na conversão do banco de dados(BD2). As alterações não puderam ser realizadas: falhou"}));
}

void TestSchemaUpgrader::stepRecordedInTheDatabaseIsNotRunAgain()
{
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD4"), UpgradeStep::Shape::Transactional)}, {});
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    // The settings file loses the flag: the database knows better.
    m_ini->DeleteKey(QStringLiteral("Correcoes"), QStringLiteral("BD4"));
    SchemaUpgrader again({insertStep(QStringLiteral("BD4"), UpgradeStep::Shape::Transactional)}, {});
    QVERIFY(again.RunBeforeLogin(*m_context));
    // A single row shows that the second upgrader did not run the step; it only wrote the lost
    // flag back from the record.
    QCOMPARE(rows(), QStringList({"BD4"}));
    QVERIFY(again.ranSteps().isEmpty());
    QVERIFY(m_ini->ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD4"), false));
}

void TestSchemaUpgrader::administratorAsksForAStepAgain()
{
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD4"), UpgradeStep::Shape::Transactional)}, {});
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    // By flag or by id, in any case; a name that is no step is passed over.
    m_ini->WriteString(QStringLiteral("Correcoes"), QStringLiteral("Refazer"), QStringLiteral("bd4, 240 Versao999"));
    // Commas and blanks both separate the names. "bd4" matches BD4 whatever its case, "240" is the
    // id of Versao240, and Versao999 is dropped because it is not in Keys().
    QCOMPARE(SchemaUpgrader::RedoRequested(*m_ini), QStringList({"BD4", "Versao240"}));
    QVERIFY(SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
    SchemaUpgrader again({insertStep(QStringLiteral("BD4"), UpgradeStep::Shape::Transactional)}, {});
    QVERIFY(again.RunBeforeLogin(*m_context));
    // The second row shows that the request outweighs both the record and the flag, which already
    // had BD4 as done.
    QCOMPARE(rows(), QStringList({"BD4", "BD4"}));
    QCOMPARE(again.ranSteps(), QStringList{QStringLiteral("BD4")});
    // The request has to go once it is carried out, or each later start would run BD4 again.
    QVERIFY(!m_ini->ValueExists(QStringLiteral("Correcoes"), QStringLiteral("Refazer")));
    QVERIFY(m_ini->ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD4"), false));
    // Asked once, run once.
    SchemaUpgrader third({insertStep(QStringLiteral("BD4"), UpgradeStep::Shape::Transactional)}, {});
    QVERIFY(third.RunBeforeLogin(*m_context));
    QVERIFY(third.ranSteps().isEmpty());
}

void TestSchemaUpgrader::restoredOlderDatabaseIsBroughtForward()
{
    // An empty record next to a set flag is what remains when an older copy of the database is put
    // back beside newer settings. The record is believed, so BD5 runs, while in
    // stepWithItsFlagSetDoesNotRun() the same kind of flag, with no record, stops its step.
    UpgradeRecord(*m_db).Create();
    m_ini->WriteBool(QStringLiteral("Correcoes"), QStringLiteral("BD5"), true);
    QVERIFY(SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD5"), UpgradeStep::Shape::Transactional)}, {});
    QVERIFY(upgrader.RunBeforeLogin(*m_context));
    QCOMPARE(rows(), QStringList({"BD5"}));
    QVERIFY(UpgradeRecord(*m_db).IsDone(QStringLiteral("BD5")));
}

void TestSchemaUpgrader::databaseWithoutRecordAdoptsTheFlags()
{
    // Writes true for every key except Versao3013, which gets false.
    for (const QString &key : SchemaUpgrader::Keys())
        m_ini->WriteBool(QStringLiteral("Correcoes"), key, key != QLatin1String("Versao3013"));
    SchemaUpgrader upgrader({}, {insertStep(QStringLiteral("Versao3012"), UpgradeStep::Shape::Transactional),
                                 insertStep(QStringLiteral("Versao3013"), UpgradeStep::Shape::Transactional)});
    QVERIFY(upgrader.RunAfterLogin(*m_context));
    QCOMPARE(rows(), QStringList({"Versao3013"}));
    // The record holds all 34 keys: 33 taken over from the flags, although this upgrader was given
    // only two steps, and Versao3013 from its own run.
    QCOMPARE(UpgradeRecord(*m_db).DoneSteps().size(), SchemaUpgrader::Keys().size());
    QVERIFY(!SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
}

void TestSchemaUpgrader::flagThatCannotBeWrittenIsWrittenAtTheNextStart()
{
    // The folder "sem-pasta" is never created, so writing a flag to this file fails.
    IniFile unreachable(m_dir->filePath(QStringLiteral("sem-pasta/QuorvelleRemoto.ini")));
    UpgradeContext context{*m_db, *m_ddl, unreachable, *m_messages, m_dir->path()};
    SchemaUpgrader upgrader({insertStep(QStringLiteral("BD1"), UpgradeStep::Shape::Transactional)}, {});
    // A flag that cannot be written does not fail the phase. The user gets one message, and the
    // step stays done in the record.
    QVERIFY(upgrader.RunBeforeLogin(context));
    QCOMPARE(m_messages->texts().size(), 1);
    QVERIFY(UpgradeRecord(*m_db).IsDone(QStringLiteral("BD1")));
    SchemaUpgrader next({insertStep(QStringLiteral("BD1"), UpgradeStep::Shape::Transactional)}, {});
    // This start uses the settings file that can be written: it finds BD1 in the record, leaves
    // the step alone and writes the missing flag.
    QVERIFY(next.RunBeforeLogin(*m_context));
    QCOMPARE(rows(), QStringList({"BD1"}));
    QVERIFY(m_ini->ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD1"), false));
}

void TestSchemaUpgrader::pendingStepsByFlagsOrByTheRecord()
{
    // Goes through the four cases in turn: no flags and no record, pending; all flags and no
    // record, nothing pending; all flags but an empty record, pending again; all flags and a full
    // record, nothing pending.
    QVERIFY(SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
    for (const QString &key : SchemaUpgrader::Keys())
        m_ini->WriteBool(QStringLiteral("Correcoes"), key, true);
    QVERIFY(!SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
    UpgradeRecord record(*m_db);
    record.Create();
    QVERIFY(SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
    for (const QString &key : SchemaUpgrader::Keys())
        record.MarkDone(key);
    QVERIFY(!SchemaUpgrader::HasPendingSteps(*m_db, *m_ini));
}

// A kill after the last step's commit and before the mark was cleared: the
// next start, with nothing pending, clears it (or the next upgrade would take
// the mark for its own and skip its copies).
void TestSchemaUpgrader::startAfterTheLastStepClearsTheUnfinishedMark()
{
    UpgradeRecord record(*m_db);
    record.Create();
    record.MarkUpgradeStarted();
    record.RememberFact(QStringLiteral("CaminhoFotoCriado"));
    SchemaUpgrader upgrader({}, {});
    // While steps are still pending, the call must leave the mark in place, since the unfinished
    // upgrade is still to be resumed.
    QVERIFY(upgrader.PendingInDatabase(*m_db, *m_ini));
    QVERIFY(record.UpgradeUnfinished());
    for (const QString &key : SchemaUpgrader::Keys()) {
        m_ini->WriteBool(QStringLiteral("Correcoes"), key, true);
        record.MarkDone(key);
    }
    SchemaUpgrader next({}, {});
    // This call does more than answer: finding nothing pending, it also clears the mark and the
    // remembered facts.
    QVERIFY(!next.PendingInDatabase(*m_db, *m_ini));
    QVERIFY(!record.UpgradeUnfinished());
    QVERIFY(record.Facts().isEmpty());
}

// What step 20 did reaches step 220 across a kill between the two: the fact
// is written with step 20's transaction and read back by the next start.
void TestSchemaUpgrader::factsOfAStepOutliveARestart()
{
    // The body runs before the throw, so a failing step has already set its fact on the context
    // when it fails.
    const auto step = [](const QString &flag, bool fails, std::function<void(UpgradeContext &)> body) {
        return UpgradeStep{flag, UpgradeStep::Shape::Transactional, QString(), false, [fails, body](UpgradeContext &c) {
                               body(c);
                               if (fails)
                                   throw DbError(QStringLiteral("falhou"));
                           }};
    };
    // The failing step is listed first on purpose: if its fact stayed on the context, it could be
    // saved along with the step that succeeds after it.
    SchemaUpgrader first({step(QStringLiteral("Versao20"), true, [](UpgradeContext &c) { c.createdCaminhoFoto = true; }),
                          step(QStringLiteral("BD1"), false, [](UpgradeContext &c) { c.rebuiltSongNameIndex = true; })},
                         {});
    QVERIFY(first.RunBeforeLogin(*m_context));

    // The next start: a new context, as after a kill.
    UpgradeContext restarted{*m_db, *m_ddl, *m_ini, *m_messages, m_dir->path()};
    // Each variable starts as the opposite of what is expected, so the test also fails if the step
    // does not run at all.
    bool seen = false, photo = true;
    SchemaUpgrader second({}, {step(QStringLiteral("Versao220"), false, [&](UpgradeContext &c) {
                                   seen = c.rebuiltSongNameIndex;
                                   photo = c.createdCaminhoFoto;
                               })});
    // Only the second phase runs in this start, so the facts must be read back there too and not
    // just before the login.
    QVERIFY(second.RunAfterLogin(restarted));
    QVERIFY(seen);
    // A step that failed left nothing of itself, its facts neither.
    QVERIFY(!photo);
}

QTEST_GUILESS_MAIN(TestSchemaUpgrader)
#include "tst_SchemaUpgrader.moc"
