/*
 * Checks that the lock on a settings file admits one writer at a time, is removed on release, and
 * can be taken over from a writer that is gone. The constructor takes the lock, the destructor
 * releases it and a refusal is thrown as IniFileError, so the inner scopes in the tests show how
 * long a lock is held. Each test passes its own wait and stale times and works in a temporary
 * directory made by init().
 */
#include "core/settings/IniFile.h"
#include "core/settings/SettingsFileLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The lock of a settings file's write where the folder's mount may refuse
// byte-range locks: the exclusive lock file alone keeps writers apart.
class TestSettingsFileLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void heldLockKeepsTheNextWriterOutUntilReleased_data();
    void heldLockKeepsTheNextWriterOutUntilReleased();
    void leftoverOfADeadWriterIsTakenAway_data();
    void leftoverOfADeadWriterIsTakenAway();
    void folderThatAllowsNoLockFileRefusesTheWrite();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("QuorvelleRemoto.ini")); }
    // waitMs limits how long a constructor tries to get the lock; staleMs is how long another
    // station's lock file must stay unchanged before it counts as abandoned. Tests that want
    // byte-range locks switch them on afterwards.
    static SettingsFileLock::Timing quick(int waitMs, int staleMs)
    {
        SettingsFileLock::Timing timing;
        timing.waitMs = waitMs;
        timing.staleMs = staleMs;
        timing.byteRange = false; // as on a mount without byte-range locks
        return timing;
    }
    // Held by pointer so that init() can replace it; the old directory is deleted along with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QTest calls this before every test function and every data row, so no lock file is carried from
// one to the next.
void TestSettingsFileLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsFileLock::heldLockKeepsTheNextWriterOutUntilReleased_data()
{
    QTest::addColumn<bool>("byteRange");
    QTest::newRow("mount without byte-range locks") << false;
    QTest::newRow("mount with byte-range locks") << true;
}

// The second lock must give up after its 100 ms wait. The stale time of 60 seconds is far longer,
// so the held lock cannot be mistaken for a leftover meanwhile.
void TestSettingsFileLock::heldLockKeepsTheNextWriterOutUntilReleased()
{
    QFETCH(bool, byteRange);
    SettingsFileLock::Timing timing = quick(100, 60000);
    timing.byteRange = byteRange;
    {
        const SettingsFileLock held(path(), timing);
        QVERIFY(QFile::exists(SettingsFileLock::LockPath(path())));
        try {
            const SettingsFileLock second(path(), timing);
            QFAIL("two writers held the lock at once");
        } catch (const IniFileError &e) {
            QCOMPARE(e.message(), QStringLiteral("Não foi possível gravar o arquivo de configurações \"%1\": outro "
                                                 "programa ou estação está gravando nele. Tente novamente em alguns "
                                                 "instantes.")
                                      .arg(path()));
        }
        // The refused writer must leave the lock file of the holder in place.
        QVERIFY(QFile::exists(SettingsFileLock::LockPath(path())));
    }
    QVERIFY(!QFile::exists(SettingsFileLock::LockPath(path())));
    // Succeeds only if the holder released the lock completely.
    const SettingsFileLock after(path(), timing);
}

// A holder text has three lines: computer name, process id, and a digit that is 1 only in the
// byte-range row. In the first two rows the stale time of 60000 ms exceeds the 20000 ms wait, so
// the takeover must rest on the writer being gone; the last two rely on 300 ms without a change.
void TestSettingsFileLock::leftoverOfADeadWriterIsTakenAway_data()
{
    QTest::addColumn<QByteArray>("holder"); // the lock file's text; "<dead>" for a dead process of this computer
    QTest::addColumn<bool>("byteRange");     // whether this writer may probe byte-range locks
    QTest::addColumn<int>("staleMs");
    QTest::newRow("dead process of this computer") << QByteArray("<dead>") << false << 60000;
    QTest::newRow("byte-range lock gone") << QByteArray("outra-estacao\n4321\n1\n") << true << 60000;
    QTest::newRow("another computer's, unchanged for the stale time")
        << QByteArray("outra-estacao\n4321\n0\n") << false << 300;
    QTest::newRow("never written to the end") << QByteArray() << true << 300;
}

void TestSettingsFileLock::leftoverOfADeadWriterIsTakenAway()
{
    QFETCH(QByteArray, holder);
    QFETCH(bool, byteRange);
    QFETCH(int, staleMs);
    // Starts and kills a real process to get an id from this computer that no longer runs. The id
    // is taken before the kill, since QProcess reports 0 once the process has ended, and the wait
    // makes sure it has.
    if (holder == "<dead>") {
        QProcess gone;
        gone.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(gone.waitForStarted(10000));
        const qint64 pid = gone.processId();
        gone.kill();
        QVERIFY(gone.waitForFinished(10000));
        holder = QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(pid) + "\n0\n";
    }
    QFile leftover(SettingsFileLock::LockPath(path()));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write(holder);
    leftover.close();
    // The wait is longer than the 15 seconds checked below, so a takeover that is merely slow
    // fails on time and not with a lock error.
    SettingsFileLock::Timing timing = quick(20000, staleMs);
    timing.byteRange = byteRange;
    QElapsedTimer waited;
    waited.start();
    {
        const SettingsFileLock lock(path(), timing);
        QFile now(SettingsFileLock::LockPath(path()));
        QVERIFY(now.open(QIODevice::ReadOnly));
        // In the rows with another station's name or no text, this shows that the new holder's
        // text has replaced the leftover.
        QVERIFY(now.readAll().startsWith(QSysInfo::machineHostName().toUtf8() + '\n'));
    }
    // Judged on what it is, never on the clock of the station that made it.
    QVERIFY2(waited.elapsed() < 15000, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(!QFile::exists(SettingsFileLock::LockPath(path())));
}

// A missing folder must be reported as such, and not as another writer being busy, because trying
// again would not help.
void TestSettingsFileLock::folderThatAllowsNoLockFileRefusesTheWrite()
{
    const QString missing = m_dir->filePath(QStringLiteral("falta/QuorvelleRemoto.ini"));
    try {
        const SettingsFileLock lock(missing, quick(100, 100));
        QFAIL("locked in a missing folder");
    } catch (const IniFileError &e) {
        QCOMPARE(e.message(),
                 QStringLiteral("Não foi possível gravar o arquivo de configurações \"%1\": a pasta não existe.").arg(missing));
    }
}

QTEST_GUILESS_MAIN(TestSettingsFileLock)
#include "tst_SettingsFileLock.moc"
