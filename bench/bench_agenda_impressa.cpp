// The printed monthly agenda of a year of 2,000 events (some of two days,
// printed on each registered day), read, laid out and written to a PDF,
// against the bare thing: the agenda's own statement as the layer hands it
// to SQLite, prepared and stepped with sqlite3_* on a plain handle, and the
// rows drawn by a plain QPdfWriter loop (a line per row, a heading per day,
// a new page when one is full).
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/eventos/TrelAgendaImpressa.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Both sides check their row counts against this number.
constexpr int kEventos = 2000;
constexpr int kAno = 2026;

// The agenda's statement for a whole year, without sub-events.
const QString kAgendaSql = QStringLiteral(
    "SELECT E.Codigo AS Codigo, E.CodEventoPai, E.DataInicial AS DataInicial, E.DataFinal, E.CodEquipeOrg, E.NomeAgenda, "
    "Pai.NomeAgenda AS NomeAgendaPai, L.Nome AS LocalEvento, T.Nome AS NomeTipoEvento FROM Eventos AS E "
    "LEFT JOIN Eventos AS Pai ON E.CodEventoPai = Pai.Codigo LEFT JOIN %1 AS L ON E.CodLocal = L.Codigo "
    "LEFT JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo WHERE E.Externo = '%2' AND E.DataInicial >= :inicio "
    "AND E.DataInicial <= :fim AND E.CodEventoPai IS NULL");

// The base class has made the file and the tables before this constructor fills them, and it
// closes the bare handle after the settings are gone.
struct Ambiente : AmbienteDeBanco
{
    TMainSettings settings;

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Eventos"), QStringLiteral("TiposEvento"), QStringLiteral("DatasHorasEventos"),
                           QStringLiteral("RecursosTecnicos"), QStringLiteral("Participantes")})
    {
        // One transaction spans all the inserts, so that filling the tables does not cost a commit
        // per row.
        JetTransaction transaction(db);
        db.Execute(QStringLiteral("INSERT INTO TiposEvento (Nome) VALUES ('Culto'), ('Ensaio'), ('Reunião')"));
        db.Execute(QStringLiteral("INSERT INTO RecursosTecnicos (Nome, CodTipo) VALUES ('Templo', 1), ('Salão Social', 1)"));
        const QDate primeiro(kAno, 1, 1);
        int dias = 0;
        for (int i = 0; i < kEventos; ++i) {
            // Integer division spreads the events evenly over the year: event 0 falls on 1 January
            // and event 1999 on day 1999 * 365 / 2000 = 364, counted from zero, which is 31
            // December. None leaves the period that both sides ask for.
            const QDate dia = primeiro.addDays(i * 365 / kEventos);
            const QDateTime inicio = StoredDate::wallClock(dia, QTime(7 + i % 14, 0));
            // One event in fifty, 40 in all. The last is event 1950, on 22 December, so its second
            // day is still in the same year.
            const bool doisDias = i % 50 == 0;
            // Externo is 'N' and CodEventoPai stays unset in every row, so the bare statement
            // finds all the events in its first pass. Type and place cycle through the rows
            // inserted above, counted from 1.
            db.Execute(QStringLiteral("INSERT INTO Eventos (Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, "
                                      "Externo, Pago, CodLocal, IncluiNaAgenda) VALUES (:n, :n, :t, :i, :f, 'N', 'N', :l, 'S')"),
                       {{QStringLiteral("n"), QStringLiteral("Evento %1 da igreja").arg(i)},
                        {QStringLiteral("t"), 1 + i % 3},
                        {QStringLiteral("i"), inicio},
                        {QStringLiteral("f"), doisDias ? inicio.addDays(1) : inicio.addSecs(7200)},
                        {QStringLiteral("l"), 1 + i % 2}});
            if (!doisDias)
                continue;
            // Read before the inserts below, which would otherwise replace the event's code with
            // one of their own.
            const qint64 codigo = db.LastInsertCode();
            // One row per day, at 8:00 and then 9:00, the hour being kept on day zero. The codes
            // run on across events through dias, from 1 to 80.
            for (int d = 0; d < 2; ++d)
                db.Execute(QStringLiteral("INSERT INTO DatasHorasEventos (Codigo, CodEvento, Dia, HoraInicial) VALUES (:c, :e, :d, :h)"),
                           {{QStringLiteral("c"), ++dias},
                            {QStringLiteral("e"), codigo},
                            {QStringLiteral("d"), StoredDate::wallClock(dia.addDays(d))},
                            {QStringLiteral("h"), StoredDate::wallClock(StoredDate::dayZero(), QTime(8 + d, 0))}});
        }
        // The commit comes before the bare handle is opened, because another connection sees only
        // committed rows.
        transaction.Commit();
        AbreBare();
    }

    QString pdf() const { return dir.filePath(QStringLiteral("agenda.pdf")); }
};

