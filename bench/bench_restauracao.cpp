// The files restore of Restorix against the stock `unzip -o` of the same
// documents archive, in the same run, both over a folder that already holds
// the files (the restore of a church's folder in place). Wall-clock time,
// since unzip runs in a process of its own.
//
// Size: QUORVELLE_BENCH_FILES_MB (the archive, default 200).

#include "BenchRatio.h"
#include "DocumentosDaIgreja.h"

#include "core/services/ScriptedMessageService.h"
#include "tools/maintenance/dtmRestorix.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

int megabytes()
{
    const int value = qEnvironmentVariableIntValue("QUORVELLE_BENCH_FILES_MB");
    return value > 0 ? value : 200;
}

struct Fixture
{
    QTemporaryDir dir;
    QString folder = dir.path() + '/';
    QString zip = folder + "Arquivos.zip";
    ScriptedMessageService messages;
    std::unique_ptr<TdmRestorix> restorix;
    bool ok = false;

    Fixture()
    {
        QFile ini(folder + "Quorvelle.ini");
        ini.open(QIODevice::WriteOnly);
        ini.write("[BD]\nCaminho=Quorvelle.mdb\n");
        ini.close();
        // Photographs that make up the archive's size, and as many lyrics and
        // chord charts besides, as the backup writes them.
        const QString root = folder + "Arquivos/";
        CriaDocumentosDaIgreja(root, 2 * qint64(megabytes()) * 1024 * 1024);
        QProcess zipper;
        zipper.setWorkingDirectory(root);
        zipper.start("zip", {"-r", "-q", "-9", "-n", ".png", zip, "Fotos", "Letras"});
        zipper.waitForFinished(-1);
        ok = zipper.exitCode() == 0;
        TdmRestorix::Contexto c;
        c.messages = &messages;
        c.programFolder = folder;
        restorix = std::make_unique<TdmRestorix>(c);
        ok = ok && restorix->FormCreate();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void OurFilesRestore(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.messages.clear();
        f.messages.answerFile(f.zip);
        f.messages.answerDialog(MessageService::mrNo);
        f.restorix->actRestoreArquivosExecute();
        if (!f.restorix->Log().contains(QStringLiteral("Restauração concluída com sucesso!")))
            state.SkipWithError("restore failed");
    }
}

void StockUnzip(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString target = f.folder + "Bare";
    QDir().mkpath(target);
    for (auto _ : state) {
        if (QProcess::execute("unzip", {"-o", "-q", f.zip, "-d", target}) != 0)
            state.SkipWithError("unzip failed");
    }
}

BENCHMARK(OurFilesRestore)->Apply(BenchRatio::Repeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StockUnzip)->Apply(BenchRatio::Repeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    BenchRatio::Initialize(argc, argv);
    if (!fixture().ok) {
        std::fprintf(stderr, "the documents archive could not be made\n");
        return 1;
    }
    std::printf("documents archive %.1f MB\n", QFileInfo(fixture().zip).size() / 1048576.0);
    BenchRatio::RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *statistic : {"min", "median"}) {
        const double ours = reporter.times["OurFilesRestore/" + std::string(statistic)];
        const double bare = reporter.times["StockUnzip/" + std::string(statistic)];
        if (bare > 0)
            std::printf("files restore %s: ours %.0f ms, unzip -o %.0f ms, ratio %.2fx (target 1.30x)\n", statistic,
                        ours, bare, ours / bare);
    }
    benchmark::Shutdown();
    return 0;
}
