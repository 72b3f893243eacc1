#include "support/ReferenceSchemaCheck.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/schema/UpgradeRecord.h"
#include "core/security/AbortFlag.h"
#include "core/security/dtmSeguranca.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include "ShippedFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sqlite3.h>
#include <unistd.h>

// The first start of a new installation killed at several points of its
// upgrade chain, each time in a worker process (this program run again with
// "--trabalhador"): the next start ends with the reference schema, no
// relationship recorded twice, and the copies taken before the upgrade as
// they were before it.
namespace {

const char *const kWorker = "--trabalhador";

QString databaseIn(const QString &folder)
{
    return folder + QStringLiteral("Quorvelle.mdb");
}

// The answers of a start: the whole first run while the database has no
// user, the login alone once the first user is saved.
void answerStart(ScriptedMessageService &messages, const QString &folder)
{
    bool hasUser = false;
    {
        // Read-write: a killed start left its journal, which the opening rolls back.
        JetConnection db;
        db.Open(databaseIn(folder));
        hasUser = db.TableNames().contains(QStringLiteral("Usuarios"))
                  && db.Scalar(QStringLiteral("SELECT Count(*) FROM Usuarios")).toInt() > 0;
    }
    if (!hasUser) {
        messages.answerInput(QStringLiteral("Igreja Batista Central"));
        messages.answerInput(QString::fromUtf8("Maria da Conceição"));
        messages.answerInput(QStringLiteral("mestre1"));
        messages.answerInput(QStringLiteral("mestre1"));
    }
    messages.answerInput(QStringLiteral("master"));
    messages.answerInput(QStringLiteral("mestre1"));
}

// One start of the program on the folder's settings and database.
struct Start
{
    explicit Start(const QString &folder)
        : upgrades(StepsBeforeLogin(), StepsAfterLogin()),
          dm(folder, AppServices{&messages, &processes, &clock, &clipboard})
    {
        AbortFlag::Clear();
        answerStart(messages, folder);
        dm.SetUpgradeRunner(&upgrades);
    }

    ScriptedMessageService messages;
    RecordingProcessService processes;
    FixedClock clock;
    MemoryClipboard clipboard;
    SchemaUpgrader upgrades;
    TdmSeguranca dm;
};

// The worker's side: tells each step it starts, with the number of
// statements run so far, and stops for good at the statement it was told,
// so that the test kills it there.
qint64 g_statements = 0;
qint64 g_stopAt = 0;

int countStatement(unsigned, void *, void *, void *)
{
    if (++g_statements == g_stopAt) {
        std::printf("parado %lld\n", g_statements);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    return 0;
}

int runWorker(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    g_stopAt = QByteArray(argv[3]).toLongLong();
    Start start(folder);
    bool tracing = false;
    start.dm.SetAvisoDeProgresso([&](const QString &text) {
        if (!tracing) {
            sqlite3_trace_v2(start.dm.adcSeguranca().handle(), SQLITE_TRACE_STMT, countStatement, nullptr);
            tracing = true;
        }
        std::printf("passo %lld %s\n", g_statements, text.toUtf8().constData());
        std::fflush(stdout);
    });
    start.dm.DataModuleCreate();
    std::printf("fim %lld\n", g_statements);
    std::fflush(stdout);
    return start.dm.Abortou() ? 1 : 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every table's definition and rows, in file order, as one digest: two
// databases with the same digest hold the same things.
QByteArray contentDigest(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {};
    }
    JetFunctions::registerAll(db);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList tables;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
    }
    sqlite3_finalize(stmt);
    for (const QString &table : std::as_const(tables)) {
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
                hash.addData(text ? QByteArrayView(text) : QByteArrayView("<nulo>"));
                hash.addData(QByteArrayView("|"));
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return hash.result();
}

} // namespace

// Where a worker is killed: in the step of that flag, that far into it.
struct KillPoint
{
    QString step;
    double fraction;
};
Q_DECLARE_METATYPE(KillPoint)

class TestInterruptedUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void nextStartEndsTheUpgrade_data();
    void nextStartEndsTheUpgrade();
    void damagedSettingsFileKeepsItsGoodCopy();

private:
    // A new installation's program folder.
    static QString newInstallation(const QTemporaryDir &dir);
    // The number of statements run when each step starts, from one whole
    // start in a worker.
    static QList<QPair<QString, qint64>> stepStarts();
    static qint64 statementAt(const QList<QPair<QString, qint64>> &starts, const KillPoint &point);
    static qint64 stepStart(const QList<QPair<QString, qint64>> &starts, const QString &step);
    // Runs a worker on the folder and kills it at the statement; false when
    // the worker ended before it got there.
    static bool killWorkerAt(const QString &folder, qint64 statement);
    static QStringList runWorker(const QString &folder, qint64 stopAt, bool kill);
};