// Built on the first call, which main makes before the timing starts, and shared by both
// benchmarks from then on.
Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// The same period that the bare side binds as its two limits.
ParametrosRelatEventos doAno()
{
    ParametrosRelatEventos p;
    p.FiltraPorPeriodo = true;
    p.DataInicial = QDate(kAno, 1, 1);
    p.DataFinal = QDate(kAno, 12, 31);
    return p;
}

// A new report in every iteration, so that reading the database is timed along with layout and
// writing.
void BM_AgendaImpressa(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        TrelAgendaImpressa agenda(a.db);
        agenda.Abre(doAno());
        // A lower bound and not an equality, since two-day events can take more than one record.
        // The export runs only if the count is reached.
        if (agenda.NumRegistros() < kEventos || !ImpressaoDeRelatorio::ExportaPdf(agenda.Layout(a.settings), a.pdf()))
            state.SkipWithError("agenda not printed");
    }
}

// Both parts of the union, stepped bare, every column read; each row drawn.
void BM_BareAgenda(benchmark::State &state)
{
    Ambiente &a = ambiente();
    // The limits are bound as text in the stored form. The upper one carries 23:59:59, so that
    // events during 31 December are still inside.
    const QByteArray inicio = StoredDate::text(StoredDate::wallClock(QDate(kAno, 1, 1))).toUtf8();
    const QByteArray fim = StoredDate::text(StoredDate::wallClock(QDate(kAno, 12, 31), QTime(23, 59, 59))).toUtf8();
    for (auto _ : state) {
        QPdfWriter pdf(a.pdf());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        // The page is divided into 60 lines, whatever the resolution of the writer.
        const qreal linha = pdf.height() / 60.0;
        qreal y = linha;
        QString dia;
        int linhas = 0;
        qint64 seen = 0;
        // The place comes from a different table for each value of Externo. The 'S' pass returns
        // no rows with this data, but its translation, preparation and stepping are still part of
        // the time.
        for (const auto &[local, externo] : {std::pair{"RecursosTecnicos", "N"}, std::pair{"Participantes", "S"}}) {
            const QByteArray sql = JetTranslator::translate(kAgendaSql.arg(QLatin1String(local), QLatin1String(externo))).toUtf8();
            sqlite3_stmt *stmt = nullptr;
            sqlite3_prepare_v2(a.bare, sql.constData(), int(sql.size()), &stmt, nullptr);
            // Parameters are bound by position: :inicio is the first to appear in the statement
            // and :fim the second.
            sqlite3_bind_text(stmt, 1, inicio.constData(), int(inicio.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, fim.constData(), int(fim.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // Reads all nine columns, as a full reader would; the drawing below uses only 2
                // (DataInicial), 5 (NomeAgenda) and 7 (LocalEvento).
                seen += ReadBareRow(stmt);
                const QString data = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2)));
                if (y > pdf.height() - 2 * linha) {
                    pdf.newPage();
                    y = linha;
                }
                // The first ten characters are the day and the five from position 11 the hour:
                // "2026-01-01 12:00:00" gives "2026-01-01" and "12:00". Only the previous row's
                // day is remembered, so a heading appears wherever the day changes.
                if (data.left(10) != dia) {
                    dia = data.left(10);
                    painter.drawText(QPointF(0, y), dia);
                    y += linha;
                }
                painter.drawText(QPointF(linha * 4, y),
                                 data.mid(11, 5) + QStringLiteral(" - ")
                                     + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 5)))
                                     + QStringLiteral("  Local: ")
                                     + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 7))));
                y += linha;
                ++linhas;
            }
            sqlite3_finalize(stmt);
        }
        // Finishes the PDF inside the timed iteration, as the export does on our side.
        painter.end();
        benchmark::DoNotOptimize(seen);
        // Exactly one row per event here: this statement does not read DatasHorasEventos, so
        // two-day events count once.
        if (linhas != kEventos)
            state.SkipWithError("wrong number of events");
    }
}

// The names registered here must match the strings given to Run in main, since the reporter looks
// the times up by them.
BENCHMARK(BM_AgendaImpressa)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareAgenda)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // Set before Run constructs the QGuiApplication, which reads the platform at that moment.
    // Offscreen needs no display, and a platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The preparation returns nothing, so Run goes straight on to the benchmarks. The target of
    // 2.0 is only printed beside the ratio; missing it does not change the exit code.
    return BenchRatio::Run<QGuiApplication>(argc, argv, [] { ambiente(); },
                                            {{"printed agenda of a year of 2,000 events, read, laid out and written to PDF",
                                              "BM_AgendaImpressa", "BM_BareAgenda",
                                              "the agenda's statement stepped bare with sqlite3_*, the rows drawn by a "
                                              "plain QPdfWriter loop", 2.0, "ms"}});
}
