#include "db/DbError.h"
#include "db/JetConnection.h"

#include <QTemporaryDir>
#include <QTest>

class TestJetConnection : public QObject
{
    Q_OBJECT

private slots:
    void openNeverCreatesAMissingFile();
    void nestedRollbackInsideACommit();

private:
    QTemporaryDir m_dir;
};

void TestJetConnection::openNeverCreatesAMissingFile()
{
    JetConnection db;
    const QString path = m_dir.filePath(QStringLiteral("missing.mdb"));
    QVERIFY_THROWS_EXCEPTION(DbError, db.Open(path));
    QVERIFY(!QFile::exists(path));
}

void TestJetConnection::nestedRollbackInsideACommit()
{
    const QString path = m_dir.filePath(QStringLiteral("nested.mdb"));
    JetConnection::CreateDatabase(path);
    JetConnection db;
    db.Open(path);
    db.Execute(QStringLiteral("CREATE TABLE T (Codigo AutoIncrement PRIMARY KEY, Nome Text(20))"));
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO T (Nome) VALUES (:n)"), {{QStringLiteral("n"), QStringLiteral("fica")}});
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO T (Nome) VALUES (:n)"), {{QStringLiteral("n"), QStringLiteral("sai")}});
    db.RollbackTrans();
    db.CommitTrans();
    QCOMPARE(db.TransLevel(), 0);
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Nome FROM T"));
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.value(0, QStringLiteral("nome")).toString(), QStringLiteral("fica"));
}

QTEST_GUILESS_MAIN(TestJetConnection)
#include "tst_JetConnection.moc"
