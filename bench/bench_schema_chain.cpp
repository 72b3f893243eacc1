// The first start of a new installation: the upgrade chain on the database a
// new installation ships with. Run it from the source folder (the steps load
// files of the program folder), or set QUORVELLE_SOURCE_DIR to it.
//
//   FirstQuestion  the security module's start-up on a new installation up to
//                  its first question (the copies and the steps before the login)
//   Chain          the whole chain, both phases, through the layer; counts the
//                  commits it makes
//   BareChain      the baseline: every statement SQLite received during one run
//                  of the chain (recorded once, values written in), stepped on
//                  a plain sqlite3 handle of a new database in one transaction

#include "BenchRatio.h"

#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/security/dtmSeguranca.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include "ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

namespace {

// A new installation's program folder, with its settings files.
struct Installation
{
    Installation()
    {
        folder = dir.path() + QStringLiteral("/");
        CopyShippedFiles(folder);
        BaseSchema::CreateDatabase(database());
        IniFile(folder + QStringLiteral("Quorvelle.ini")).WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), database());
        IniFile(folder + QStringLiteral("QuorvelleRemoto.ini"))
            .WriteString(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Nome da Igreja"));
    }
    QString database() const { return folder + QStringLiteral("Quorvelle.mdb"); }

    QTemporaryDir dir;
    QString folder;
};

// The chain on an installation's database, as the start-up runs it.
struct ChainRun
{
    explicit ChainRun(const Installation &installation)
        : ddl(db, messages), shared(installation.folder + QStringLiteral("QuorvelleRemoto.ini")),
          context{db, ddl, shared, messages, installation.folder},
          upgrader(StepsBeforeLogin(), StepsAfterLogin())
    {
        db.Open(installation.database());
    }
    bool Run() { return upgrader.RunBeforeLogin(context) && upgrader.RunAfterLogin(context); }
    void ReportErrors(benchmark::State &state) const
    {
        for (const QString &text : messages.texts())
            std::fprintf(stderr, "%s\n", qPrintable(text));
        state.SkipWithError("the chain reported an error");
    }

    JetConnection db;
    ScriptedMessageService messages;
    DdlRoutines ddl;
    IniFile shared;
    UpgradeContext context;
    SchemaUpgrader upgrader;
};

// What SQLite was asked to run, in order; transaction statements are left
// out (the baseline runs everything in one transaction), and so are the
// calls for a trigger's start, which name the statement that fired it again
// (replayed, the insert would run twice and fail the second time).
int recordStatement(unsigned, void *list, void *statement, void *unexpanded)
{
    if (QByteArray(static_cast<const char *>(unexpanded)).startsWith("--"))
        return 0;
    char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (!sql)
        return 0;
    const QByteArray text(sql);
    sqlite3_free(sql);
    static const char *const control[] = {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"};
    const QByteArray head = text.trimmed().left(10).toUpper();
    for (const char *word : control) {
        if (head.startsWith(word))
            return 0;
    }
    static_cast<std::vector<QByteArray> *>(list)->push_back(text);
    return 0;
}

const std::vector<QByteArray> &recordedChain()
{
    static const std::vector<QByteArray> statements = [] {
        std::vector<QByteArray> list;
        Installation installation;
        ChainRun chain(installation);
        sqlite3_trace_v2(chain.db.handle(), SQLITE_TRACE_STMT, recordStatement, &list);
        chain.Run();
        sqlite3_trace_v2(chain.db.handle(), 0, nullptr, nullptr);
        return list;
    }();
    return statements;
}

int countCommit(void *count)
{
    ++*static_cast<int *>(count);
    return 0;
}

int g_commits = 0;
int g_bareFailures = 0;
std::vector<double> g_firstQuestionMs;

// Stops the start-up where it would first wait for the user.
struct QuestionReached
{
};

class StopAtFirstQuestion : public ScriptedMessageService
{
public:
    bool InputQuery(const QString &, const QString &, QString &, bool) override { throw QuestionReached{}; }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

static void FirstQuestion(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Installation installation;
        StopAtFirstQuestion messages;
        RecordingProcessService processes;
        FixedClock clock;
        MemoryClipboard clipboard;
        SchemaUpgrader upgrades(StepsBeforeLogin(), StepsAfterLogin());
        TdmSeguranca dm(installation.folder, AppServices{&messages, &processes, &clock, &clipboard});
        dm.SetUpgradeRunner(&upgrades);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bool asked = false;
        try {
            dm.DataModuleCreate();
        } catch (const QuestionReached &) {
            asked = true;
        }
        g_firstQuestionMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!asked) {
            for (const QString &text : messages.texts())
                std::fprintf(stderr, "%s\n", qPrintable(text));
            state.SkipWithError("the start-up ended before its first question");
            break;
        }
    }
}
BENCHMARK(FirstQuestion)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(BenchRatio::Repeated);

static void Chain(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Installation installation;
        ChainRun chain(installation);
        int commits = 0;
        sqlite3_commit_hook(chain.db.handle(), countCommit, &commits);
        state.ResumeTiming();
        const bool ok = chain.Run();
        state.PauseTiming();
        g_commits = commits;
        if (!ok || !chain.messages.texts().isEmpty()) {
            chain.ReportErrors(state);
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(Chain)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(BenchRatio::Repeated);

static void BareChain(benchmark::State &state)
{
    const std::vector<QByteArray> &statements = recordedChain();
    for (auto _ : state) {
        state.PauseTiming();
        Installation installation;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(installation.database()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The collation of the text columns and the functions the statements
        // call, and the journals the layer's connection keeps (its journals
        // of savepoints stay in memory for the whole program, this handle's too).
        JetFunctions::registerAll(db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        int failures = 0;
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const QByteArray &sql : statements) {
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
                ++failures;
                continue;
            }
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                ++failures;
            sqlite3_finalize(stmt);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        g_bareFailures = failures;
        state.ResumeTiming();
    }
}
BENCHMARK(BareChain)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(BenchRatio::Repeated);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    recordedChain();
    BenchRatio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("First start of a new installation\n");
    if (!g_firstQuestionMs.empty())
        std::printf("  time to the first question: min %.1f ms, median %.1f ms over %zu runs (target under 1000 ms)\n",
                    *std::min_element(g_firstQuestionMs.begin(), g_firstQuestionMs.end()), median(g_firstQuestionMs),
                    g_firstQuestionMs.size());
    std::printf("  commits of the whole chain: %d\n", g_commits);
    std::printf("  statements the chain sent to SQLite: %zu (the bare run failed %d of them)\n",
                recordedChain().size(), g_bareFailures);
    reporter.Compare("Whole upgrade chain", "Chain", "BareChain",
                     "the chain's own statements on a plain sqlite3 handle, one transaction, the layer's collation, "
                     "functions and journal settings",
                     0, "ms");
    benchmark::Shutdown();
    return 0;
}
