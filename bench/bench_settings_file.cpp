// A start's reads of a settings file that carries one line of 10 MB (a pasted
// text), against reading the file's bytes once; and the shared settings
// editor's save, against writing the whole file's text once. The file is written again
// before each repetition, so every repetition of ours reads and parses it
// fresh, as a start does; the reads after the first are served by the
// parsed file, as at a start.
#include "BenchRatio.h"

#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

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

    // A new modification time: the next reader takes the file for changed.
    void touch()
    {
        static long nanoseconds = 0;
        const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, ++nanoseconds % 1000000000}};
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }
};

LargeSettingsFile &largeFile()
{
    static LargeSettingsFile file;
    return file;
}

// The bare thing: reading the file's bytes once.
void BM_PlainFileRead(benchmark::State &state)
{
    LargeSettingsFile &f = largeFile();
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("no settings file");
        benchmark::DoNotOptimize(file.readAll());
    }
}

// A start's reads, each through a new IniFile as the settings classes make them.
void BM_IniFileStartReads(benchmark::State &state)
{
    LargeSettingsFile &f = largeFile();
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        for (int i = 0; i < kKeys; ++i) {
            const QString value = IniFile(f.path).ReadString(QStringLiteral("BD"), QStringLiteral("Chave%1").arg(i),
                                                             QString());
            if (value != QString::number(i))
                state.SkipWithError("wrong value read");
        }
    }
}

// What the shared settings editor saves: a value for every key of the file's table.
QList<std::pair<QString, QString>> editorKeys()
{
    QList<std::pair<QString, QString>> keys;
    for (const KeyEntry &entry : SharedKeys::Table)
        keys.append({QString::fromLatin1(entry.section()), QString::fromLatin1(entry.name())});
    return keys;
}

QString valueOf(int i, qint64 round)
{
    return QStringLiteral("Valor %1 da gravação %2").arg(i).arg(round);
}

// The bare thing: the whole file's text written to a temporary file and
// renamed into place.
void BM_PlainFileSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QuorvelleRemoto.ini"));
    const auto keys = editorKeys();
    qint64 round = 0;
    for (auto _ : state) {
        QByteArray text;
        QString section;
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i].first != section) {
                section = keys[i].first;
                text += "[" + section.toUtf8() + "]\n";
            }
            text += keys[i].second.toUtf8() + "=" + valueOf(i, round).toUtf8() + "\n";
        }
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.commit();
        ++round;
    }
}

// The editor's save: every key in one batch, under the settings lock, in one
// replacement of the file.
void BM_EditorSaveInOneBatch(benchmark::State &state)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
    const auto keys = editorKeys();
    qint64 round = 0;
    for (auto _ : state) {
        ini.BeginBatch();
        for (int i = 0; i < keys.size(); ++i)
            ini.WriteString(keys[i].first, keys[i].second, valueOf(i, round));
        ini.CommitBatch();
        ++round;
    }
}

// The same keys written one at a time, each its own locked replacement.
void BM_EditorSaveKeyByKey(benchmark::State &state)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
    const auto keys = editorKeys();
    qint64 round = 0;
    for (auto _ : state) {
        for (int i = 0; i < keys.size(); ++i)
            ini.WriteString(keys[i].first, keys[i].second, valueOf(i, round));
        ++round;
    }
}

BENCHMARK(BM_PlainFileRead)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(BenchRatio::Repeated);
BENCHMARK(BM_IniFileStartReads)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(BenchRatio::Repeated);
BENCHMARK(BM_PlainFileSave)->Unit(benchmark::kMillisecond)->Apply(BenchRatio::Repeated);
BENCHMARK(BM_EditorSaveInOneBatch)->Unit(benchmark::kMillisecond)->Apply(BenchRatio::Repeated);
BENCHMARK(BM_EditorSaveKeyByKey)->Unit(benchmark::kMillisecond)->Apply(BenchRatio::Repeated);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] { largeFile(); },
                           {{"a start's forty reads of a settings file with a 10 MB line, read fresh",
                             "BM_IniFileStartReads", "BM_PlainFileRead",
                             "for information: the file's bytes read once, nothing parsed", 0, "ms"},
                            {"the shared settings editor's save, every key in one batch", "BM_EditorSaveInOneBatch",
                             "BM_PlainFileSave", "the whole file's text written to a temporary file and renamed", 0,
                             "ms"},
                            {"for information: the same keys saved one at a time", "BM_EditorSaveKeyByKey",
                             "BM_PlainFileSave", "the whole file's text written to a temporary file and renamed", 0,
                             "ms"}});
}
