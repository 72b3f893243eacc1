// 500 people admitted to a class group in one "OK" of the inclusion dialog
// (each one checked against the class's prerequisites: a member, of the
// accepted sexes, without a required class; none already there), and 500
// people added to a ministry (only the check that they are not there yet),
// against the bare inserts of the same 500 rows: one transaction on a plain
// sqlite3 handle of the same file, one prepared statement stepped 500 times.
#include "BenchRatio.h"

#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "teams/InclusaoNaEquipe.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kAlunos = 500;
constexpr int kPessoas = 5000;

struct Ambiente
{
    QTemporaryDir dir;
    JetConnection db;
    ScriptedMessageService messages;
    TSessao sessao{db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Administrador")},
                   std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true),
                   TSessao::Servicos{[] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC); }, {}}};
    InclusaoNaEquipe inclusao{sessao, nullptr};
    QVector<InclusaoNaEquipe::Escolhido> escolhidos;
    int turma = 0;
    int ministerio = 0;
    sqlite3 *bare = nullptr;

    Ambiente()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
        JetTransaction transaction(db);
        ReferenceTables::Create(db, {QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes"),
                                     QStringLiteral("Participantes"), QStringLiteral("Funcoes"),
                                     QStringLiteral("PreRequisitosTurma"), QStringLiteral("InclusoesConfirmadas"),
                                     QStringLiteral("Movimentacoes"), QStringLiteral("TiposMovimento"),
                                     QStringLiteral("FaixasEtarias")});
        for (int i = 1; i <= kPessoas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Sexo, TipoPessoa, CodVinculo, DataNasc) "
                                      "VALUES (:c, :n, :s, 'F', 'M', :d)"),
                       {{QStringLiteral("c"), i}, {QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i)},
                        {QStringLiteral("s"), i % 2 ? QStringLiteral("M") : QStringLiteral("F")},
                        {QStringLiteral("d"), QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28)}});
        db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual) "
                                  "VALUES ('Igreja', 0, 'O', 'S', 'N', 'N')"));
        const int igreja = int(db.LastInsertCode());
        db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual, "
                                  "PreRequisitosSerMembro, PreRequisitosSexo, PreRequisitosBatizado, "
                                  "PreRequisitosMembroHaMaisDe, PreRequisitosEquipeFilha) "
                                  "VALUES ('Turma de Membros', :p, 'U', 'S', 'N', 'N', 'S', 'MF', 'N', 'N', 'N')"),
                   {{QStringLiteral("p"), igreja}});
        turma = int(db.LastInsertCode());
        db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual) "
                                  "VALUES ('Diaconia', :p, 'N', 'S', 'N', 'N')"),
                   {{QStringLiteral("p"), igreja}});
        ministerio = int(db.LastInsertCode());
        transaction.Commit();
        for (int i = 0; i < kAlunos; ++i) {
            const int pessoa = 1 + i * (kPessoas / kAlunos);
            escolhidos.append({pessoa, 0, QStringLiteral("Pessoa %1").arg(pessoa), QString()});
        }
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
        JetFunctions::registerAll(bare);
    }
    ~Ambiente() { sqlite3_close(bare); }

    // The teams emptied again, outside the time measured.
    void esvazia() { db.Execute(QStringLiteral("DELETE FROM EquipesXParticipantes")); }
    int membros(int equipe)
    {
        return db.Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :t"),
                         {{QStringLiteral("t"), equipe}})
            .toInt();
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

void BM_BareInserts(benchmark::State &state)
{
    Ambiente &a = ambiente();
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(a.bare,
                       "INSERT INTO EquipesXParticipantes (CodParticipante, CodEquipe, CodFuncao, Nota) "
                       "VALUES (?, ?, NULL, NULL)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(a.bare, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto &e : a.escolhidos) {
            sqlite3_reset(insert);
            sqlite3_bind_int(insert, 1, e.pessoa);
            sqlite3_bind_int(insert, 2, a.turma);
            sqlite3_step(insert);
        }
        sqlite3_exec(a.bare, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        if (a.membros(a.turma) != kAlunos)
            state.SkipWithError("wrong number of students");
        a.esvazia();
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
}

void inclusao(benchmark::State &state, int equipe)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        int incluidos = 0;
        a.inclusao.Inclui(equipe, a.escolhidos, false, false, &incluidos);
        state.PauseTiming();
        if (incluidos != kAlunos || a.membros(equipe) != kAlunos)
            state.SkipWithError("wrong number of members");
        a.esvazia();
        state.ResumeTiming();
    }
}

void BM_InclusionOk(benchmark::State &state)
{
    inclusao(state, ambiente().turma);
}

void BM_InclusionOkMinistry(benchmark::State &state)
{
    inclusao(state, ambiente().ministerio);
}

BENCHMARK(BM_BareInserts)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_InclusionOk)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_InclusionOkMinistry)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // 5,000 people and the class, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"500 people admitted to a class group with prerequisites in one OK", "BM_InclusionOk",
                             "BM_BareInserts",
                             "the same 500 rows inserted in one transaction with one prepared sqlite3_* statement on "
                             "a plain handle", 2.0, "ms"},
                            {"500 people added to a ministry in one OK", "BM_InclusionOkMinistry", "BM_BareInserts",
                             "the same 500 rows inserted in one transaction with one prepared sqlite3_* statement on "
                             "a plain handle", 2.0, "ms"}});
}
