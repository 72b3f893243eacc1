// The two charts a church of 50,000 people draws most: the people by bond as
// a pie, and the membership growth over ten years of 5,000 movements, each
// from the filters to a chart with its series. The bare thing runs the same
// GROUP BY statements on a plain sqlite3 handle of the same file and fills a
// bare QChart with the same series.
#include "BenchRatio.h"

#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/charts/CrescimentoDaMembresia.h"
#include "reports/charts/DadosDoGrafico.h"
#include "reports/charts/DesenhoDoGrafico.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QPieSeries>
#include <QTemporaryDir>
#include <QValueAxis>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kPessoas = 50000;
constexpr int kMovimentos = 5000;
// Fifteen codes dealt out by i % 15, so repeating a letter gives it weight. M fills indexes 0 to
// 4: 50,000 people are 3,333 full rounds and 5 more, of which four fall on M, giving 5 * 3,333 + 4
// = 16,669 members.
const char *const kVinculos = "MMMMMCCTFVVLDEO";

// One database seen through two connections: db for the program's own code and bare for the plain
// statements, so both sides of each comparison read the same rows.
struct Ambiente
{
    QTemporaryDir dir;
    JetConnection db;
    sqlite3 *bare = nullptr;
    TMainSettings settings;
    FiltrosDoGrafico filtros;
    int membros = 0;  // where both growth lines must end

    Ambiente()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
        JetTransaction transaction(db);
        ReferenceTables::Create(db, {QStringLiteral("Participantes"), QStringLiteral("Movimentacoes")});
        // One person in ten gets Congrega 'I' and the rest 'L', which leaves 45,000 for the pies,
        // whose bare query asks for 'L'.
        for (int i = 1; i <= kPessoas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Congrega) "
                                      "VALUES (:c, :n, 'F', :v, 'S', :g)"),
                       {{QStringLiteral("c"), i},
                        {QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i)},
                        {QStringLiteral("v"), QString(QLatin1Char(kVinculos[i % 15]))},
                        {QStringLiteral("g"), i % 10 ? QStringLiteral("L") : QStringLiteral("I")}});
        // Each movement belongs to a different person, and every third one is a 'D': 3,334 'A'
        // against 1,666 'D'. The day offset runs from 0 to 3652, that is from 2016-01-01 to
        // 2025-12-31, so no movement falls outside the years of the filter.
        for (int i = 1; i <= kMovimentos; ++i)
            db.Execute(QStringLiteral("INSERT INTO Movimentacoes (Codigo, CodParticipante, Sentido, Data, Externo) "
                                      "VALUES (:c, :p, :s, :d, 'N')"),
                       {{QStringLiteral("c"), i},
                        {QStringLiteral("p"), i},
                        {QStringLiteral("s"), i % 3 ? QStringLiteral("A") : QStringLiteral("D")},
                        {QStringLiteral("d"), StoredDate::wallClock(QDate(2016, 1, 1).addDays(i * 3652 / kMovimentos))}});
        // The commit must come before the second handle is opened and used, since another
        // connection sees only committed rows.
        transaction.Commit();
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        // SQLite keeps registered functions per connection, so this handle needs its own
        // registration.
        JetFunctions::registerAll(bare);
        membros = db.Scalar(QStringLiteral("SELECT Count(*) FROM Participantes WHERE CodVinculo = 'M'")).toInt();
        // The bare growth statements carry these same years as literal dates; change both
        // together.
        filtros.anoInicial = 2016;
        filtros.anoFinal = 2025;
    }
    // The body runs before the members are destroyed, so the plain handle is closed before dir
    // removes the file under it.
    ~Ambiente() { sqlite3_close(bare); }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// The rows of a bare statement, each through a callback.
template <typename Linha>
void passos(sqlite3 *db, const char *sql, Linha linha)
{
    sqlite3_stmt *stmt = nullptr;
    // The result is not looked at here. A statement that fails to prepare leaves stmt null, the
    // loop then yields no rows, and the totals checked by the callers come out wrong and mark the
    // run as failed.
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        linha(stmt);
    sqlite3_finalize(stmt);
}

QString texto(sqlite3_stmt *stmt, int coluna)
{
    // The bytes are copied into the QString, which matters because SQLite's pointer is valid only
    // until the next step. A NULL column gives a null string.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, coluna)),
                             sqlite3_column_bytes(stmt, coluna));
}

void BM_BarePieByBond(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        auto chart = std::make_unique<QChart>();
        auto *serie = new QPieSeries;
        passos(a.bare,
               "SELECT CodVinculo, Count(*) FROM Participantes WHERE TipoPessoa = 'F' AND DataFalec IS NULL AND "
               "Congrega = 'L' GROUP BY CodVinculo ORDER BY CodVinculo",
               [&](sqlite3_stmt *s) {
                   serie->append(a.settings.NomeVinculoPessoa(texto(s, 0)) + QStringLiteral("   ")
                                     + QString::number(sqlite3_column_int(s, 1)),
                                 sqlite3_column_int(s, 1));
               });
        chart->setTitle(QStringLiteral("Pessoas - Distribuição por Vínculo"));
        // The chart takes ownership of the series here, so the raw pointer needs no delete and is
        // still valid for the sum below.
        chart->addSeries(serie);
        if (serie->sum() != kPessoas * 9 / 10)
            state.SkipWithError("wrong number of people");
    }
}

