// The birthday list of a church of 50,000 people (every one listed, by
// month and day), read, filtered, sorted, laid out and written to a PDF,
// against the bare thing: the list's statement as the layer hands it to
// SQLite, stepped with sqlite3_* on a plain handle, and the same five
// columns of each row drawn by a plain QPdfWriter loop, a new page when one
// is full.
#include "BareRow.h"
#include "BenchRatio.h"

#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/TrelAniversariantes.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Everyone inserted must come out in the list, so both sides compare their row count with this
// number.
constexpr int kPessoas = 50000;

// The data and the prepared statement that both benchmarks share. The folder is declared first and
// so removed last, after the destructor has closed the bare handle and the connection has gone.
struct Ambiente
{
    QTemporaryDir dir;
    JetConnection db;
    TMainSettings settings;
    sqlite3 *bare = nullptr;
    ParametrosRelatPessoas parametros;
    // Translated once while the data is built, so the bare side's time holds no translation.
    QByteArray sql;

    Ambiente()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
        // Covers the creation of the tables as well as the 50,000 inserts, all in a single commit.
        JetTransaction transaction(db);
        ReferenceTables::Create(db, {QStringLiteral("Participantes"), QStringLiteral("EquipesXParticipantes")});
        // Birth years run from 1940 to 2009 and the day moves up to 364 days from 1 January, so it
        // stays in its year: i = 59 gives 1 March 1999. Names carry five digits, which makes
        // alphabetical order the same as numeric order. DataFalec is left unset, as the list's
        // filter requires.
        for (int i = 0; i < kPessoas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Sexo, "
                                      "DataNasc, EMail100, Tel, NumID) VALUES (:c, :n, 'F', 'M', 'S', 'F', :d, :e, :t, :i)"),
                       {{QStringLiteral("c"), i + 1},
                        {QStringLiteral("n"), QStringLiteral("Pessoa %1 da Silva").arg(i, 5, 10, QLatin1Char('0'))},
                        {QStringLiteral("d"), StoredDate::wallClock(QDate(1940 + i % 70, 1, 1).addDays(i % 365), QTime(0, 0))},
                        {QStringLiteral("e"), QStringLiteral("pessoa%1@igreja.org").arg(i)},
                        {QStringLiteral("t"), QStringLiteral("(11) 5555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'))},
                        {QStringLiteral("i"), QString::number(i)}});
        transaction.Commit();
        // Opened only after the commit, so that this second connection sees the rows. The layer's
        // functions are registered on it because the translated statement may call them.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        JetFunctions::registerAll(bare);
        parametros.Ordem = 0;
        // A whole year, first to last second, so that no birthday falls outside and every person
        // is listed.
        parametros.DataInicial = StoredDate::wallClock(QDate(2026, 1, 1), QTime(0, 0));
        parametros.DataFinal = StoredDate::wallClock(QDate(2026, 12, 31), QTime(23, 59, 59));
        // The bare loop draws the columns by position, so their order here matters: 0 to 3 are
        // drawn as they stand and 4 is the birth date.
        const CriteriosDePessoas::Sql s = parametros.Criterios.MontaWhereSQLPessoas(
            QStringLiteral("SELECT NumID, Nome, EMail100, Tel, DataNasc FROM Participantes"),
            QStringLiteral(" AND DataNasc IS NOT NULL AND DataFalec IS NULL"),
            QStringLiteral("ORDER BY Month(DataNasc), Day(DataNasc), Nome"));
        sql = JetTranslator::translate(s.texto).toUtf8();
        // Kept beside the text, because the statement's parameters are bound from this map by
        // name.
        bareValores = s.valores;
    }
    ~Ambiente() { sqlite3_close(bare); }

    QString pdf() const { return dir.filePath(QStringLiteral("aniversariantes.pdf")); }
    QVariantMap bareValores;
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// The list is created anew in each iteration, so reading and sorting are timed too. The count must
// match exactly before the export is tried.
void BM_Aniversariantes(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        TrelAniversariantes lista(a.db, false);
        lista.Abre(a.parametros);
        if (lista.NumRegistros() != kPessoas || !ImpressaoDeRelatorio::ExportaPdf(lista.Layout(a.settings), a.pdf()))
            state.SkipWithError("list not printed");
    }
}

// Copies the text at once, since SQLite's pointer is valid only until the next step or finalize. A
// NULL column gives an empty string.
QString coluna(sqlite3_stmt *stmt, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)));
}

// The statement stepped bare, its values bound by name; each row's five columns drawn.
void BM_BareAniversariantes(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        QPdfWriter pdf(a.pdf());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&pdf);
        // 36 lines to a landscape page and six column widths across, of which the five columns
        // start at 0 to 4.
        const qreal linha = pdf.height() / 36.0;
        const qreal largura = pdf.width() / 6.0;
        qreal y = linha;
        int linhas = 0;
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(a.bare, a.sql.constData(), int(a.sql.size()), &stmt, nullptr);
        // SQLite numbers parameters from 1 and returns their names with the leading mark, which
        // mid(1) removes to get the map's key. A statement without parameters skips the loop.
        for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p) {
            const QByteArray nome = QByteArray(sqlite3_bind_parameter_name(stmt, p)).mid(1);
            const QByteArray valor = a.bareValores.value(QString::fromUtf8(nome)).toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because valor dies at the end
            // of each turn while the statement is stepped later.
            sqlite3_bind_text(stmt, p, valor.constData(), int(valor.size()), SQLITE_TRANSIENT);
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(ReadBareRow(stmt));
            if (y > pdf.height() - 2 * linha) {
                pdf.newPage();
                y = linha;
            }
            for (int c = 0; c < 4; ++c)
                painter.drawText(QPointF(c * largura, y), coluna(stmt, c));
            // Day and month are cut from the stored text: "1999-03-01" is drawn as "01/03".
            painter.drawText(QPointF(4 * largura, y), coluna(stmt, 4).mid(8, 2) + QLatin1Char('/') + coluna(stmt, 4).mid(5, 2));
            y += linha;
            ++linhas;
        }
        sqlite3_finalize(stmt);
        // The file is completed before the iteration ends, so its writing is counted.
        painter.end();
        if (linhas != kPessoas)
            state.SkipWithError("wrong number of people");
    }
}

// One iteration per repetition, since a single run already handles the whole list.
BENCHMARK(BM_Aniversariantes)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareAniversariantes)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // Must precede Run, whose QGuiApplication picks its platform when constructed; a value already
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The lambda builds the database after the application exists and before any timing. Ours and
    // bare are found by these exact names, and a bare name without times prints "not measured".
    return BenchRatio::Run<QGuiApplication>(argc, argv, [] { ambiente(); },
                                            {{"birthday list of 50,000 people, read, sorted, laid out and written to PDF",
                                              "BM_Aniversariantes", "BM_BareAniversariantes",
                                              "the list's statement stepped bare with sqlite3_*, the rows drawn by a "
                                              "plain QPdfWriter loop", 2.0, "ms"}});
}
