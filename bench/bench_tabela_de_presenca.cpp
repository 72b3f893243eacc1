// The attendance crosstab of a class of 200 students over a year of Sundays
// (each present on about two Sundays in three), built by the report's table
// (its statement through the layer, the pivot into rows per person and
// columns per day), against the bare thing: the same statement written for
// SQLite, stepped with sqlite3_* on a plain handle, pivoted into a std::map.
#include "AmbienteDeBanco.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "reports/turmas/TabelaDePresenca.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kAlunos = 200;
// Counted from 4 January 2026 in steps of seven days, the last of the 52 Sundays is 27 December
// 2026.
constexpr int kDomingos = 52;
constexpr int kTurma = 10;
const QDate kPrimeiroDomingo(2026, 1, 4);

// Fills the database on the first call and returns the same one afterwards. main calls it before
// the measuring, so neither benchmark pays for the filling.
AmbienteDeBanco &ambiente()
{
    static AmbienteDeBanco a({QStringLiteral("Participantes"), QStringLiteral("PresencaClasse")});
    static bool pronto = false;
    if (!pronto) {
        JetTransaction transacao(a.db);
        // The names repeat on purpose of the modulo: people 1 and 151 are both "Aluno 001". With
        // 50 such pairs, a table grouped by name alone would have 150 rows instead of 200.
        for (int p = 1; p <= kAlunos; ++p)
            a.db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (:c, :n, 'F')"),
                         {{QStringLiteral("c"), p}, {QStringLiteral("n"), QStringLiteral("Aluno %1").arg(p % 150, 3, 10, QLatin1Char('0'))}});
        // 10,400 rows, of which 6,934 are presences: 'N' falls where p + d is a multiple of 3, so
        // person 1 misses d = 2, 5, 8 and so on. Every person and every Sunday still has a
        // presence, which the size checks below depend on.
        for (int d = 0; d < kDomingos; ++d)
            for (int p = 1; p <= kAlunos; ++p)
                a.db.Execute(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, TipoAluno) "
                                            "VALUES (:e, :d, :p, :s, 'M')"),
                             {{QStringLiteral("e"), kTurma},
                              {QStringLiteral("d"), StoredDate::wallClock(kPrimeiroDomingo.addDays(7 * d))},
                              {QStringLiteral("p"), p},
                              {QStringLiteral("s"), (p + d) % 3 ? QStringLiteral("S") : QStringLiteral("N")}});
        transacao.Commit();
        // The plain handle is opened after the commit, when the rows are already in the file.
        a.AbreBare();
        pronto = true;
    }
    return a;
}

void BM_TabelaDePresenca(benchmark::State &state)
{
    AmbienteDeBanco &a = ambiente();
    for (auto _ : state) {
        // A new table in each repetition, so that nothing read by the one before is reused.
        TabelaDePresenca tabela;
        tabela.Abre(a.db, kTurma, kPrimeiroDomingo, kPrimeiroDomingo.addDays(7 * kDomingos));
        if (tabela.Linhas().size() != kAlunos || tabela.Datas().size() != kDomingos)
            state.SkipWithError("crosstab not built");
        benchmark::DoNotOptimize(tabela.Linhas().data());
    }
}

void BM_BareTabelaDePresenca(benchmark::State &state)
{
    AmbienteDeBanco &a = ambiente();
    const QByteArray inicio = StoredDate::text(kPrimeiroDomingo).toUtf8();
    // The statement's upper bound is exclusive, so one more day is added: the period given to the
    // table ends on 3 January 2027, and here the limit is before 4 January. This takes in the
    // whole last day, whatever time is stored with it.
    const QByteArray fim = StoredDate::text(kPrimeiroDomingo.addDays(7 * kDomingos + 1)).toUtf8();
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(a.bare,
                           "SELECT P.Codigo, P.Nome, PC.Data FROM PresencaClasse AS PC INNER JOIN Participantes AS P "
                           "ON PC.CodParticipante = P.Codigo WHERE PC.CodEquipe = ? AND PC.Presente = 'S' "
                           "AND PC.Data >= ? AND PC.Data < ? ORDER BY P.Nome, P.Codigo",
                           -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, 1, kTurma);
        sqlite3_bind_text(stmt, 2, inicio.constData(), int(inicio.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, fim.constData(), int(fim.size()), SQLITE_TRANSIENT);
        struct Linha
        {
            // The name is repeated from the key; dias holds the days of presence, and a day
            // missing from it is an absence.
            std::string nome;
            std::map<std::string, bool> dias;
        };
        std::map<std::pair<std::string, int>, Linha> linhas; // (name, code) in the statement's order
        // Only the keys matter here: they collect the distinct days, and the value 0 is never
        // read.
        std::map<std::string, int> colunas;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite's column texts last only until the next step, so they are copied into
            // strings.
            const int codigo = sqlite3_column_int(stmt, 0);
            const std::string nome = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
            // The first ten characters make the key, so texts that differ only after them fall in
            // the same column.
            const std::string dia(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2)), 10);
            // Creates the person's row at the first presence and finds it again at the later ones.
            Linha &l = linhas[{nome, codigo}];
            l.nome = nome;
            l.dias[dia] = true;
            colunas.emplace(dia, 0);
        }
        sqlite3_finalize(stmt);
        // The same sizes as asked of the report's table, so both sides are known to have built 200
        // rows by 52 columns.
        if (linhas.size() != kAlunos || colunas.size() != kDomingos)
            state.SkipWithError("bare crosstab not built");
        benchmark::DoNotOptimize(linhas.size());
    }
}

BENCHMARK(BM_TabelaDePresenca)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareTabelaDePresenca)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"attendance crosstab of a class of 200 students over 52 Sundays",
                             "BM_TabelaDePresenca", "BM_BareTabelaDePresenca",
                             "the same statement stepped bare with sqlite3_* and pivoted into a std::map", 2.0, "ms"}});
}
