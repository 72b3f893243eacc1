// The same parameterised SELECT and INSERT through the Jet layer and through
// bare prepared SQLite statements on the same file; prints the layer's cost
// as a ratio of the bare one.

#include "core/db/JetConnection.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 10000;

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    JetConnection db;
    sqlite3 *bare = nullptr;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("bench.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
        db.Execute(QStringLiteral("CREATE TABLE Pessoas (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, "
                                  "Nome Text(50), Valor Integer)"));
        db.BeginTrans();
        for (int i = 0; i < kRows; ++i)
            db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome, Valor) VALUES (:n, :v)"),
                       {{QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i)}, {QStringLiteral("v"), i}});
        db.CommitTrans();
        // The bare statements run on the layer's own handle: same file, same
        // collation and functions, none of the layer's work.
        bare = db.handle();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void LayerSelect(benchmark::State &state)
{
    JetConnection &db = fixture().db;
    int code = 1;
    for (auto _ : state) {
        const JetRecordset rs = db.Query(QStringLiteral("SELECT Nome, Valor FROM Pessoas WHERE Codigo = :codigo"),
                                         {{QStringLiteral("codigo"), code}});
        benchmark::DoNotOptimize(rs.value(0, 1));
        code = code % kRows + 1;
    }
}

void BareSelect(benchmark::State &state)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(fixture().bare, "SELECT Nome, Valor FROM Pessoas WHERE Codigo = :codigo", -1, &stmt, nullptr);
    int code = 1;
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, code);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string name(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                             size_t(sqlite3_column_bytes(stmt, 0)));
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 1));
        }
        sqlite3_reset(stmt);
        code = code % kRows + 1;
    }
    sqlite3_finalize(stmt);
}

void LayerInsert(benchmark::State &state)
{
    JetConnection &db = fixture().db;
    db.BeginTrans();
    int i = 0;
    for (auto _ : state) {
        db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome, Valor) VALUES (:nome, :valor)"),
                   {{QStringLiteral("nome"), QStringLiteral("Nova pessoa")}, {QStringLiteral("valor"), ++i}});
    }
    db.RollbackTrans();
}

void BareInsert(benchmark::State &state)
{
    JetConnection &db = fixture().db;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(fixture().bare, "INSERT INTO Pessoas (Nome, Valor) VALUES (:nome, :valor)", -1, &stmt, nullptr);
    db.BeginTrans();
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, "Nova pessoa", -1, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 2, ++i);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    db.RollbackTrans();
    sqlite3_finalize(stmt);
}

BENCHMARK(LayerSelect);
BENCHMARK(BareSelect);
BENCHMARK(LayerInsert);
BENCHMARK(BareInsert);

// Keeps each run's CPU time per iteration (steadier than wall time on a busy
// machine) to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times[QString::fromStdString(run.benchmark_name())] = run.GetAdjustedCPUTime();
    }
    void printRatio(const char *what, const QString &layer, const QString &bare) const
    {
        if (m_times.contains(layer) && m_times.contains(bare) && m_times.value(bare) > 0)
            std::printf("%s: layer / bare SQLite = %.2fx\n", what, m_times.value(layer) / m_times.value(bare));
    }

private:
    QMap<QString, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("SELECT", QStringLiteral("LayerSelect"), QStringLiteral("BareSelect"));
    reporter.printRatio("INSERT", QStringLiteral("LayerInsert"), QStringLiteral("BareInsert"));
    benchmark::Shutdown();
    return 0;
}
