// The people statistics of a church of 50,000 people (four fifths attend
// the church itself, the rest ten congregations; every section of every
// block ticked), against the bare thing: the same counts by plain GROUP BY
// and COUNT statements written for SQLite, stepped with sqlite3_* on a
// plain handle, their rows read.
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/pessoas/TdmRelatsPessoas.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

constexpr int kPessoas = 50000;
constexpr int kCongregacoes = 10;
// A fixed day keeps ages, and so the rows in each band, the same whenever the benchmark is run.
const QDate kHoje(2026, 6, 15);

struct Ambiente : AmbienteDeBanco
{
    TMainSettings settings;

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Participantes"), QStringLiteral("FaixasEtarias"), QStringLiteral("EstadosCivis"),
                           QStringLiteral("GrausDeInstrucao")})
    {
        JetTransaction transaction(db);
        // The bands include both ends and leave no gap between them, so a person with a birth date
        // falls into exactly one.
        const char *faixas[][3] = {{"Crianças", "0", "12"}, {"Adolescentes", "13", "17"}, {"Jovens", "18", "29"},
                                   {"Adultos", "30", "59"}, {"Idosos", "60", "150"}};
        for (const auto &f : faixas)
            db.Execute(QStringLiteral("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES (:n, :i, :f)"),
                       {{QStringLiteral("n"), QString::fromUtf8(f[0])}, {QStringLiteral("i"), f[1]}, {QStringLiteral("f"), f[2]}});
        for (const char *e : {"Solteiro", "Casado", "Viúvo", "Divorciado", "Separado"})
            db.Execute(QStringLiteral("INSERT INTO EstadosCivis (Nome) VALUES (:n)"), {{QStringLiteral("n"), QString::fromUtf8(e)}});
        for (const char *g : {"Fundamental", "Médio", "Superior", "Mestrado", "Doutorado", "Nenhum"})
            db.Execute(QStringLiteral("INSERT INTO GrausDeInstrucao (Nome) VALUES (:n)"), {{QStringLiteral("n"), QString::fromUtf8(g)}});
        // The congregations take codes 1 to 10 and the people start at 11, which lets CodIgreja
        // below point at a congregation by its number.
        for (int c = 1; c <= kCongregacoes; ++c)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo) VALUES (:c, :n, 'J', 'G')"),
                       {{QStringLiteral("c"), c}, {QStringLiteral("n"), QStringLiteral("Congregação %1").arg(c)}});
        // Four of the 14 letters are M, so about two people in seven are members; the rest spread
        // over the other bonds.
        const QString vinculos = QStringLiteral("MMMMCFDEVLOTN1");
        const QString sangue[] = {QStringLiteral("O+"), QStringLiteral("A+"), QStringLiteral("B-"), QStringLiteral("AB+")};
        for (int i = 0; i < kPessoas; ++i) {
            // Every fifth person belongs to a congregation: 10,000 people, 1,000 in each of the
            // ten. For i = 5 the code is 1 + (5 / 5) % 10 = 2.
            const bool local = i % 5 != 0;
            // Each column follows a remainder of i, so the data are the same in every run. Birth
            // dates run from 1930-01-01 to 2023-02-01, ages 96 to 3 on kHoje, with one in 23 left
            // null. The UF letters combine i % 26 with i % 27 % 26, which reaches all 676 pairs
            // instead of the 26 that one remainder would give.
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Sexo, DataNasc, "
                                      "Congrega, CodIgreja, EstadoCivil, CodNivelInstrucao, TipoSang, Doador, Pais, UF, Cidade, "
                                      "Bairro, EnderecoCompleto, DataFalec) VALUES (:c, :n, 'F', :v, :a, :s, :d, :cg, :ig, :ec, "
                                      ":gi, :ts, :do, 'Brasil', :uf, :ci, :ba, :en, :fa)"),
                       {{QStringLiteral("c"), kCongregacoes + i + 1},
                        {QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i, 5, 10, QLatin1Char('0'))},
                        {QStringLiteral("v"), QString(vinculos.at(i % vinculos.size()))},
                        {QStringLiteral("a"), i % 7 ? QStringLiteral("S") : QStringLiteral("N")},
                        {QStringLiteral("s"), i % 2 ? QStringLiteral("M") : QStringLiteral("F")},
                        {QStringLiteral("d"), i % 23 ? QVariant(StoredDate::wallClock(QDate(1930, 1, 1).addDays(i * 7 % 34000))) : QVariant()},
                        {QStringLiteral("cg"), local ? QStringLiteral("L") : QStringLiteral("I")},
                        {QStringLiteral("ig"), local ? QVariant() : QVariant(1 + i / 5 % kCongregacoes)},
                        {QStringLiteral("ec"), i % 11 ? QVariant(1 + i % 5) : QVariant()},
                        {QStringLiteral("gi"), 1 + i % 6},
                        {QStringLiteral("ts"), sangue[i % 4]},
                        {QStringLiteral("do"), i % 3 ? QStringLiteral("N") : QStringLiteral("S")},
                        {QStringLiteral("uf"), QString(QChar(u'A' + i % 26)) + QChar(u'A' + i % 27 % 26)},
                        {QStringLiteral("ci"), QStringLiteral("Cidade %1").arg(i % 200)},
                        {QStringLiteral("ba"), QStringLiteral("Bairro %1").arg(i % 1000)},
                        {QStringLiteral("en"), QStringLiteral("Rua %1").arg(i % 10000)},
                        {QStringLiteral("fa"), i % 97 ? QVariant() : QVariant(StoredDate::wallClock(QDate(2020, 1, 1)))}});
        }
        transaction.Commit();
        // Comes after the commit, so that the plain handle sees the people.
        AbreBare();
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