QString TestInterruptedUpgrade::newInstallation(const QTemporaryDir &dir)
{
    const QString folder = dir.path() + QStringLiteral("/Quorvelle/");
    QDir().mkpath(folder);
    CopyShippedFiles(folder);
    BaseSchema::CreateDatabase(databaseIn(folder));
    IniFile(folder + QStringLiteral("Quorvelle.ini")).WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), databaseIn(folder));
    IniFile(folder + QStringLiteral("QuorvelleRemoto.ini"))
        .WriteString(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Nome da Igreja"));
    return folder;
}

QStringList TestInterruptedUpgrade::runWorker(const QString &folder, qint64 stopAt, bool kill)
{
    QProcess worker;
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kWorker), folder, QString::number(stopAt)});
    QStringList lines;
    if (!worker.waitForStarted(30000))
        return lines;
    while (worker.state() == QProcess::Running || worker.canReadLine()) {
        if (!worker.canReadLine() && !worker.waitForReadyRead(60000))
            break;
        while (worker.canReadLine()) {
            lines << QString::fromUtf8(worker.readLine()).trimmed();
            if (kill && lines.last().startsWith(QStringLiteral("parado"))) {
                worker.kill();
                worker.waitForFinished(30000);
                return lines;
            }
        }
    }
    worker.waitForFinished(30000);
    return lines;
}

QList<QPair<QString, qint64>> TestInterruptedUpgrade::stepStarts()
{
    QTemporaryDir dir;
    const QString folder = newInstallation(dir);
    QList<QPair<QString, qint64>> starts;
    for (const QString &line : runWorker(folder, 0, false)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("passo"))
            // "passo <n> Atualizando o banco de dados (<flag>: ...": the flag follows the parenthesis.
            starts.append({line.section(QLatin1Char('('), 1).section(QLatin1Char(':'), 0, 0), parts.value(1).toLongLong()});
        else if (parts.value(0) == QLatin1String("fim"))
            starts.append({QStringLiteral("fim"), parts.value(1).toLongLong()});
    }
    return starts;
}

qint64 TestInterruptedUpgrade::statementAt(const QList<QPair<QString, qint64>> &starts, const KillPoint &point)
{
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        if (starts.at(i).first == point.step) {
            const qint64 from = starts.at(i).second, to = starts.at(i + 1).second;
            return from + 1 + qint64(double(to - from - 1) * point.fraction);
        }
    }
    return -1;
}

qint64 TestInterruptedUpgrade::stepStart(const QList<QPair<QString, qint64>> &starts, const QString &step)
{
    for (const auto &[flag, statement] : starts) {
        if (flag == step)
            return statement;
    }
    return -1;
}

bool TestInterruptedUpgrade::killWorkerAt(const QString &folder, qint64 statement)
{
    const QStringList lines = runWorker(folder, statement, true);
    return !lines.isEmpty() && lines.last().startsWith(QStringLiteral("parado"));
}

void TestInterruptedUpgrade::nextStartEndsTheUpgrade_data()
{
    QTest::addColumn<QList<KillPoint>>("kills");
    // Step 20 (about a thousand statements) in its middle; a step before it;
    // the first step after the login (so 20 and 220 run in two starts, and
    // 220 must still know that 20 rebuilt the song index); a long step after
    // the login; and two kills in a row, the second in the start that
    // resumes the first.
    QTest::newRow("step 20") << QList<KillPoint>{{QStringLiteral("Versao20"), 0.5}};
    QTest::newRow("BD3") << QList<KillPoint>{{QStringLiteral("BD3"), 0.5}};
    QTest::newRow("step 203") << QList<KillPoint>{{QStringLiteral("Versao203"), 0.5}};
    QTest::newRow("step 220") << QList<KillPoint>{{QStringLiteral("Versao220"), 0.5}};
    QTest::newRow("step 30") << QList<KillPoint>{{QStringLiteral("Versao30"), 0.3}};
    QTest::newRow("step 20, then step 2100")
        << QList<KillPoint>{{QStringLiteral("Versao20"), 0.9}, {QStringLiteral("Versao2100"), 0.5}};
}

