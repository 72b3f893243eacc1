// The agenda of 20,000 events across ten years, its root, every year and
// every month expanded as a user opening them would, against the bare
// queries that read the same rows: the statement the agenda's builder runs,
// as the layer hands it to SQLite, prepared once and stepped with sqlite3_*
// on a plain handle of the same file, every column of every row read.
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/db/StoredDate.h"
#include "core/security/TPermissoesFixas.h"
#include "core/services/ScriptedMessageService.h"
#include "events/ArvoreEventos.h"
#include "events/DiasDoEvento.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

constexpr int kEventos = 20000;
constexpr int kPrimeiroAno = 2017;
constexpr int kAnos = 10;

// The statement the agenda's builder runs for the root and for each group.
const QString kEventosSql = QStringLiteral(
    "SELECT Codigo, Nome, Obs, Externo, CodTipoEvento, DataInicial, DataFinal, CaminhoArquivoLiturgia FROM Eventos "
    "WHERE CodEventoPai IS NULL AND DataInicial >= :de AND DataInicial <= :ate ORDER BY DataInicial, Nome");

struct Ambiente : AmbienteDeBanco
{
    ScriptedMessageService messages;
    TPermissoesFixas permissoes{messages, {}, true};
    ArvoreEventos arvore{db, permissoes, {}};
    NavTreeModel tree{TreeId::tvProgramacao};

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Eventos"), QStringLiteral("TiposEvento")})
    {
        JetTransaction transaction(db);
        db.Execute(QStringLiteral("INSERT INTO TiposEvento (Nome, DuracaoPadrao) VALUES ('Culto', '002:00'), "
                                  "('Ensaio', '003:00'), ('Reunião', '001:30')"));
        const QDate primeiro(kPrimeiroAno, 1, 1);
        const qint64 dias = primeiro.daysTo(QDate(kPrimeiroAno + kAnos, 1, 1));
        for (int i = 0; i < kEventos; ++i) {
            const QDateTime inicio = StoredDate::wallClock(primeiro.addDays(i * dias / kEventos), QTime(7 + i % 14, 0));
            db.Execute(QStringLiteral("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago) "
                                      "VALUES (:n, :t, :i, :f, 'N', 'N')"),
                       {{QStringLiteral("n"), QStringLiteral("Evento %1").arg(i)},
                        {QStringLiteral("t"), 1 + i % 3},
                        {QStringLiteral("i"), inicio},
                        {QStringLiteral("f"), inicio.addSecs(7200)}});
        }
        transaction.Commit();
        tree.Add(nullptr, {QStringLiteral("Eventos no Período"),
                           std::make_unique<TBasicNode>(NodeKind::ntEventos, QStringLiteral("Eventos no Período"), 0), 13,
                           13, true});
        AbreBare();
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// The builder's statement, translated as the layer does, prepared once.
struct Bare
{
    explicit Bare(sqlite3 *db)
    {
        const QByteArray sql = JetTranslator::translate(kEventosSql).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    }
    ~Bare() { sqlite3_finalize(stmt); }

    // The events of a window of days, every column read; how many.
    int run(const QDate &de, const QDate &ate, qint64 &seen)
    {
        const QByteArray inicio = StoredDate::text(DiasDoEvento::InicioDoDia(de)).toUtf8();
        const QByteArray fim = StoredDate::text(DiasDoEvento::FimDoDia(ate)).toUtf8();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, inicio.constData(), int(inicio.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, fim.constData(), int(fim.size()), SQLITE_TRANSIENT);
        int linhas = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++linhas;
            seen += ReadBareRow(stmt);
        }
        return linhas;
    }

    sqlite3_stmt *stmt = nullptr;
};

// The root's events, then each year's, then each month's.
void BM_BareAgendaQueries(benchmark::State &state)
{
    Ambiente &a = ambiente();
    Bare eventos(a.bare);
    for (auto _ : state) {
        qint64 seen = 0;
        int noMes = 0;
        eventos.run(QDate(1000, 1, 1), QDate(9999, 12, 31), seen);
        for (int ano = kPrimeiroAno; ano < kPrimeiroAno + kAnos; ++ano) {
            eventos.run(QDate(ano, 1, 1), QDate(ano, 12, 31), seen);
            for (int mes = 1; mes <= 12; ++mes) {
                const QDate d(ano, mes, 1);
                noMes += eventos.run(d, d.addMonths(1).addDays(-1), seen);
            }
        }
        benchmark::DoNotOptimize(seen);
        if (noMes != kEventos)
            state.SkipWithError("wrong number of events");
    }
}

void BM_AgendaExpansion(benchmark::State &state)
{
    Ambiente &a = ambiente();
    NavTreeNode *raiz = a.tree.FirstNode();
    for (auto _ : state) {
        a.arvore.ExpandeAgenda(a.tree, raiz);
        int dias = 0;
        for (int y = 0; y < raiz->Count(); ++y) {
            NavTreeNode *ano = raiz->Item(y);
            a.arvore.ExpandeGrupo(a.tree, ano);
            for (int m = 0; m < ano->Count(); ++m) {
                a.arvore.ExpandeGrupo(a.tree, ano->Item(m));
                dias += ano->Item(m)->Count();
            }
        }
        if (raiz->Count() != kAnos || dias != int(QDate(kPrimeiroAno, 1, 1).daysTo(QDate(kPrimeiroAno + kAnos, 1, 1))))
            state.SkipWithError("wrong number of years or days");
    }
}

BENCHMARK(BM_BareAgendaQueries)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_AgendaExpansion)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // 20,000 events across ten years, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"agenda of 20,000 events across ten years, expanded by year and by month",
                             "BM_AgendaExpansion", "BM_BareAgendaQueries",
                             "the builder's statement translated, prepared once and stepped with sqlite3_* on a "
                             "plain handle, every column read", 2.0, "ms"}});
}
