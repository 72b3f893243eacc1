/*
 * Tests that record codes stay unique when several processes write to one database file. The
 * program plays two parts: started normally it runs the tests, and started with a worker mode it
 * opens the given file, takes or inserts codes and prints one line for each. The concurrent tests
 * start three copies of the program, wait for them and judge the collected lines. The database
 * file is all the workers share, so any clash between them must be settled there.
 */
#include "core/db/JetConnection.h"
#include "core/db/KeyCounter.h"
#include "support/DbFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>

// Codes taken by stations at the same time: from a counter row, and from an
// insert read back by the insert itself.
class TestJetCodes : public QObject
{
    Q_OBJECT

private slots:
    void counterGivesConsecutiveCodes();
    void counterWithoutRowGivesZero();
    void twoProcessesNeverShareACounterCode();
    void twoProcessesReadTheirOwnInsertedCode();

private:
    // The processes have no parent object: startWorkers hands them over and outputs deletes them,
    // so each list may be passed to outputs only once.
    static QList<QProcess *> startWorkers(const QString &mode, const QString &path, int count);
    static QStringList outputs(const QList<QProcess *> &workers);
};

namespace {

constexpr int kCodesPerWorker = 150;

// Starts the counter at 41, so the first code taken must be 42. The primary key on Tabela allows
// one counter row for each name.
void prepareCounters(JetConnection &db)
{
    db.Execute(QStringLiteral("CREATE TABLE ValoresChave (Tabela Text(50) CONSTRAINT PrimaryKey PRIMARY KEY, UltimoCodigo Integer)"));
    db.Execute(QStringLiteral("INSERT INTO ValoresChave VALUES (\"Participantes\", 41)"));
}

// Worker modes of this same program, started by the tests above.
int takeCodes(const QString &path)
{
    // Each worker has a connection of its own, as a separate station would.
    JetConnection db;
    db.Open(path);
    for (int i = 0; i < kCodesPerWorker; ++i)
        std::printf("%lld\n", static_cast<long long>(KeyCounter::Next(db, QStringLiteral("Participantes"))));
    return 0;
}

int insertRows(const QString &path, const QString &worker)
{
    JetConnection db;
    db.Open(path);
    for (int i = 0; i < kCodesPerWorker; ++i) {
        // Worker number and loop index make the name unique across workers, for example "2-17", so
        // the name read back tells whose row a code belongs to.
        const QString name = QStringLiteral("%1-%2").arg(worker).arg(i);
        db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (:n)"), {{QStringLiteral("n"), name}});
        // Must be read on the same connection, before another insert there. The lookup by this
        // code then proves that it is the code of this worker's row and not of one inserted
        // meanwhile by another.
        const qint64 code = db.LastInsertCode();
        const QString stored = db.Scalar(QStringLiteral("SELECT Nome FROM Pessoas WHERE Codigo = :c"),
                                         {{QStringLiteral("c"), code}}).toString();
        std::printf("%lld %s\n", static_cast<long long>(code), stored == name ? "ok" : "wrong");
    }
    return 0;
}

} // namespace

void TestJetCodes::counterGivesConsecutiveCodes()
{
    DbFixture f;
    prepareCounters(f.db());
    QCOMPARE(KeyCounter::Next(f.db(), QStringLiteral("Participantes")), 42);
    // The counter name matches without regard to case, so this call moves the same row on from 42
    // to 43. The row keeps the last code given out, not the next free one.
    QCOMPARE(KeyCounter::Next(f.db(), QStringLiteral("participantes")), 43);
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT UltimoCodigo FROM ValoresChave")).toInt(), 43);
}

void TestJetCodes::counterWithoutRowGivesZero()
{
    DbFixture f;
    prepareCounters(f.db());
    QCOMPARE(KeyCounter::Next(f.db(), QStringLiteral("Tarefas")), 0);
    // A name without a row gives 0, and the call must not add a row for it.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM ValoresChave")).toInt(), 1);
}

// All workers are started before any is waited for, so that their work overlaps.
QList<QProcess *> TestJetCodes::startWorkers(const QString &mode, const QString &path, int count)
{
    QList<QProcess *> workers;
    for (int i = 0; i < count; ++i) {
        auto *process = new QProcess;
        process->start(QCoreApplication::applicationFilePath(), {mode, path, QString::number(i)});
        workers << process;
    }
    return workers;
}

QStringList TestJetCodes::outputs(const QList<QProcess *> &workers)
{
    QStringList lines;
    for (QProcess *process : workers) {
        // The limit is two minutes for each worker.
        process->waitForFinished(120000);
        if (process->exitCode() != 0)
            qWarning() << process->readAllStandardError();
        // Each worker ends its output with a newline; without skipping empty parts, every worker
        // would add a blank line and spoil the line counts.
        lines << QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        delete process;
    }
    return lines;
}

// Three workers take 150 codes each. 450 distinct codes with 42 as the smallest and 491 as the
// largest leave no room for a gap or a repeat.
void TestJetCodes::twoProcessesNeverShareACounterCode()
{
    DbFixture f;
    prepareCounters(f.db());
    const QStringList lines = outputs(startWorkers(QStringLiteral("--take-codes"), f.path(), 3));
    QCOMPARE(lines.size(), 3 * kCodesPerWorker);
    QSet<qint64> codes;
    for (const QString &line : lines)
        codes.insert(line.toLongLong());
    QCOMPARE(codes.size(), lines.size());
    QCOMPARE(*std::min_element(codes.begin(), codes.end()), 42);
    QCOMPARE(*std::max_element(codes.begin(), codes.end()), 41 + 3 * kCodesPerWorker);
}

void TestJetCodes::twoProcessesReadTheirOwnInsertedCode()
{
    DbFixture f;
    const QStringList lines = outputs(startWorkers(QStringLiteral("--insert-rows"), f.path(), 3));
    QCOMPARE(lines.size(), 3 * kCodesPerWorker);
    QSet<QString> codes;
    for (const QString &line : lines) {
        QVERIFY2(line.endsWith(u" ok"), qPrintable(line));
        // Keeps the part before the space: "57 ok" gives "57".
        codes.insert(line.section(u' ', 0, 0));
    }
    QCOMPARE(codes.size(), lines.size());
}

// Worker modes are handled before any Qt application object exists. With too few arguments for a
// mode, control falls through to the tests, which do need the application object, since
// startWorkers asks it for the program's own path.
int main(int argc, char **argv)
{
    const QString mode = argc >= 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"--take-codes")
        return takeCodes(QString::fromLocal8Bit(argv[2]));
    if (mode == u"--insert-rows" && argc >= 4)
        return insertRows(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestJetCodes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_JetCodes.moc"
