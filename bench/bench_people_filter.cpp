// The people filter ("Filtragem de Pessoas") over 50,000 people: the members
// (bond), aged 18 to 60 (age band), born in March (birthday period). Ours
// runs the tree's filtered statement through the database layer with its
// values bound and keeps the rows the age and birthday tests accept, as the
// people tree does; the bare side prepares the same translated statement on
// a plain handle of the same file (the layer's collation and functions
// registered on it), binds the same values with sqlite3_bind_* and steps
// it, every column of every row read.
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "../tests/mainwindow/support/PeopleFixture.h"

#include "core/db/JetRecordset.h"
#include "core/db/JetTranslator.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/homelist/PeopleListFilter.h"
#include "reports/CriteriosDePessoas.h"
#include "reports/RamoFiltragemDePessoas.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

constexpr int kPessoas = 50000;
// A fixed day, so ages, and with them the number of people accepted, don't shift with the
// calendar.
const QDate kHoje(2027, 1, 15);

// The database of people and the two halves of the filter: sql selects rows in the database,
// faixaEAniversario then tests each row's birth date.
struct Ambiente : AmbienteDeBanco
{
    TMainSettings settings;
    CriteriosDePessoas criterios;
    PeopleListFilter faixaEAniversario;
    RamoFiltragemDePessoas::Sql sql;

    Ambiente()
        : AmbienteDeBanco(QStringList())
    {
        PeopleFixture::CriaTabelas(db);
        // One transaction around all the inserts spares a commit for each of the 50,000 people.
        JetTransaction transaction(db);
        for (int i = 1; i <= kPessoas; ++i) {
            PeopleFixture::Pessoa p{};
            p.codigo = i;
            p.nome = QStringLiteral("Pessoa %1").arg(i);
            p.sexo = i % 2 ? QStringLiteral("M") : QStringLiteral("F");
            // i % 5 picks one letter, so each fifth person (5, 10, 15...) gets "M": 10,000
            // members.
            p.vinculo = QStringLiteral("MFCTV").mid(i % 5, 1);
            // Days stop at 28, so the date exists in any month. Person 50 is a member born
            // 1980-03-23, aged 46 on kHoje, and meets all three conditions. Person 110 (1950) is
            // too old and person 170 (2010) too young. The pattern repeats every 180 people, which
            // leaves 278 matches.
            p.nascimento = QStringLiteral("%1-%2-%3 00:00:00")
                               .arg(1930 + i % 90)
                               .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                               .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            PeopleFixture::Adiciona(db, p);
        }
        // The plain handle opened below sees only committed rows, so the commit comes first.
        transaction.Commit();
        criterios.OpcoesVinculos = QStringLiteral("M");
        criterios.FiltraFaixa = true;
        criterios.IdadeInicial = 18;
        criterios.IdadeFinal = 60;
        // The age band is given twice, here for the row test and above in criterios for the
        // statement; change both together.
        faixaEAniversario.FiltraFaixaFiltro = true;
        faixaEAniversario.IdadeInicialFiltro = 18;
        faixaEAniversario.IdadeFinalFiltro = 60;
        faixaEAniversario.FiltraPeriodoFiltro = true;
        faixaEAniversario.DataInicialAniv = StoredDate::wallClock(QDate(2027, 3, 1));
        faixaEAniversario.DataFinalAniv = PeriodoDeAniversario::FimDoDia(QDate(2027, 3, 31));
        // Built from criterios and settings as they stand now, so the criteria must be filled in
        // before this call.
        sql = RamoFiltragemDePessoas::DaArvore(criterios, settings);
        AbreBare();
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

void BM_FiltroDePessoas(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        const JetRecordset rows = a.db.Query(a.sql.texto, a.sql.valores);
        // The column is looked up once per result instead of once per row.
        const int nasc = rows.columnIndex(QStringLiteral("DataNasc"));
        int aceitos = 0;
        for (int r = 0; r < rows.RecordCount(); ++r)
            aceitos += a.faixaEAniversario.Aceita(StoredDate::dateOf(rows.value(r, nasc)), kHoje);
        benchmark::DoNotOptimize(aceitos);
        // A run in which nobody is accepted would time a filter that does no useful work, so it is
        // reported as an error.
        if (aceitos == 0)
            state.SkipWithError("nobody passed the filter");
    }
}

void BM_BareFiltroDePessoas(benchmark::State &state)
{
    Ambiente &a = ambiente();
    // Translated once, outside the timing; preparing, binding, stepping and finalizing are
    // repeated on each pass.
    const QByteArray texto = JetTranslator::translate(a.sql.texto).toUtf8();
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(a.bare, texto.constData(), int(texto.size()), &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(a.bare));
            return;
        }
        for (auto it = a.sql.valores.cbegin(); it != a.sql.valores.cend(); ++it) {
            // The map's keys have no colon while SQLite's parameter names include it. Index 0
            // means the statement doesn't use that value, which is then skipped.
            const int i = sqlite3_bind_parameter_index(stmt, (QLatin1Char(':') + it.key()).toUtf8().constData());
            if (i == 0)
                continue;
            // Integers keep their type because SQLite may compare a number and a text differently.
            // SQLITE_TRANSIENT makes SQLite copy the text, whose temporary buffer is gone once the
            // call returns.
            if (it.value().typeId() == QMetaType::Int)
                sqlite3_bind_int64(stmt, i, it.value().toInt());
            else
                sqlite3_bind_text(stmt, i, it.value().toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        qint64 seen = 0;
        int linhas = 0;
        // linhas counts the rows the statement returns, with no age or birthday test applied here,
        // so it is not the same figure as aceitos.
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++linhas)
            seen += ReadBareRow(stmt);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(seen);
        if (linhas == 0)
            state.SkipWithError("no member read");
    }
}

BENCHMARK(BM_FiltroDePessoas)->Apply(BenchRatio::Repeated)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareFiltroDePessoas)->Apply(BenchRatio::Repeated)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The setup builds the 50,000 people up front, so neither benchmark has to do it.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"people filter of 50,000 people: members, 18 to 60, born in March", "BM_FiltroDePessoas",
                             "BM_BareFiltroDePessoas",
                             "the same translated statement with the same values bound, stepped with sqlite3_* on a "
                             "plain handle, layer's collation and functions, every column read",
                             1.3, "ms"}});
}
