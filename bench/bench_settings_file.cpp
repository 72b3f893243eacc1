#include "core/settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A start reads some forty keys of a settings file; here the file carries one
// line of 10 MB (a pasted text), which every key read used to parse again.
constexpr int kKeys = 40;

struct LargeSettingsFile
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Quorvelle.ini"));

    LargeSettingsFile()
    {
        QByteArray text = "[Notas]\nTexto=" + QByteArray(10 * 1024 * 1024, 'x') + "\n[BD]\n";
        for (int i = 0; i < kKeys; ++i)
            text += "Chave" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
};

LargeSettingsFile &largeFile()
{
    static LargeSettingsFile file;
    return file;
}

} // namespace

// The bare thing: reading the file's bytes once.
static void BM_PlainFileRead(benchmark::State &state)
{
    const QString path = largeFile().path;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_PlainFileRead)->Unit(benchmark::kMillisecond);

// A start's reads, each through a new IniFile as the settings classes make them.
static void BM_IniFileStartReads(benchmark::State &state)
{
    const QString path = largeFile().path;
    for (auto _ : state) {
        for (int i = 0; i < kKeys; ++i)
            benchmark::DoNotOptimize(
                IniFile(path).ReadString(QStringLiteral("BD"), QStringLiteral("Chave%1").arg(i), QString()));
    }
}
BENCHMARK(BM_IniFileStartReads)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