void TestInterruptedUpgrade::nextStartEndsTheUpgrade()
{
    QFETCH(QList<KillPoint>, kills);
    static const QList<QPair<QString, qint64>> starts = stepStarts();
    QVERIFY2(starts.size() > 30, "the whole start did not run in the worker");

    QTemporaryDir dir;
    const QString folder = newInstallation(dir);
    const QByteArray database = contentDigest(databaseIn(folder));
    QByteArray shared, local;
    for (qsizetype i = 0; i < kills.size(); ++i) {
        const qint64 statement = statementAt(starts, kills.at(i));
        QVERIFY2(statement > 0, qPrintable(kills.at(i).step));
        // A start after a kill begins with the step that was killed (the ones
        // before it are done), and a worker counts from its own first step.
        const qint64 offset = i == 0 ? 0 : stepStart(starts, kills.at(i - 1).step);
        QVERIFY2(killWorkerAt(folder, statement - offset), qPrintable(kills.at(i).step));
        if (i == 0) {
            // The settings as the start found them, before any step wrote to them.
            shared = fileBytes(folder + QStringLiteral("QuorvelleRemotoVersaoAnterior.ini"));
            local = fileBytes(folder + QStringLiteral("QuorvelleVersaoAnterior.ini"));
            QVERIFY(shared.contains("NomeIgreja=Nome da Igreja"));
            QVERIFY(!shared.contains("Correcoes") && !shared.contains("BDSendoAtualizado"));
            QVERIFY(local.contains("Caminho="));
        }
    }
    // The copies from before the upgrade are the files as they were.
    QCOMPARE(contentDigest(folder + QStringLiteral("QuorvelleVersaoAnterior.mdb")), database);
    QCOMPARE(fileBytes(folder + QStringLiteral("QuorvelleRemotoVersaoAnterior.ini")), shared);
    QCOMPARE(fileBytes(folder + QStringLiteral("QuorvelleVersaoAnterior.ini")), local);

    Start next(folder);
    next.dm.DataModuleCreate();
    QVERIFY2(!next.dm.Abortou(), qPrintable(next.messages.texts().join(QStringLiteral(" | "))));
    for (const QString &text : next.messages.texts())
        QVERIFY2(!text.startsWith(QStringLiteral("Erro")), qPrintable(text));
    JetConnection &db = next.dm.adcSeguranca();
    const QStringList problems = ReferenceSchemaCheck::Problems(db);
    for (const QString &problem : problems)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "the schema differs from the reference (warnings above)");
    QCOMPARE(db.QuerySqlite(QStringLiteral("SELECT szRelationship FROM MSysRelationships GROUP BY szRelationship, "
                                           "szObject, szColumn, szReferencedObject, szReferencedColumn "
                                           "HAVING Count(*) > 1"))
                 .RecordCount(),
             0);
    QVERIFY(!UpgradeRecord(db).UpgradeUnfinished());
    QCOMPARE(UpgradeRecord(db).DoneSteps().size(), SchemaUpgrader::Keys().size());
    QVERIFY(IniFile(folder + QStringLiteral("QuorvelleRemoto.ini"))
                .ReadBool(QStringLiteral("Correcoes"), QStringLiteral("Versao3013"), false));
    // The copies outlived the restart that finished the upgrade.
    QCOMPARE(contentDigest(folder + QStringLiteral("QuorvelleVersaoAnterior.mdb")), database);
    QCOMPARE(fileBytes(folder + QStringLiteral("QuorvelleRemotoVersaoAnterior.ini")), shared);
    QCOMPARE(fileBytes(folder + QStringLiteral("QuorvelleVersaoAnterior.ini")), local);
}

void TestInterruptedUpgrade::damagedSettingsFileKeepsItsGoodCopy()
{
    QTemporaryDir dir;
    const QString folder = newInstallation(dir);
    {
        Start first(folder);
        first.dm.DataModuleCreate();
        QVERIFY(!first.dm.Abortou());
    }
    const QString sharedPath = folder + QStringLiteral("QuorvelleRemoto.ini");
    const QString copyPath = folder + QStringLiteral("QuorvelleRemotoVersaoAnterior.ini");
    const QByteArray goodCopy = fileBytes(copyPath);
    QVERIFY(goodCopy.contains("NomeIgreja"));
    // The shared file is damaged (a disk fault wrote zeros over it): every
    // flag reads false, the start takes the copies before the upgrade anew.
    {
        QFile damaged(sharedPath);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(512, '\0'));
    }
    Start next(folder);
    next.dm.DataModuleCreate();
    QCOMPARE(fileBytes(copyPath), goodCopy);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kWorker) == 0)
        return runWorker(argc, argv);
    QCoreApplication app(argc, argv);
    TestInterruptedUpgrade test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InterruptedUpgrade.moc"
