/*
 * Runs the upgrade steps as one sequence and then uses the result: the saved queries are executed,
 * and the steps are repeated against a snapshot. Three tests start from the step 20 schema of
 * AfterLoginFixture, the last from a new database through SchemaFixture. Both routes end in
 * failingQueries(), which needs the finished schema.
 */
#include "support/AfterLoginFixture.h"
#include "support/SchemaFixture.h"
#include "core/db/DbError.h"

#include <QTest>

// All the steps after the login, one after the other, on the schema the
// steps before the login leave; then every saved query on the result.
class TestStepsAfterLoginChain : public QObject
{
    Q_OBJECT

private slots:
    void chainRunsWithoutAReport();
    void everySavedQueryRunsOnTheFinalSchema();
    void secondRunOfEveryStepChangesNothing();
    void savedQueriesRunAfterTheWholeChainFromANewDatabase();

private:
    static QStringList failingQueries(JetConnection &db);
};

QStringList TestStepsAfterLoginChain::failingQueries(JetConnection &db)
{
    // Failures are collected as "name: message", so one run reports every query that raises a
    // DbError, not just the first.
    const JetRecordset queries = db.Query(QStringLiteral("SELECT Nome, TextoSQL FROM ConsultasSQL ORDER BY Nome"));
    QStringList failures;
    for (const QVector<QVariant> &q : queries.rows()) {
        try {
            db.Query(q.at(1).toString());
        } catch (const DbError &e) {
            failures << q.at(0).toString() + QStringLiteral(": ") + e.message();
        }
    }
    return failures;
}

void TestStepsAfterLoginChain::chainRunsWithoutAReport()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    QCOMPARE(f.messages.texts(), QStringList());
    // Step 303 loads 51 of these queries; later steps bring the other 15.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM ConsultasSQL")), 66);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TipoEmail")), 4);
}

void TestStepsAfterLoginChain::everySavedQueryRunsOnTheFinalSchema()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM ConsultasSQL")), 66);
    QCOMPARE(failingQueries(f.db), QStringList());
}

void TestStepsAfterLoginChain::secondRunOfEveryStepChangesNothing()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    const QStringList before = f.snapshot();
    // Each step runs again on the final schema, not on the one it first met. Comparing after every
    // single run shows which step changed something.
    for (const QString &id : AfterLoginFixture::ids()) {
        if (id == QStringLiteral("30"))
            continue; // its template files are gone once loaded
        f.run(id);
        QCOMPARE(f.snapshot(), before);
    }
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestStepsAfterLoginChain::savedQueriesRunAfterTheWholeChainFromANewDatabase()
{
    SchemaFixture f;
    // If the chain fails, QVERIFY ends the test here, before the counts are read.
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    QCOMPARE(f.messages().texts(), QStringList());
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM ConsultasSQL")).toInt(), 66);
    // The system's own four and the four the chain adds.
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM TipoEmail")).toInt(), 8);
    QCOMPARE(failingQueries(f.db()), QStringList());
}

QTEST_GUILESS_MAIN(TestStepsAfterLoginChain)
#include "tst_StepsAfterLoginChain.moc"
