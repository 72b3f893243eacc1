// The whole upgrade chain on a new database: what the first start of a new
// installation waits for. Run it from the source folder, or set
// QUORVELLE_SOURCE_DIR: the steps load files of the program folder.

#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include "ShippedFiles.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {



} // namespace

static void BM_SchemaChain(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CopyShippedFiles(dir.path());
        const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
        BaseSchema::CreateDatabase(path);
        JetConnection db;
        db.Open(path);
        ScriptedMessageService messages;
        DdlRoutines ddl(db, messages);
        IniFile shared(dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
        UpgradeContext context{db, ddl, shared, messages, dir.path()};
        SchemaUpgrader upgrader(StepsBeforeLogin(), StepsAfterLogin());
        state.ResumeTiming();
        const bool ok = upgrader.RunBeforeLogin(context) && upgrader.RunAfterLogin(context);
        benchmark::DoNotOptimize(ok);
        if (!ok || !messages.texts().isEmpty()) {
            for (const QString &text : messages.texts())
                std::fprintf(stderr, "%s\n", qPrintable(text));
            state.SkipWithError("the chain reported an error");
            break;
        }
    }
}
BENCHMARK(BM_SchemaChain)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_NewDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        BaseSchema::CreateDatabase(dir.filePath(QStringLiteral("Quorvelle.mdb")));
    }
}
BENCHMARK(BM_NewDatabase)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
