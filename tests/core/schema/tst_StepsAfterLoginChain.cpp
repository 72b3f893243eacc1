#include "support/AfterLoginFixture.h"
#include "db/DbError.h"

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
};

void TestStepsAfterLoginChain::chainRunsWithoutAReport()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM ConsultasSQL")), 66);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TipoEmail")), 4);
}

void TestStepsAfterLoginChain::everySavedQueryRunsOnTheFinalSchema()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    const JetRecordset queries = f.db.Query(QStringLiteral("SELECT Nome, TextoSQL FROM ConsultasSQL ORDER BY Nome"));
    QCOMPARE(queries.RecordCount(), 66);
    QStringList failures;
    for (const QVector<QVariant> &q : queries.rows()) {
        try {
            f.db.Query(q.at(1).toString());
        } catch (const DbError &e) {
            failures << q.at(0).toString() + QStringLiteral(": ") + e.message();
        }
    }
    QCOMPARE(failures, QStringList());
}

void TestStepsAfterLoginChain::secondRunOfEveryStepChangesNothing()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    const QStringList before = f.snapshot();
    for (const QString &id : AfterLoginFixture::ids()) {
        if (id == QStringLiteral("30"))
            continue; // its template files are gone once loaded
        f.run(id);
        QCOMPARE(f.snapshot(), before);
    }
    QCOMPARE(f.messages.texts(), QStringList());
}

QTEST_GUILESS_MAIN(TestStepsAfterLoginChain)
#include "tst_StepsAfterLoginChain.moc"