void BM_PieByBond(benchmark::State &state)
{
    Ambiente &a = ambiente();
    // A fixed date keeps the work the same whatever day the benchmark is run.
    const ContextoDoGrafico contexto{a.settings, QDate(2026, 1, 1), {}};
    for (auto _ : state) {
        const ConstrucaoDoGrafico c = DadosDoGrafico::Constroi(4, a.filtros, contexto);
        const QVector<PontoDoGrafico> fatias = DadosDoGrafico::Le(a.db, c);
        std::unique_ptr<QChart> chart(
            DesenhoDoGrafico::Torta(fatias, {QStringLiteral("Pessoas - Distribuição por Vínculo")}));
        // The total is taken from the slices read, not from the chart. They are whole numbers, so
        // comparing the double with 45,000 is exact.
        double total = 0;
        for (const PontoDoGrafico &f : fatias)
            total += f.valor;
        if (total != kPessoas * 9 / 10)
            state.SkipWithError("wrong number of people");
    }
}

void BM_BareGrowth(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        int inicial = 0;
        // Works back from today's members to those before 2016 by undoing the movements: 16,669 -
        // 3,334 + 1,666 = 15,001.
        passos(a.bare,
               "SELECT (SELECT Count(*) FROM Participantes WHERE CodVinculo = 'M') - (SELECT Count(*) FROM "
               "Movimentacoes WHERE Sentido = 'A' AND Externo = 'N' AND Data >= '2016-01-01 00:00:00' AND Data <= "
               "'2025-12-31 23:59:59') + (SELECT Count(*) FROM Movimentacoes WHERE Sentido = 'D' AND Externo = 'N' "
               "AND Data >= '2016-01-01 00:00:00' AND Data <= '2025-12-31 23:59:59')",
               [&](sqlite3_stmt *s) { inicial = sqlite3_column_int(s, 0); });
        auto chart = std::make_unique<QChart>();
        auto *barras = new QBarSeries;
        auto *admissoes = new QBarSet(QStringLiteral("Admissão"));
        auto *demissoes = new QBarSet(QStringLiteral("Demissão"));
        auto *diferenca = new QLineSeries;
        auto *crescimento = new QLineSeries;
        QStringList anos;
        int total = inicial, ano = 0, a_ = 0, d_ = 0;
        // Closes one year. The points use anos.size() as x before the label is appended, so they
        // line up with the category index. 2016 has 334 'A' and 167 'D': the difference is 167 and
        // the growth line starts at (0, 15,168).
        const auto fecha = [&] {
            *admissoes << a_;
            *demissoes << d_;
            total += a_ - d_;
            diferenca->append(anos.size(), a_ - d_);
            crescimento->append(anos.size(), total);
            anos << QString::number(ano);
        };
        passos(a.bare,
               "SELECT substr(Data, 1, 4), Sentido, Count(*) FROM Movimentacoes WHERE Externo = 'N' AND Data >= "
               "'2016-01-01 00:00:00' AND Data <= '2025-12-31 23:59:59' GROUP BY substr(Data, 1, 4), Sentido "
               "ORDER BY 1",
               [&](sqlite3_stmt *s) {
                   const int este = sqlite3_column_int(s, 0);
                   // A year comes as up to two rows, one per Sentido, in no promised order, so
                   // counts gather until the year changes. ano is 0 before the first row, when
                   // there is nothing to close.
                   if (este != ano && ano != 0) {
                       fecha();
                       a_ = d_ = 0;
                   }
                   ano = este;
                   (*sqlite3_column_text(s, 1) == 'A' ? a_ : d_) += sqlite3_column_int(s, 2);
               });
        // No later row follows the last year to trigger its closing, so it is done here.
        fecha();
        barras->append(admissoes);
        barras->append(demissoes);
        chart->addSeries(barras);
        chart->addSeries(diferenca);
        chart->addSeries(crescimento);
        auto *x = new QBarCategoryAxis;
        x->append(anos);
        auto *y = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // An axis can be attached only once both it and the series belong to the chart, hence this
        // loop after the addSeries and addAxis calls.
        for (QAbstractSeries *serie : chart->series()) {
            serie->attachAxis(x);
            serie->attachAxis(y);
        }
        // Replaying the movements from the starting count must lead back to the members counted at
        // set-up, 16,669.
        if (total != a.membros)
            state.SkipWithError("wrong number of members");
    }
}

void BM_Growth(benchmark::State &state)
{
    Ambiente &a = ambiente();
    CrescimentoDaMembresia::Opcoes opcoes;
    for (auto _ : state) {
        const CrescimentoDaMembresia::Series s = CrescimentoDaMembresia::Le(a.db, a.filtros, opcoes);
        std::unique_ptr<QChart> chart(DesenhoDoGrafico::Crescimento(s, a.settings, {}));
        // last() needs at least one point, which the movements spread over the filter's years
        // provide.
        if (s.crescimento.last().valor != a.membros)
            state.SkipWithError("wrong number of members");
    }
}

BENCHMARK(BM_BarePieByBond)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_PieByBond)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareGrowth)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_Growth)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QApplication exists, since Qt picks its platform plugin then;
    // offscreen lets the charts be built without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return BenchRatio::Run<QApplication>(argc, argv, [] { ambiente(); },
                                         {{"people by bond, as a pie", "BM_PieByBond", "BM_BarePieByBond",
                                           "bare GROUP BY with sqlite3_* and a bare QChart pie", 1.5, "ms"},
                                          {"membership growth, yearly over ten years", "BM_Growth", "BM_BareGrowth",
                                           "bare GROUP BY with sqlite3_* and a bare QChart of bars and lines", 1.5,
                                           "ms"}});
}
