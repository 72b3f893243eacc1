// The same parameterised SELECT and INSERT through the Jet layer and through
// bare prepared SQLite statements stepped on a plain handle of the same file
// (with the layer's collation and functions registered on it); prints both
// times and the layer's cost as a ratio of the bare one.

#include "BenchRatio.h"

#include "core/db/JetCommand.h"
#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTranslator.h"
#include "core/db/JetTransaction.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

// Also the range of keys the SELECT benchmarks go through, so the table must hold codes 1 to
// kRows.
constexpr int kRows = 10000;

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    JetConnection db;
    sqlite3 *bare = nullptr; // a plain handle: none of the layer's work

    Fixture()
    {
        path = dir.filePath(QStringLiteral("bench.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
        // Codes are numbered from 1 while the loop below counts from 0, so code 1 is "Pessoa 0"
        // and code 10,000 is "Pessoa 9999".
        db.Execute(QStringLiteral("CREATE TABLE Pessoas (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, "
                                  "Nome Text(50), Valor Integer)"));
        JetTransaction transaction(db);
        for (int i = 0; i < kRows; ++i)
            db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome, Valor) VALUES (:n, :v)"),
                       {{QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i)}, {QStringLiteral("v"), i}});
        transaction.Commit();
        // Opened after the commit, on a file that already has the table and its rows.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
        JetFunctions::registerAll(bare);
    }
    ~Fixture() { sqlite3_close(bare); }
};

// The statement as the layer hands it to SQLite.
QByteArray translated(const char *jetSql)
{
    return JetTranslator::translate(QString::fromUtf8(jetSql)).toUtf8();
}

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
        // Each turn passes the SQL text and a new map of values, so whatever the layer does with
        // them is part of the time.
        const JetRecordset rs = db.Query(QStringLiteral("SELECT Nome, Valor FROM Pessoas WHERE Codigo = :codigo"),
                                         {{QStringLiteral("codigo"), code}});
        benchmark::DoNotOptimize(rs.value(0, 1));
        // Steps through the keys and wraps round: 1 gives 2, 9,999 gives 10,000, and 10,000 gives
        // 1. It never yields 0, which no row has.
        code = code % kRows + 1;
    }
}

void BareSelect(benchmark::State &state)
{
    sqlite3_stmt *stmt = nullptr;
    // The translated text is a temporary, which is enough because SQLite keeps its own copy when
    // preparing.
    sqlite3_prepare_v2(fixture().bare, translated("SELECT Nome, Valor FROM Pessoas WHERE Codigo = :codigo").constData(), -1,
                       &stmt, nullptr);
    int code = 1;
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, code);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Copied because SQLite's pointer holds only until the next step or reset; the layer's
            // caller also gets a value of its own.
            std::string name(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                             size_t(sqlite3_column_bytes(stmt, 0)));
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 1));
        }
        // A statement that has been stepped must be reset before a new key can be bound.
        sqlite3_reset(stmt);
        code = code % kRows + 1;
    }
    sqlite3_finalize(stmt);
}

const QString kInsert = QStringLiteral("INSERT INTO Pessoas (Nome, Valor) VALUES (:nome, :valor)");

// A loop of inserts as an import writes them: the command takes the values alone.
void LayerInsert(benchmark::State &state)
{
    JetConnection &db = fixture().db;
    // The names fix the order in which Execute takes its values: nome first, then valor.
    JetCommand insert(db, kInsert, {QStringLiteral("nome"), QStringLiteral("valor")});
    const QString nome = QStringLiteral("Nova pessoa");
    // Commit is never called on it, as the new rows are not meant to stay. Being declared after
    // the command, it ends before the command is destroyed.
    JetTransaction discarded(db);
    int i = 0;
    for (auto _ : state)
        insert.Execute({nome, ++i});
}

// The same insert with a map of named values built for each row.
void LayerInsertWithMap(benchmark::State &state)
{
    JetConnection &db = fixture().db;
    JetTransaction discarded(db);
    int i = 0;
    for (auto _ : state)
        db.Execute(kInsert, {{QStringLiteral("nome"), QStringLiteral("Nova pessoa")}, {QStringLiteral("valor"), ++i}});
}

void BareInsert(benchmark::State &state)
{
    sqlite3 *bare = fixture().bare;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(bare, translated("INSERT INTO Pessoas (Nome, Valor) VALUES (:nome, :valor)").constData(), -1, &stmt,
                       nullptr);
    // One transaction for all the iterations, as in the layer's benchmarks, so no commit is timed.
    // IMMEDIATE takes the write lock here, before the loop, rather than at the first insert.
    sqlite3_exec(bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int i = 0;
    for (auto _ : state) {
        // The literal lives as long as the program, so SQLite need not copy it.
        sqlite3_bind_text(stmt, 1, "Nova pessoa", -1, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 2, ++i);
        // An INSERT returns no rows, so anything other than SQLITE_DONE is a failure.
        if (sqlite3_step(stmt) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(bare));
        sqlite3_reset(stmt);
    }
    // Takes the new rows out again, leaving the table as the SELECT benchmarks expect it.
    sqlite3_exec(bare, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_finalize(stmt);
}

BENCHMARK(LayerSelect)->Apply(BenchRatio::Repeated);
BENCHMARK(BareSelect)->Apply(BenchRatio::Repeated);
BENCHMARK(LayerInsert)->Apply(BenchRatio::Repeated);
BENCHMARK(LayerInsertWithMap)->Apply(BenchRatio::Repeated);
BENCHMARK(BareInsert)->Apply(BenchRatio::Repeated);

} // namespace

int main(int argc, char **argv)
{
    const char *baseline = "prepared sqlite3_* statement stepped on a plain handle, layer's collation and functions";
    // The fixture is built in the setup function. BareInsert is the baseline for both ways of
    // inserting through the layer.
    return BenchRatio::Run(argc, argv, [] { fixture(); },
                           {{"SELECT one row by its key", "LayerSelect", "BareSelect", baseline, 1.2, "ns"},
                            {"INSERT one row (JetCommand)", "LayerInsert", "BareInsert", baseline, 1.2, "ns"},
                            {"INSERT one row with a map of values", "LayerInsertWithMap", "BareInsert", baseline, 0,
                             "ns"}});
}
