// Checking a reservation against 100,000 existing ones (100 resources with
// 1,000 reservations each): the overlap test the reservation page and the
// allocation tool run, against the bare indexed query on a plain sqlite3
// handle of the same file, both asking 1,000 windows per run.
#include "AmbienteDeBanco.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "events/resources/ReservasDeRecursos.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

constexpr int kRecursos = 100;
constexpr int kPorRecurso = 1000;
constexpr int kConsultas = 1000;

// Reservation i of a resource: two hours on day i from the first day.
QDateTime inicioDa(int i)
{
    return StoredDate::wallClock(QDate(2020, 1, 1).addDays(i), QTime(19, 0));
}

struct Ambiente : AmbienteDeBanco
{
    Ambiente() : AmbienteDeBanco({QStringLiteral("RecursosReservados"), QStringLiteral("RecursosTecnicos")})
    {
        JetTransaction transaction(db);
        for (int r = 1; r <= kRecursos; ++r)
            for (int i = 0; i < kPorRecurso; ++i)
                db.Execute(QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, DataHoraInicio, DataHoraFim, "
                                          "CodMusica) VALUES (:r, :i, :f, -9999)"),
                           {{QStringLiteral("r"), r},
                            {QStringLiteral("i"), inicioDa(i)},
                            {QStringLiteral("f"), inicioDa(i).addSecs(7200)}});
        transaction.Commit();
        AbreBare();
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// Query q asks resource q % 100 for a window that half the time overlaps
// one of its reservations and half the time falls between two.
QDateTime janela(int q)
{
    return inicioDa((q * 7) % kPorRecurso).addSecs(q % 2 ? 3600 : 4 * 3600);
}

void BM_BareIndexedCheck(benchmark::State &state)
{
    Ambiente &a = ambiente();
    sqlite3_stmt *stmt = nullptr;
    const char *sql = "SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = ?1 AND Codigo <> ?2 AND "
                      "DataHoraInicio < ?3 AND DataHoraFim > ?4";
    sqlite3_prepare_v2(a.bare, sql, -1, &stmt, nullptr);
    for (auto _ : state) {
        int ocupados = 0;
        for (int q = 0; q < kConsultas; ++q) {
            const QDateTime inicio = janela(q);
            const QByteArray i = StoredDate::text(inicio).toUtf8(), f = StoredDate::text(inicio.addSecs(3600)).toUtf8();
            sqlite3_reset(stmt);
            sqlite3_bind_int(stmt, 1, 1 + q % kRecursos);
            sqlite3_bind_int(stmt, 2, 0);
            sqlite3_bind_text(stmt, 3, f.constData(), int(f.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 4, i.constData(), int(i.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0)
                ++ocupados;
        }
        if (ocupados != kConsultas / 2)
            state.SkipWithError("wrong number of taken windows");
    }
    sqlite3_finalize(stmt);
}

void BM_ReservationCheck(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const ReservasDeRecursos reservas(a.db);
    for (auto _ : state) {
        int ocupados = 0;
        for (int q = 0; q < kConsultas; ++q) {
            const QDateTime inicio = janela(q);
            if (reservas.RecursoJaFoiAlocadoNoPeriodo(1 + q % kRecursos, inicio, inicio.addSecs(3600)))
                ++ocupados;
        }
        if (ocupados != kConsultas / 2)
            state.SkipWithError("wrong number of taken windows");
    }
}

BENCHMARK(BM_BareIndexedCheck)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_ReservationCheck)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // 100,000 reservations, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"1,000 reservation checks against 100,000 reservations of 100 resources",
                             "BM_ReservationCheck", "BM_BareIndexedCheck",
                             "the overlap count on the resource's index, prepared once and stepped with sqlite3_* on "
                             "a plain handle", 2.0, "ms"}});
}
