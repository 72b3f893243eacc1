// The organisation chart of 2,000 teams with 50,000 memberships, expanded
// level by level as a user opening every node would, against the bare
// queries that read the same rows: the statements the builders run, as the
// layer hands them to SQLite, prepared once and stepped with sqlite3_* on a
// plain handle of the same file, every column of every row read.
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "teams/ArvoreEquipes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

#include <deque>

namespace {

// The fill below must add up to this: 1 church, 20 ministries, 200 teams and 2000 - 221 = 1,779
// groups. Both benchmarks report an error on any other number of teams visited.
constexpr int kEquipes = 2000;
// No team and person pair repeats within this many rows: a repeat needs a distance divisible by
// both 1,999 and 10,000, which is 19,990,000. So the DISTINCT in the member query merges nothing
// and the row count stays exact.
constexpr int kMembros = 50000;
constexpr int kPessoas = 10000;

// The statements the team builders run for one team node.
const QString kFilhas = QStringLiteral("SELECT Codigo, Nome, TipoEquipe, Externa, Virtual, CodEquipePai FROM Equipes "
                                       "WHERE CodEquipePai = :codigo AND Ativa = 'S' ORDER BY Nome");
// Unlike the list above it does not filter on Ativa. The two agree here because every team is
// inserted with 'S'.
const QString kContaFilhas = QStringLiteral("SELECT Count(*) FROM Equipes WHERE CodEquipePai = :codigo");
const QString kContaMembros = QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :codigo");
// Funcoes is left-joined because four memberships in five carry no function; an inner join would
// drop those members and the total would fall short.
const QString kMembrosSql = QStringLiteral(
    "SELECT DISTINCT Participantes.Codigo, Participantes.Nome, Participantes.Sexo, Participantes.CodVinculo, "
    "Participantes.TipoPessoa, Participantes.DataNasc, Participantes.DataFalec, EquipesXParticipantes.CodFuncao, "
    "Funcoes.Nome AS NomeFuncao FROM (EquipesXParticipantes INNER JOIN Participantes ON "
    "Participantes.Codigo = EquipesXParticipantes.CodParticipante) LEFT JOIN Funcoes ON "
    "Funcoes.Codigo = EquipesXParticipantes.CodFuncao WHERE EquipesXParticipantes.CodEquipe = :codigo "
    "ORDER BY Participantes.Nome, Funcoes.Nome");

// Members are built in declaration order, and each takes references to earlier ones: messages
// before permissoes and state, state before protocolo, protocolo before arvore. Keep that order
// when adding one.
struct Ambiente : AmbienteDeBanco
{
    ScriptedMessageService messages;
    TMainSettings settings;
    TPermissoesFixas permissoes{messages, {}, true};
    RecordStateProtocol state{messages};
    CriaNosTreeViews protocolo{state, db};
    ArvoreEquipes arvore{db, permissoes, settings, protocolo};
    NavTreeModel tree{TreeId::tvEquipes};
    int igreja = 0;

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes"),
                          QStringLiteral("Participantes"), QStringLiteral("Funcoes")})
    {
        // One transaction around the whole fill, since SQLite would otherwise commit each of the
        // 60,000 or so inserts on its own.
        JetTransaction transaction(db);
        db.Execute(QStringLiteral("INSERT INTO Funcoes (Nome) VALUES ('Líder'), ('Vocal'), ('Professor')"));
        // Days stop at 28, so every generated date is valid in any month. Person 10,000, for
        // example, is born on 5 May 1990.
        for (int i = 1; i <= kPessoas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Sexo, TipoPessoa, CodVinculo, Tel, NomeEmail, DataNasc) "
                                      "VALUES (:c, :n, :s, 'F', 'M', 'NI', :n, :d)"),
                       {{QStringLiteral("c"), i}, {QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i)},
                        {QStringLiteral("s"), i % 2 ? QStringLiteral("M") : QStringLiteral("F")},
                        {QStringLiteral("d"), QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28)}});
        // The church, 20 ministries, 10 teams in each, and the rest spread below those.
        auto equipe = [this](const QString &nome, int pai) {
            db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual) "
                                      "VALUES (:n, :p, 'M', 'S', 'N', 'N')"),
                       {{QStringLiteral("n"), nome}, {QStringLiteral("p"), pai}});
            // The code becomes the parent of the next level, so it has to be read before another
            // insert replaces it.
            return int(db.LastInsertCode());
        };
        igreja = equipe(QStringLiteral("Igreja"), 0);
        QVector<int> ministerios, times;
        for (int m = 0; m < 20; ++m)
            ministerios << equipe(QStringLiteral("Ministério %1").arg(m), igreja);
        for (int t = 0; t < 200; ++t)
            times << equipe(QStringLiteral("Equipe %1").arg(t), ministerios.at(t % 20));
        // 1,779 groups over 200 teams: the first 179 teams get nine each and the other 21 get
        // eight.
        for (int g = 0; g < kEquipes - 221; ++g)
            equipe(QStringLiteral("Grupo %1").arg(g), times.at(g % 200));
        // Relies on team codes running on without gaps from the church's. The church itself gets
        // no member; 50,000 = 1,999 * 25 + 25, so the first 25 teams below it have 26 members and
        // the others 25. Every fifth row has a function: k = 10 gives code 2.
        for (int k = 0; k < kMembros; ++k)
            db.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, :p, :f)"),
                       {{QStringLiteral("e"), igreja + 1 + k % (kEquipes - 1)}, {QStringLiteral("p"), 1 + (k * 7) % kPessoas},
                        {QStringLiteral("f"), k % 5 == 0 ? QVariant(1 + k % 3) : QVariant()}});
        // Has to come before AbreBare, because a second SQLite connection does not see rows that
        // are still uncommitted.
        transaction.Commit();
        arvore.Registra(protocolo.Registry());
        protocolo.Instala(tree);
        settings.SetIdadeNasEquipes(false);
        // Only the root is added by hand. It carries the church's code, from which the expansion
        // reaches all other teams.
        tree.Add(nullptr, {QStringLiteral("Igreja"),
                           std::make_unique<TEquipe>(NodeKind::ntEquipe, QStringLiteral("Igreja"), QString(),
                                                     QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("N"),
                                                     igreja, 0, 0),
                           53, 53, true});
        AbreBare();
    }
};