void BM_Estatisticas(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        // A new object for each iteration, so its construction is timed and no lines are carried
        // over from the iteration before.
        TdmRelatsPessoas estatisticas(a.db, a.settings);
        estatisticas.MontaEstatisticaPessoal(TdmRelatsPessoas::Escolhas(), kHoje);
        if (estatisticas.Linhas().size() < 100)
            state.SkipWithError("statistics not built");
    }
}

// One bare statement, its values bound in order, every row read.
qint64 passa(sqlite3 *db, const QByteArray &sql, const QList<QByteArray> &valores = {})
{
    // Prepared and finalized on each call, so the bare time includes compiling every statement.
    // SQLITE_TRANSIENT has SQLite copy the values, and parameters are numbered from 1 while the
    // list starts at 0.
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    for (int i = 0; i < valores.size(); ++i)
        sqlite3_bind_text(stmt, i + 1, valores.at(i).constData(), int(valores.at(i).size()), SQLITE_TRANSIENT);
    qint64 visto = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        visto += ReadBareRow(stmt);
    sqlite3_finalize(stmt);
    return visto;
}

QByteArray data(const QDate &d)
{
    // The zeros are not format letters and are copied as they are, giving midnight. In this form,
    // with the year first, the order of the texts is the order of the dates.
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
}

