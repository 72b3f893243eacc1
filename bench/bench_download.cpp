// Upfetcher's download of an update package against the stock `curl -o` of
// the same file from the same local HTTPS server, in the same run. Wall-clock
// time, since curl runs in a process of its own.
//
// Size: QUORVELLE_BENCH_PACKAGE_MB (default 50).

#include "BenchRatio.h"
#include "ServidorHttps.h"

#include "tools/maintenance/DownloadHttps.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// An unset, non-numeric, zero or negative value gives 50, because the Qt call returns 0 when it
// cannot read a number.
int megabytes()
{
    const int value = qEnvironmentVariableIntValue("QUORVELLE_BENCH_PACKAGE_MB");
    return value > 0 ? value : 50;
}

// Members are initialized in the order declared, so the server comes before the address and the ok
// flag taken from it.
struct Fixture
{
    ServidorHttps servidor{QStringLiteral(QUORVELLE_BENCH_SERVIDOR)};
    QTemporaryDir destino;
    QString url = servidor.Url() + "/downloads/SetupQUORVELLE3.zip";
    bool ok = servidor.ok();

    Fixture()
    {
        QDir().mkpath(servidor.Pasta() + "/downloads");
        QFile pacote(servidor.Pasta() + "/downloads/SetupQUORVELLE3.zip");
        // Once ok is false the file is not opened and the loop below writes nothing; main then
        // stops before measuring.
        ok = ok && pacote.open(QIODevice::WriteOnly);
        // The fixed seed gives the same bytes in every run. fillRange counts 32-bit words, hence
        // the size divided by 4: 262,144 words for each block of 1 MiB.
        QRandomGenerator random(7);
        QByteArray bloco(1 << 20, Qt::Uninitialized);
        for (int i = 0; ok && i < megabytes(); ++i) {
            random.fillRange(reinterpret_cast<quint32 *>(bloco.data()), bloco.size() / 4);
            ok = pacote.write(bloco) == bloco.size();
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void OurDownload(benchmark::State &state)
{
    Fixture &f = fixture();
    DownloadHttps download({f.servidor.Certificado(), 30, 15});
    const QString arquivo = f.destino.filePath("nosso.zip");
    for (auto _ : state) {
        // The size is checked too, so a short file does not count as a fast download; 50 MB is 50
        // << 20 = 52,428,800 bytes.
        if (!download.Arquivo(f.url, arquivo, [](qint64, qint64) {}).ok()
            || QFileInfo(arquivo).size() != qint64(megabytes()) << 20)
            state.SkipWithError("download failed");
    }
}

void StockCurl(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString arquivo = f.destino.filePath("curl.zip");
    for (auto _ : state) {
        // With -f an HTTP error gives a nonzero exit code instead of saving the error page. The
        // time includes starting the process.
        if (QProcess::execute("curl", {"-s", "-f", "--cacert", f.servidor.Certificado(), "-o", arquivo, f.url}) != 0)
            state.SkipWithError("curl failed");
    }
}

BENCHMARK(OurDownload)->Apply(BenchRatio::Repeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StockCurl)->Apply(BenchRatio::Repeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    BenchRatio::Initialize(argc, argv);
    if (!fixture().ok) {
        std::fprintf(stderr, "the local HTTPS server could not be started\n");
        return 1;
    }
    std::printf("package %d MB from %s\n", megabytes(), qPrintable(fixture().url));
    BenchRatio::RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *statistic : {"min", "median"}) {
        const double ours = reporter.times["OurDownload/" + std::string(statistic)];
        const double bare = reporter.times["StockCurl/" + std::string(statistic)];
        // A time of zero, as when a filter left curl out, prints no ratio and avoids the division.
        if (bare > 0)
            std::printf("download %s: ours %.0f ms, curl -o %.0f ms, ratio %.2fx (target 1.20x)\n", statistic, ours,
                        bare, ours / bare);
    }
    benchmark::Shutdown();
    return 0;
}
