/*
 * Checks who counts as a holder of the database according to the .ldb file beside it, using second
 * connections and a separate process that is killed. The program has two roles: with --hold-open
 * and a path it opens the database and waits, otherwise it runs the tests, and startHolder
 * launches it in the first role.
 */
#include "core/db/JetConnection.h"
#include "core/db/JetLockFile.h"
#include "support/DbFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <thread>

// The lock file beside the database: who holds it, and stations that died.
class TestJetLockFile : public QObject
{
    Q_OBJECT

private slots:
    void anOpenConnectionHoldsAnEntry();
    void lastStationOutRemovesTheFile();
    void killedStationLeavesAStaleEntry();
    void copyListsTheLiveHolders();

private:
    static QProcess *startHolder(const QString &path);
};

namespace {

// Worker mode: holds the database open until killed.
int holdOpen(const QString &path)
{
    JetConnection db;
    db.Open(path);
    std::printf("ready\n");
    // Output to a pipe is buffered, so without the flush the parent would wait in vain for this
    // word.
    std::fflush(stdout);
    // The limit makes a forgotten holder end by itself if the test stops before killing it.
    std::this_thread::sleep_for(std::chrono::minutes(2));
    return 0;
}

} // namespace

// Returns once the child has reported that the database is open, so its entry can be counted at
// once. After 20 seconds without a word it only warns. The caller owns the process and must kill
// and delete it.
QProcess *TestJetLockFile::startHolder(const QString &path)
{
    auto *process = new QProcess;
    process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-open"), path});
    if (!process->waitForReadyRead(20000))
        qWarning() << "holder did not start" << process->readAllStandardError();
    return process;
}

void TestJetLockFile::anOpenConnectionHoldsAnEntry()
{
    DbFixture f;
    const QString ldb = JetLockFile::LockPath(f.path());
    QCOMPARE(QFileInfo(ldb).fileName(), QStringLiteral("Quorvelle.ldb"));
    QVERIFY(QFile::exists(ldb));
    const auto holders = f.db().LockFile()->Holders();
    QCOMPARE(holders.size(), 1);
    QCOMPARE(holders.first().host, QSysInfo::machineHostName());
    // A station's own entry does not count as elsewhere, but a second connection does, even from
    // the same process.
    QVERIFY(!f.db().LockFile()->HeldElsewhere());
    JetConnection second;
    second.Open(f.path());
    QCOMPARE(f.db().LockFile()->Holders().size(), 2);
    QVERIFY(f.db().LockFile()->HeldElsewhere());
}

void TestJetLockFile::lastStationOutRemovesTheFile()
{
    DbFixture f;
    const QString ldb = JetLockFile::LockPath(f.path());
    {
        JetConnection second;
        second.Open(f.path());
        // The first connection closes while the second is open, so the file must stay until the
        // inner block ends.
        f.db().Close();
        QVERIFY(QFile::exists(ldb));
    }
    QVERIFY(!QFile::exists(ldb));
    JetLockFile probe(f.path());
    QVERIFY(!probe.HeldElsewhere());
}

void TestJetLockFile::killedStationLeavesAStaleEntry()
{
    DbFixture f;
    QProcess *holder = startHolder(f.path());
    JetLockFile probe(f.path());
    // The probe never opens the database and is not counted: the two holders are the fixture and
    // the child.
    QCOMPARE(probe.Holders().size(), 2);
    ::kill(pid_t(holder->processId()), SIGKILL);
    // SIGKILL gives the child no chance to remove its entry. The wait makes sure that it is gone,
    // and its locks with it, before the holders are counted.
    holder->waitForFinished(10000);
    delete holder;
    // The dead station's entry is still written in the file, but holds no lock.
    QVERIFY(QFile(JetLockFile::LockPath(f.path())).size() >= 128);
    QCOMPARE(probe.Holders().size(), 1);
    f.db().Close();
    QVERIFY(!probe.HeldElsewhere());
    // The last live station removes the file even though the dead one's entry was still in it.
    QVERIFY(!QFile::exists(JetLockFile::LockPath(f.path())));
}

void TestJetLockFile::copyListsTheLiveHolders()
{
    DbFixture f;
    QProcess *holder = startHolder(f.path());
    const QString copy = f.folder() + QStringLiteral("/QuorvelleLDB.ldb");
    QVERIFY(f.db().LockFile()->WriteHoldersCopy(copy));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The copy has one line for each holder, with the host name first and a tab after it.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().startsWith(QSysInfo::machineHostName() + QLatin1Char('\t')));
    ::kill(pid_t(holder->processId()), SIGKILL);
    holder->waitForFinished(10000);
    delete holder;
}

int main(int argc, char **argv)
{
    // Checked before the test framework sees the arguments, since it would reject --hold-open.
    // This second role is why main is written out instead of using the QTest macro.
    if (argc >= 3 && QByteArray(argv[1]) == "--hold-open")
        return holdOpen(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestJetLockFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_JetLockFile.moc"
