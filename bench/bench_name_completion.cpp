// The names the person page offers as a name is typed, in a church of 50,000
// people: the father's box after two letters ("Ma", the men whose names begin
// with it, by name), through the people module, against the bare thing: the
// same statement as the layer hands it to SQLite, stepped with sqlite3_* on a
// plain handle of the same file with the layer's collation and LIKE, each
// name read into a QString. For information, the whole list of every name
// that each insert or change read before the boxes asked for a beginning.
#include "AmbienteDeBanco.h"
#include "BenchRatio.h"
#include "NomesDaIgreja.h"

#include "core/db/JetTranslator.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "people/dtmParticipantes.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QStringList>

#include <sqlite3.h>

namespace {

constexpr int kPessoas = 50000;
const QString kInicio = QStringLiteral("Ma");

struct Ambiente : AmbienteDeBanco
{
    ScriptedMessageService messages;
    TSessao sessao{db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Administrador")},
                   std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true),
                   TSessao::Servicos{[] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC); }, {}}};
    TMainSettings settings;
    TdmParticipantes dm{sessao, settings};
    int esperados = 0;

    Ambiente() : AmbienteDeBanco({QStringLiteral("Participantes")})
    {
        QRandomGenerator g(38);
        JetTransaction transaction(db);
        for (int i = 1; i <= kPessoas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Sexo, TipoPessoa, CodVinculo) "
                                      "VALUES (:c, :n, :s, 'F', 'M')"),
                       {{QStringLiteral("c"), i}, {QStringLiteral("n"), NomeDaIgreja(g)},
                        {QStringLiteral("s"), i % 2 ? QStringLiteral("M") : QStringLiteral("F")}});
        transaction.Commit();
        AbreBare();
        esperados = int(dm.NomesCadastrados(kInicio, QStringLiteral("M")).size());
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// The statement stepped on the plain handle, its texts bound by name, each name read.
QStringList bare(sqlite3 *db, const QString &jetSql, const QHash<QByteArray, QByteArray> &valores)
{
    const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p) {
        const QByteArray v = valores.value(QByteArray(sqlite3_bind_parameter_name(stmt, p) + 1));
        sqlite3_bind_text(stmt, p, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    QStringList nomes;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        nomes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                                   sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    return nomes;
}

void BM_NomesDoPaiPeloModulo(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state)
        if (a.dm.NomesCadastrados(kInicio, QStringLiteral("M")).size() != a.esperados)
            state.SkipWithError("wrong names");
}

void BM_NomesDoPaiBare(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const QString sql = QStringLiteral("SELECT DISTINCT Nome FROM Participantes WHERE Nome LIKE :inicio ESCAPE '\\' "
                                       "AND TipoPessoa = 'F' AND Sexo = :sexo ORDER BY Nome");
    const QHash<QByteArray, QByteArray> valores{{"inicio", JetFunctions::likeBeginning(kInicio).toUtf8()}, {"sexo", "M"}};
    for (auto _ : state)
        if (bare(a.bare, sql, valores).size() != a.esperados)
            state.SkipWithError("wrong names");
}

void BM_TodosOsNomesBare(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const QString sql = QStringLiteral("SELECT DISTINCT Nome FROM Participantes WHERE Nome IS NOT NULL ORDER BY Nome");
    for (auto _ : state)
        benchmark::DoNotOptimize(bare(a.bare, sql, {}).size());
}

BENCHMARK(BM_NomesDoPaiPeloModulo)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_NomesDoPaiBare)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_TodosOsNomesBare)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(
        argc, argv, [] { ambiente(); },
        {{"the father's names for two letters typed, 50,000 people", "BM_NomesDoPaiPeloModulo", "BM_NomesDoPaiBare",
          "the same statement stepped with sqlite3_* on a plain handle, layer's collation and LIKE", 1.3, "ms"},
         {"for information: every name, as each insert or change read them before", "BM_NomesDoPaiPeloModulo",
          "BM_TodosOsNomesBare", "the whole list stepped with sqlite3_* on a plain handle", 0, "ms"}});
}
