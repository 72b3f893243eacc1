// The full backup (database copy and documents archive) against the stock
// tools doing the same work in the same run: `sqlite3 .backup` of the
// database and `zip -r` of the same folders (at the archive's level 9, the
// same formats stored uncompressed). Both are measured in wall-clock time,
// since the stock tools run in processes of their own.
//
// Sizes: QUORVELLE_BENCH_DB_MB (database, default 50) and
// QUORVELLE_BENCH_FILES_MB (documents, default 100).

#include "BenchRatio.h"
#include "DocumentosDaIgreja.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/backup/ArquivosDoBackUp.h"
#include "mainwindow/backup/BackUpQuorvelle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// An unset variable, text that is not an integer, zero and a negative number all end in the
// fallback, since qEnvironmentVariableIntValue returns 0 for what it cannot read.
int megabytes(const char *variable, int fallback)
{
    const int value = qEnvironmentVariableIntValue(variable);
    return value > 0 ? value : fallback;
}

// Members are destroyed in reverse order: backUp and sessao go before the connection, clock and
// messages they were given, and the temporary folder goes after all of them. dir must also stay
// ahead of settings, which is constructed from its path.
struct Fixture
{
    QTemporaryDir dir;
    ScriptedMessageService messages;
    FixedClock clock;
    TMainSettings settings;
    JetConnection db;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<BackUpQuorvelle> backUp;
    QString root;

    Fixture() : settings(dir.path() + '/')
    {
        const QString folder = dir.path() + '/';
        for (const char *ini : {"Quorvelle.ini", "QuorvelleRemoto.ini"}) {
            QFile file(folder + QLatin1String(ini));
            file.open(QIODevice::WriteOnly);
            file.write("[BD]\n");
        }
        JetConnection::CreateDatabase(folder + "Quorvelle.mdb");
        db.Open(folder + "Quorvelle.mdb");
        db.Execute("CREATE TABLE Pessoas (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, Nome Text(50), Obs Memo)");
        // The default 50 MB gives 52,428,800 / 1100 = 47,662 rows. Sixty repeats make the Obs of a
        // five-digit row 1,140 bytes in UTF-8, so the file only comes near the size asked for;
        // main prints the real one.
        const int rows = megabytes("QUORVELLE_BENCH_DB_MB", 50) * 1024 * 1024 / 1100;
        // One transaction for the whole loop spares SQLite a commit per row.
        JetTransaction transaction(db);
        for (int i = 0; i < rows; ++i)
            db.Execute("INSERT INTO Pessoas (Nome, Obs) VALUES (:n, :o)",
                       {{"n", QStringLiteral("Pessoa %1").arg(i)},
                        {"o", QStringLiteral("Observação %1 ").arg(i).repeated(60)}});
        transaction.Commit();

        root = folder + "Arquivos/";
        // The cast comes before the multiplication, so a size of 2048 MB or more does not overflow
        // an int.
        CriaDocumentosDaIgreja(root, qint64(megabytes("QUORVELLE_BENCH_FILES_MB", 100)) * 1024 * 1024);

        settings.SetLocalBackUp(folder + "Destino");
        settings.SetPastaHarmonia(root + "Harmonias/");
        QDir().mkpath(settings.LocalBackUp());
        TSessao::Servicos servicos;
        servicos.dataHoraSistema = [] { return QDateTime::currentDateTime(); };
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, "admin", "Maria"},
                                           std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true), servicos);
        BackUpQuorvelle::Contexto c(*sessao, settings);
        // The context keeps plain pointers to members of this fixture, so the fixture must stay
        // where it is for as long as backUp lives.
        c.services.messages = &messages;
        c.services.clock = &clock;
        c.localIniPath = folder + "Quorvelle.ini";
        c.sharedIniPath = folder + "QuorvelleRemoto.ini";
        backUp = std::make_unique<BackUpQuorvelle>(std::move(c));
    }
};

// Built on the first call, which main makes before the benchmarks run, so filling the database and
// the folders is not timed. Both benchmarks then back up the same data.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void OurFullBackup(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString zip = f.backUp->PastaDoBackUp() + "/Arquivos.zip";
    for (auto _ : state) {
        // Clearing comes first, so it cannot touch the file answer scripted next for BackUpAmbos.
        f.messages.clear();
        f.messages.answerFile(zip);
        f.backUp->BackUpAmbos();
        const QStringList &log = f.backUp->Log();
        // The database copy and the archive are judged by the log: if either closing message is
        // absent, the time is thrown away as an error.
        if (!log.contains(QStringLiteral("Processo de backup concluído com sucesso!"))
            || !log.contains(QStringLiteral("Fim do processo de backup dos arquivos.")))
            state.SkipWithError("backup failed");
    }
}

void StockTools(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString target = f.dir.path() + "/Bare";
    QDir().mkpath(target);
    QStringList folders;
    // An empty name has to be dropped explicitly: root plus nothing is root itself, which would
    // pass the isDir test. The names stay relative because zip runs inside root.
    for (const QString &folder : ArquivosDoBackUp::Pastas())
        if (!folder.isEmpty() && QFileInfo(f.root + folder).isDir())
            folders << folder;
    for (auto _ : state) {
        // zip updates an archive that already exists, so one left from an earlier repetition would
        // change the work measured.
        QFile::remove(target + "/Arquivos.zip");
        const int db = QProcess::execute("sqlite3", {f.db.path(), ".backup '" + target + "/QuorvelleBkp.mdb'"});
        QProcess zip;
        zip.setWorkingDirectory(f.root);
        zip.start("zip", QStringList{"-r", "-q", "-9", "-n", ".gif:.png:.z:.zip:.zoo:.arc:.lzh:.arj:.taz:.tgz:.lha:.rar:.ace:.cab:.gz:.gzip:.jar",
                                     target + "/Arquivos.zip"} + folders);
        // -1 lifts the default limit of 30 seconds, which a large set of documents could exceed.
        zip.waitForFinished(-1);
        if (db != 0 || zip.exitCode() != 0)
            state.SkipWithError("stock tools failed");
    }
}

BENCHMARK(OurFullBackup)->Apply(BenchRatio::Repeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StockTools)->Apply(BenchRatio::Repeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);


} // namespace

int main(int argc, char **argv)
{
    BenchRatio::Initialize(argc, argv);
    Fixture &f = fixture();
    std::printf("database %.1f MB, documents %d MB\n", QFileInfo(f.db.path()).size() / 1048576.0,
                megabytes("QUORVELLE_BENCH_FILES_MB", 100));
    BenchRatio::RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *statistic : {"min", "median"}) {
        // The keys are the benchmark function name plus the statistic, so renaming a function
        // means changing these strings too.
        const double ours = reporter.times["OurFullBackup/" + std::string(statistic)];
        const double bare = reporter.times["StockTools/" + std::string(statistic)];
        if (bare > 0)
            std::printf("full backup %s: ours %.0f ms, sqlite3 .backup + zip -r %.0f ms, ratio %.2fx (target 1.20x)\n",
                        statistic, ours, bare, ours / bare);
    }
    benchmark::Shutdown();
    return 0;
}