Ambiente &ambiente()
{
    // Built on the first call and shared by both benchmarks, so they read the same rows. main
    // makes that first call ahead of the timing.
    static Ambiente a;
    return a;
}

// A statement of the builders, translated as the layer does, prepared once.
struct Bare
{
    // The local UTF-8 buffer may go once the constructor ends, as SQLite does not need the
    // caller's text after preparing.
    Bare(sqlite3 *db, const QString &jetSql)
    {
        const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    }
    ~Bare() { sqlite3_finalize(stmt); }

    // Steps it for one team code, reading every column; the rows' first column.
    QVector<int> run(int codigo, qint64 &seen)
    {
        QVector<int> primeiros;
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
        // precedes the bind on every run.
        sqlite3_reset(stmt);
        sqlite3_bind_int(stmt, 1, codigo);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // What this holds depends on the statement: a sub-team's code, a person's code, or the
            // count itself in a single-row result.
            primeiros << sqlite3_column_int(stmt, 0);
            seen += ReadBareRow(stmt);
        }
        return primeiros;
    }

    sqlite3_stmt *stmt = nullptr;
};

// Level by level: each team's sub-teams, the two counts of each sub-team, the team's members.
void BM_BareChartQueries(benchmark::State &state)
{
    Ambiente &a = ambiente();
    Bare filhas(a.bare, kFilhas), contaFilhas(a.bare, kContaFilhas), contaMembros(a.bare, kContaMembros),
        membros(a.bare, kMembrosSql);
    for (auto _ : state) {
        qint64 seen = 0;
        int equipes = 0, pessoas = 0;
        // First in, first out, so teams are taken level by level. Each entry pairs a team code
        // with its depth, the church being 0.
        std::deque<std::pair<int, int>> fila{{a.igreja, 0}};
        while (!fila.empty()) {
            const auto [codigo, nivel] = fila.front();
            fila.pop_front();
            ++equipes;
            for (int filha : filhas.run(codigo, seen)) {
                // Members are counted only for a team without sub-teams: a ministry costs one
                // count, a lowest-level group two.
                if (contaFilhas.run(filha, seen).value(0) == 0)
                    contaMembros.run(filha, seen);
                fila.push_back({filha, nivel + 1});
            }
            // The root's member list is not queried; the depth is carried along just for this
            // test.
            if (nivel > 0)
                pessoas += int(membros.run(codigo, seen).size());
        }
        benchmark::DoNotOptimize(seen);
        if (equipes != kEquipes || pessoas != kMembros)
            state.SkipWithError("wrong number of teams or members");
    }
}

void BM_ChartExpansion(benchmark::State &state)
{
    Ambiente &a = ambiente();
    NavTreeNode *raiz = a.tree.FirstNode();
    for (auto _ : state) {
        // Drops what the previous iteration built, so that every iteration expands the whole chart
        // again. The deletion is part of the measured time.
        a.tree.DeleteChildren(raiz);
        int equipes = 0, pessoas = 0;
        std::deque<NavTreeNode *> fila{raiz};
        while (!fila.empty()) {
            NavTreeNode *node = fila.front();
            fila.pop_front();
            ++equipes;
            a.protocolo.Expanding(a.tree, node);
            for (int i = 0; i < node->Count(); ++i) {
                // Any child that is not a team counts as a person, so a stray node of another kind
                // would break the total checked below.
                if (node->Item(i)->Kind() == NodeKind::ntEquipe)
                    fila.push_back(node->Item(i));
                else
                    ++pessoas;
            }
        }
        if (equipes != kEquipes || pessoas != kMembros)
            state.SkipWithError("wrong number of teams or members");
    }
}

BENCHMARK(BM_BareChartQueries)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_ChartExpansion)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

// The two BM_ strings repeat the names of the functions registered above and have to change with
// them.
int main(int argc, char **argv)
{
    // 2,000 teams and 50,000 memberships, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"organisation chart of 2,000 teams and 50,000 memberships, expanded level by level",
                             "BM_ChartExpansion", "BM_BareChartQueries",
                             "the builders' statements translated, prepared once and stepped with sqlite3_* on a "
                             "plain handle, every column read", 2.0, "ms"}});
}
