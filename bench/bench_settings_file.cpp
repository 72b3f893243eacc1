#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

#include <QFile>
#include <QSaveFile>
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

namespace {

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

} // namespace

// The bare thing: the whole file's text written to a temporary file and
// renamed into place.
static void BM_PlainFileSave(benchmark::State &state)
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
BENCHMARK(BM_PlainFileSave)->Unit(benchmark::kMillisecond);

// The editor's save: every key in one batch, under the settings lock, in one
// replacement of the file.
static void BM_EditorSaveInOneBatch(benchmark::State &state)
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
BENCHMARK(BM_EditorSaveInOneBatch)->Unit(benchmark::kMillisecond);

// The same keys written one at a time, each its own locked replacement.
static void BM_EditorSaveKeyByKey(benchmark::State &state)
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
BENCHMARK(BM_EditorSaveKeyByKey)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
