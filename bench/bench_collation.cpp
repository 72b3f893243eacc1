// An ORDER BY of 100,000 Portuguese names with the text collation of every
// text column, against the same statement in SQLite's BINARY order (the
// collation's own cost), each stepped with sqlite3_* on a plain handle of
// the same file. For information, the same sort with a collation that only
// calls memcmp (what SQLite itself spends on any collation: BINARY has a
// sorter of its own that reads the records in place, every other collation
// has each record unpacked and is called through a pointer), and with a
// collation that makes two QStrings and asks QCollator at every comparison,
// as the collation once did.
#include "BenchRatio.h"
#include "NomesDaIgreja.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kNomes = 100000;

int collatorDeAntes(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(QString::fromUtf8(static_cast<const char *>(a), lengthA),
                            QString::fromUtf8(static_cast<const char *>(b), lengthB));
}

int soMemcmp(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const int ordem = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    return ordem != 0 ? ordem : lengthA - lengthB;
}

struct Fixture
{
    QTemporaryDir dir;
    sqlite3 *bare = nullptr; // a plain handle: none of the layer's work

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("bench.mdb"));
        JetConnection::CreateDatabase(path);
        {
            JetConnection db;
            db.Open(path);
            // A text column of the layer: its collation is the system's.
            db.Execute(QStringLiteral("CREATE TABLE Nomes (Codigo Integer, Nome Text(100))"));
            JetTransaction transaction(db);
            QRandomGenerator g(38);
            for (int i = 1; i <= kNomes; ++i)
                db.Execute(QStringLiteral("INSERT INTO Nomes (Codigo, Nome) VALUES (:c, :n)"),
                           {{QStringLiteral("c"), i}, {QStringLiteral("n"), NomeDaIgreja(g)}});
            transaction.Commit();
        }
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        JetFunctions::registerAll(bare);
        sqlite3_create_collation_v2(bare, "qv_antes", SQLITE_UTF8, nullptr, collatorDeAntes, nullptr);
        sqlite3_create_collation_v2(bare, "qv_memcmp", SQLITE_UTF8, nullptr, soMemcmp, nullptr);
    }
    ~Fixture() { sqlite3_close(bare); }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void ordena(benchmark::State &state, const char *sql)
{
    sqlite3 *db = fixture().bare;
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        int rows = 0;
        qint64 bytes = 0;
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++rows)
            bytes += sqlite3_column_int(stmt, 0) + sqlite3_column_bytes(stmt, 1);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bytes);
        if (rows != kNomes)
            state.SkipWithError("wrong number of names");
    }
}

void BM_OrderByCollation(benchmark::State &state)
{
    ordena(state, "SELECT Codigo, Nome FROM Nomes ORDER BY Nome");
}

void BM_OrderByBinary(benchmark::State &state)
{
    ordena(state, "SELECT Codigo, Nome FROM Nomes ORDER BY Nome COLLATE BINARY");
}

void BM_OrderByMemcmpCollation(benchmark::State &state)
{
    ordena(state, "SELECT Codigo, Nome FROM Nomes ORDER BY Nome COLLATE qv_memcmp");
}

void BM_OrderByQCollatorPerComparison(benchmark::State &state)
{
    ordena(state, "SELECT Codigo, Nome FROM Nomes ORDER BY Nome COLLATE qv_antes");
}

BENCHMARK(BM_OrderByCollation)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_OrderByBinary)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_OrderByMemcmpCollation)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_OrderByQCollatorPerComparison)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(
        argc, argv, [] { fixture(); },
        {{"ORDER BY Nome of 100,000 names, the system's collation", "BM_OrderByCollation", "BM_OrderByBinary",
          "the same statement in BINARY order on a plain handle", 1.3, "ms"},
         {"for information: ORDER BY Nome with a collation that only calls memcmp (SQLite's own cost of a collation)",
          "BM_OrderByMemcmpCollation", "BM_OrderByBinary", "the same statement in BINARY order on a plain handle", 0,
          "ms"},
         {"for information: our collation against the one that only calls memcmp", "BM_OrderByCollation",
          "BM_OrderByMemcmpCollation", "ORDER BY Nome with a collation that only calls memcmp", 0, "ms"},
         {"for information: ORDER BY Nome with two QStrings and QCollator per comparison",
          "BM_OrderByQCollatorPerComparison", "BM_OrderByBinary",
          "the same statement in BINARY order on a plain handle", 0, "ms"}});
}