// A block's counts: totals, bonds, each age band, civil states, schooling, donors and the five address parts.
qint64 blocoBare(sqlite3 *db, const QByteArray &pessoas, const QList<QByteArray> &valores, bool daIgreja)
{
    // In the church's block the counts after the first two cover members only; in a congregation's
    // block they cover people of every bond. The condition in pessoas may hold a parameter, so it
    // stands ahead of anything added to it and its values are bound first.
    const QByteArray membros = daIgreja ? " AND CodVinculo = 'M'" : "";
    const QByteArray onde = " FROM Participantes WHERE " + pessoas;
    // MV separates living members from everyone else, so one pass gives the totals by sex, by
    // activity and by membership.
    qint64 visto = passa(db, "SELECT Sexo, Ativo, CASE WHEN CodVinculo = 'M' AND DataFalec IS NULL THEN 1 ELSE 0 END AS MV, "
                             "COUNT(*)" + onde + " GROUP BY Sexo, Ativo, MV", valores);
    visto += passa(db, "SELECT CodVinculo, COUNT(*)" + onde + " GROUP BY CodVinculo", valores);
    sqlite3_stmt *bandas = nullptr;
    sqlite3_prepare_v2(db, "SELECT IdadeInic, IdadeFim FROM FaixasEtarias ORDER BY IdadeInic", -1, &bandas, nullptr);
    // The bands are read while other statements run on the same handle, which SQLite allows.
    while (sqlite3_step(bandas) == SQLITE_ROW) {
        const int de = sqlite3_column_int(bandas, 0), ate = sqlite3_column_int(bandas, 1);
        QList<QByteArray> limites = valores;
        // Turns ages into a half-open range of birth dates. For 13 to 17 on 2026-06-15 it runs
        // from 2008-06-16 up to, but not including, 2013-06-16: someone who turns 18 that day is
        // out, someone who turns 13 that day is in. The two limits follow the block's own values,
        // in the order of the question marks.
        limites << data(kHoje.addYears(-(ate + 1)).addDays(1)) << data(kHoje.addYears(-de).addDays(1));
        visto += passa(db, "SELECT COUNT(*)" + onde + membros + " AND DataNasc >= ? AND DataNasc < ?", limites);
    }
    sqlite3_finalize(bandas);
    // A null date fails both comparisons above, so people without a birth date need a count of
    // their own.
    visto += passa(db, "SELECT COUNT(*)" + onde + membros + " AND DataNasc IS NULL", valores);
    // The left join keeps people whose civil state is null, one in 11 here, and they form a group
    // with a null name.
    visto += passa(db, "SELECT E.Nome, COUNT(*) FROM Participantes LEFT JOIN EstadosCivis AS E ON E.Codigo = EstadoCivil WHERE "
                           + pessoas + membros + " GROUP BY E.Nome", valores);
    visto += passa(db, "SELECT G.Nome, COUNT(*) FROM Participantes LEFT JOIN GrausDeInstrucao AS G ON G.Codigo = CodNivelInstrucao "
                       "WHERE " + pessoas + membros + " GROUP BY G.Nome", valores);
    // The comparison with '' drops null blood types as well as empty ones.
    visto += passa(db, "SELECT TipoSang, COUNT(*)" + onde + membros + " AND TipoSang <> '' AND Doador = 'S' GROUP BY TipoSang", valores);
    // A column name cannot be bound, so it is joined into the text, and each of the five parts is
    // a separate pass over the people.
    for (const char *coluna : {"Pais", "UF", "Cidade", "Bairro", "EnderecoCompleto"})
        visto += passa(db, QByteArray("SELECT ") + coluna + ", COUNT(*)" + onde + membros + " GROUP BY " + coluna, valores);
    return visto;
}

void BM_BareEstatisticas(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        qint64 visto = passa(a.bare, "SELECT COUNT(*) FROM Participantes WHERE TipoPessoa = 'J'");
        visto += passa(a.bare, "SELECT Sexo, Ativo, CASE WHEN CodVinculo = 'M' AND DataFalec IS NULL THEN 1 ELSE 0 END AS MV, "
                               "COUNT(*) FROM Participantes WHERE TipoPessoa = 'F' GROUP BY Sexo, Ativo, MV");
        // Each block runs 17 statements with the five bands: 16 counts and the reading of the
        // bands. The church and ten congregations make 187 in an iteration, besides the two
        // general counts and the list of congregations.
        visto += blocoBare(a.bare, "TipoPessoa = 'F' AND Congrega = 'L'", {}, true);
        sqlite3_stmt *congregacoes = nullptr;
        sqlite3_prepare_v2(a.bare, "SELECT Codigo, Nome FROM Participantes WHERE Codigo IN "
                                   "(SELECT CodIgreja FROM Participantes WHERE Congrega = 'I') ORDER BY Nome", -1, &congregacoes, nullptr);
        while (sqlite3_step(congregacoes) == SQLITE_ROW) {
            // The QByteArray copies the code, since SQLite's pointer is valid only until the next
            // step. It is bound as text, and a numeric column's affinity converts it before
            // comparing, so '3' matches 3.
            const QByteArray codigo = reinterpret_cast<const char *>(sqlite3_column_text(congregacoes, 0));
            visto += blocoBare(a.bare, "TipoPessoa = 'F' AND Congrega = 'I' AND CodIgreja = ?", {codigo}, false);
        }
        sqlite3_finalize(congregacoes);
        benchmark::DoNotOptimize(visto);
    }
}

BENCHMARK(BM_Estatisticas)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareEstatisticas)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // Filling the database is handed over as a function of its own, outside both timed loops. The
    // two names must match the registered functions.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"people statistics of 50,000 people (the church and ten congregations, every section)",
                             "BM_Estatisticas", "BM_BareEstatisticas",
                             "the same counts by plain GROUP BY and COUNT statements stepped bare with sqlite3_*", 1.5, "ms"}});
}
