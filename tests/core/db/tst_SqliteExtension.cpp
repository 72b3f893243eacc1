/*
 * Feeds one query at a time to a sqlite3 shell process that has loaded the built library, and
 * compares what the shell prints. initTestCase runs first and fixes the folder that holds the
 * library; shellQueries then runs once per data row, each time with its own fixture database. A
 * row gives the query and the exact output wanted, or the word Error when the shell has to
 * complain instead.
 */
#include "support/DbFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

// The loadable extension in the sqlite3 shell: the same collation, LIKE and
// Jet functions as the program, and jet_sql() for one statement.
class TestSqliteExtension : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shellQueries_data();
    void shellQueries();

private:
    QString m_folder;
};

void TestSqliteExtension::initTestCase()
{
    // An unset variable reads as an empty string, so the path becomes "/src/sqlite_extension" and
    // the check below fails, printing the folder it looked in.
    m_folder = qEnvironmentVariable("QUORVELLE_BINARY_DIR") + QStringLiteral("/src/sqlite_extension");
    QVERIFY2(QFileInfo::exists(m_folder + QStringLiteral("/libquorvelle_sqlite.so")), qPrintable(m_folder));
}

void TestSqliteExtension::shellQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");
    // The inner query sorts and group_concat joins the names on one line, so a single comparison
    // shows the order: Á sorts with A, ahead of Beatriz, and "coro" comes before "côro".
    QTest::newRow("Portuguese order of a text column") << "SELECT group_concat(Nome, ',') FROM (SELECT Nome FROM Pessoas ORDER BY Nome);"
                                                   << "Álvaro,Beatriz,JOÃO PEDRO,Saída de coro,Saída de côro,Zé";
    QTest::newRow("equality without regard to case") << "SELECT Codigo FROM Pessoas WHERE Nome = 'joão pedro';" << "1";
    QTest::newRow("LIKE") << "SELECT count(*) FROM Pessoas WHERE Nome LIKE 'saída%';" << "2";
    QTest::newRow("Jet function") << "SELECT jet_ucase('terça');" << "TERÇA";
    // TOP 1 moves to the end as LIMIT 1, & becomes jet_concat, and the date literal becomes quoted
    // text padded to two digits, with midnight added.
    QTest::newRow("jet_sql") << "SELECT jet_sql('SELECT TOP 1 \"a\" & Null, #2008/3/5# FROM T');"
                             << "SELECT jet_concat('a', Null), '2008-03-05 00:00:00' FROM T LIMIT 1";
    QTest::newRow("Jet text itself is not SQLite")
        << "SELECT Codigo FROM Pessoas WHERE DataNasc = #2008/3/5 14:7:0#;" << "Error";
}

void TestSqliteExtension::shellQueries()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    DbFixture f;
    // The program's own connection is closed before the shell opens the same file by its path.
    f.db().Close();
    QProcess shell;
    shell.setWorkingDirectory(m_folder);
    shell.start(QStringLiteral("sqlite3"), {f.path()});
    QVERIFY(shell.waitForStarted());
    // SQLite adds the platform's library suffix itself, and "./" resolves against the working
    // directory set above.
    shell.write(QStringLiteral(".load ./libquorvelle_sqlite\n%1\n").arg(query).toUtf8());
    // End of input is what makes the shell exit; without it the wait below would run into its 30
    // seconds.
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(30000));
    const QString out = QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
    const QString err = QString::fromUtf8(shell.readAllStandardError()).trimmed();
    if (expected == u"Error")
        QVERIFY2(!err.isEmpty(), qPrintable(out)); // Jet text needs jet_sql() first
    else
        QCOMPARE(out, expected);
}

QTEST_GUILESS_MAIN(TestSqliteExtension)
#include "tst_SqliteExtension.moc"
