// 500 people admitted to a class group in one "OK" of the inclusion dialog
// (each one checked against the class's prerequisites: a member, of the
// accepted sexes, without a required class; none already there), and 500
// people added to a ministry (only the check that they are not there yet),
// against the bare thing doing the same work on a plain sqlite3 handle of the
// same file: the same facts read by the same statements (the team, its
// members, the class's requirements, the chosen people's rows, teams,
// movements and required classes), the same checks in plain C++, then one
// transaction and one prepared insert stepped 500 times.
#include "AmbienteDeBanco.h"
#include "BenchRatio.h"

#include "core/db/JetTranslator.h"
#include "core/db/JetTransaction.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "teams/InclusaoNaEquipe.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// kPessoas must stay a multiple of this, or the step between the chosen people would be rounded
// down.
constexpr int kAlunos = 500;
constexpr int kPessoas = 5000;

// The base opens the database before the members are made, and the session is made before the
// dialog's logic that refers to it. The constructor then fills the tables and opens the plain
// handle on the same file.
struct Ambiente : AmbienteDeBanco
{
    ScriptedMessageService messages;
    // The session's clock is fixed at 10 March 2026, 09:30 UTC, so what is worked out from the
    // current time does not change from one run to another.
    TSessao sessao{db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Administrador")},
                   std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true),
                   TSessao::Servicos{[] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC); }, {}}};
    InclusaoNaEquipe inclusao{sessao, nullptr};
    QVector<InclusaoNaEquipe::Escolhido> escolhidos;
    int turma = 0;
    int ministerio = 0;

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes"),
                           QStringLiteral("Participantes"), QStringLiteral("Funcoes"),
                           QStringLiteral("PreRequisitosTurma"), QStringLiteral("InclusoesConfirmadas"),
                           QStringLiteral("Movimentacoes"), QStringLiteral("TiposMovimento"),
                           QStringLiteral("FaixasEtarias")})
    {
        // One transaction for the whole filling, instead of one commit for each of the 5,000
        // people.
        JetTransaction transaction(db);
        // Everyone is entered as a member ('M' in CodVinculo) and without a date of death. The
        // remainders keep the birth dates valid, with days up to 28: person 61 gets 6 February
        // 1951.
        for (int i = 1; i <= kPessoas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Sexo, TipoPessoa, CodVinculo, DataNasc) "
                                      "VALUES (:c, :n, :s, 'F', 'M', :d)"),
                       {{QStringLiteral("c"), i}, {QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i)},
                        {QStringLiteral("s"), i % 2 ? QStringLiteral("M") : QStringLiteral("F")},
                        {QStringLiteral("d"), QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28)}});
        db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual) "
                                  "VALUES ('Igreja', 0, 'O', 'S', 'N', 'N')"));
        // Read right after its insert, since the next insert replaces the last code.
        const int igreja = int(db.LastInsertCode());
        // The class asks for a member and accepts both sexes; the other requirements are 'N', and
        // no required class is entered for it. All the chosen people therefore pass, and the
        // checks are run in full without refusing anyone.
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
            // Every tenth person: 1, 11, 21 and so on up to 4991. These codes are odd, so the
            // chosen people all have sex 'M'.
            const int pessoa = 1 + i * (kPessoas / kAlunos);
            escolhidos.append({pessoa, 0, QStringLiteral("Pessoa %1").arg(pessoa), QString()});
        }
        // Opened for writing, because the bare side inserts through this handle, and after the
        // commit, so that it finds the people and the teams.
        AbreBare(SQLITE_OPEN_READWRITE);
    }

    // The teams emptied again, outside the time measured.
    void esvazia() { db.Execute(QStringLiteral("DELETE FROM EquipesXParticipantes")); }
    // Counts through the layer's connection, for the bare side too, so rows inserted by the plain
    // handle are counted only once committed.
    int membros(int equipe)
    {
        return db.Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :t"),
                         {{QStringLiteral("t"), equipe}})
            .toInt();
    }
};

// One environment for the four benchmarks: each must leave the teams empty for the next.
Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// A value bound by its name: a whole number, or a text when one is given.
struct Valor
{
    // Written with its colon, as ":e", because SQLite looks a parameter up by its full name.
    const char *nome;
    int inteiro = 0;
    // A null array means that the whole number is bound; an empty but non-null one is still bound
    // as text.
    QByteArray texto = {};
};

// A statement of the layer's text, as the layer hands it to SQLite, with its
// values bound by name and each row handed to `linha`.
template <typename Linha>
void consulta(sqlite3 *db, const QString &jetSql, std::initializer_list<Valor> valores, Linha &&linha)
{
    // The translation is done at every call, so it is part of the bare side's time.
    const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // Stops the program at a statement that does not compile. Going on would read no rows and give
    // the bare side a time for work it did not do.
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare statement failed: %s\n%s\n", sqlite3_errmsg(db), sql.constData());
        std::abort();
    }
    for (const Valor &v : valores) {
        // A name that is not in the statement gives index 0, and the parameter would stay NULL, so
        // the names in the list must match those in the text.
        const int i = sqlite3_bind_parameter_index(stmt, v.nome);
        if (v.texto.isNull())
            sqlite3_bind_int(stmt, i, v.inteiro);
        else
            sqlite3_bind_text(stmt, i, v.texto.constData(), int(v.texto.size()), SQLITE_TRANSIENT);
    }
    // linha reads the current row directly from the statement and has to copy what it keeps, as
    // the next step replaces the row.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        linha(stmt);
    sqlite3_finalize(stmt);
}

// A NULL column becomes an empty string, which is how a person without a date of death is
// recognised. The text is asked for before its length, so that the length is that of the UTF-8
// text.
std::string coluna(sqlite3_stmt *stmt, int c)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
    return t ? std::string(t, size_t(sqlite3_column_bytes(stmt, c))) : std::string();
}

// The bare admission: the checks a class with these requirements makes
// (alive, a member, of an accepted sex, the required classes passed, not
// there yet), or only the last for a ministry.
int bareAdmissao(Ambiente &a, int equipe, bool turma)
{
    // The team's row is read and dropped: the read is there for its cost, and no check below uses
    // it.
    consulta(a.bare, QStringLiteral("SELECT Nome, TipoEquipe, PreRequisitosNumMax, PreRequisitosNumMaxNum FROM Equipes "
                                    "WHERE Codigo = :e"), {{":e", equipe}}, [](sqlite3_stmt *) {});
    // Pairs of person and function. A NULL function reads as 0 and a negative one is raised to 0,
    // so both match the pair {person, 0} tried below; someone present with another function does
    // not match it.
    std::set<std::pair<int, int>> vistos;
    consulta(a.bare, QStringLiteral("SELECT CodParticipante, CodFuncao FROM EquipesXParticipantes WHERE CodEquipe = :e"),
             {{":e", equipe}}, [&](sqlite3_stmt *s) {
                 vistos.insert({sqlite3_column_int(s, 0), std::max(sqlite3_column_int(s, 1), 0)});
             });
    struct Ficha
    {
        std::string falecimento, sexo, vinculo;
        // Holds the parent codes of the teams the person passed, not the codes of those teams,
        // because the required classes are compared with the parents.
        std::set<int> aprovados;
    };
    std::unordered_map<int, Ficha> fichas;
    std::string sexos;
    std::vector<int> cursos;
    // A ministry skips these five reads and goes straight to the check of who is already there.
    if (turma) {
        consulta(a.bare, QStringLiteral("SELECT PreRequisitosBatizado, PreRequisitosSerMembro, PreRequisitosMembroHaMaisDe, "
                                        "PreRequisitosSexo, PreRequisitosEquipeFilha, PreRequisitosBatizadoTempo, "
                                        "PreRequisitosMembroTempo, PreRequisitosEstCivil, PreRequisitosFaixaEtaria, "
                                        "PreRequisitosEquipe FROM Equipes WHERE Codigo = :e"),
                 {{":e", equipe}}, [&](sqlite3_stmt *s) { sexos = coluna(s, 3); });
        // The codes go as one JSON array, so one statement serves all the people. The last comma
        // is overwritten by the bracket: "[1,11,21," becomes "[1,11,21]". This needs at least one
        // chosen person.
        QByteArray codigos = "[";
        for (const auto &e : a.escolhidos)
            codigos += QByteArray::number(e.pessoa) + ',';
        codigos.back() = ']';
        consulta(a.bare, QStringLiteral("SELECT P.Codigo, P.DataFalec, P.Sexo, P.CodVinculo FROM json_each(:codigos) Escolhidos "
                                        "INNER JOIN Participantes P ON P.Codigo = Escolhidos.value"),
                 {{":codigos", 0, codigos}}, [&](sqlite3_stmt *s) {
                     // People not found by the statement get no entry here.
                     Ficha &f = fichas[sqlite3_column_int(s, 0)];
                     f.falecimento = coluna(s, 1);
                     f.sexo = coluna(s, 2);
                     f.vinculo = coluna(s, 3);
                 });
        consulta(a.bare, QStringLiteral("SELECT X.CodParticipante, X.CodEquipe, X.Aprovado, E.CodEquipePai "
                                        "FROM (json_each(:codigos) Escolhidos INNER JOIN EquipesXParticipantes X "
                                        "ON X.CodParticipante = Escolhidos.value) LEFT JOIN Equipes E "
                                        "ON E.Codigo = X.CodEquipe"),
                 {{":codigos", 0, codigos}}, [&](sqlite3_stmt *s) {
                     // The teams are empty when a repetition starts, so in these runs the
                     // statement finds no row and no one has a passed class.
                     if (coluna(s, 2) == "S")
                         fichas[sqlite3_column_int(s, 0)].aprovados.insert(sqlite3_column_int(s, 3));
                 });
        // Read for the cost of the same statement; its rows are dropped.
        consulta(a.bare, QStringLiteral("SELECT M.CodParticipante, M.CodTipoMov, M.Sentido, M.Data, M.Externo "
                                        "FROM json_each(:codigos) Escolhidos INNER JOIN Movimentacoes M "
                                        "ON M.CodParticipante = Escolhidos.value "
                                        "ORDER BY M.CodParticipante, IIf(M.Data IS NULL, 1, 0), M.Data, M.Codigo"),
                 {{":codigos", 0, codigos}}, [](sqlite3_stmt *) {});
        consulta(a.bare, QStringLiteral("SELECT P.ClassePreRequisito, E.Nome FROM PreRequisitosTurma P "
                                        "LEFT JOIN Equipes E ON E.Codigo = P.ClassePreRequisito WHERE P.CodTurma = :e "
                                        "ORDER BY E.Nome"),
                 {{":e", equipe}}, [&](sqlite3_stmt *s) { cursos.push_back(sqlite3_column_int(s, 0)); });
    }
    std::vector<int> admitidos;
    for (const auto &e : a.escolhidos) {
        // The insertion fails for a person already in the team and also for one repeated in the
        // list, so either is passed over.
        if (!vistos.insert({e.pessoa, 0}).second)
            continue;
        if (turma) {
            // A person without an entry gets an empty one, whose bond is not "M", and is refused
            // below.
            const Ficha &f = fichas[e.pessoa];
            // True when there is no required class, as here; otherwise each one must be among the
            // passed ones.
            const bool cursou = std::all_of(cursos.begin(), cursos.end(),
                                            [&f](int c) { return f.aprovados.count(c) > 0; });
            // The accepted sexes are letters in one text: 'M' is found in "MF".
            if (!f.falecimento.empty() || f.vinculo != "M" || sexos.find(f.sexo) == std::string::npos || !cursou)
                continue;
        }
        admitidos.push_back(e.pessoa);
    }
    // Prepared once and stepped for each person. CodFuncao goes in as NULL, which the next read of
    // the members would see as function 0.
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(a.bare,
                       "INSERT INTO EquipesXParticipantes (CodParticipante, CodEquipe, CodFuncao, Nota) "
                       "VALUES (?, ?, NULL, NULL)",
                       -1, &insert, nullptr);
    // Takes the write lock at the start, and the 500 inserts share one commit instead of paying
    // for one each.
    sqlite3_exec(a.bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const int pessoa : admitidos) {
        // A statement already stepped must be reset before new values can be bound; on the first
        // turn this changes nothing.
        sqlite3_reset(insert);
        sqlite3_bind_int(insert, 1, pessoa);
        sqlite3_bind_int(insert, 2, equipe);
        sqlite3_step(insert);
    }
    sqlite3_exec(a.bare, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    // The number that passed the checks, not the number of rows written, which is why the caller
    // also counts the table.
    return int(admitidos.size());
}

void bare(benchmark::State &state, int equipe, bool turma)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        const int admitidos = bareAdmissao(a, equipe, turma);
        // The count and the emptying are kept out of the time.
        state.PauseTiming();
        if (admitidos != kAlunos || a.membros(equipe) != kAlunos)
            state.SkipWithError("wrong number of members");
        // Without this the next repetition would find everyone already there and admit no one.
        a.esvazia();
        state.ResumeTiming();
    }
}

void BM_BareClassAdmission(benchmark::State &state)
{
    bare(state, ambiente().turma, true);
}

void BM_BareMinistryInclusion(benchmark::State &state)
{
    bare(state, ambiente().ministerio, false);
}

// The measured side, with the same people, the same two checks and the same emptying as the bare
// one. It goes through the dialog's logic and the layer's connection.
void inclusao(benchmark::State &state, int equipe)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        // Starts at 0 in each repetition, so a count left by the one before cannot pass the check.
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

BENCHMARK(BM_BareClassAdmission)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareMinistryInclusion)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_InclusionOk)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_InclusionOkMinistry)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

// The environment is made in the preparation step, so the first benchmark to run does not carry
// the cost of filling the database.
int main(int argc, char **argv)
{
    // 5,000 people and the class, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"500 people admitted to a class group with prerequisites in one OK", "BM_InclusionOk",
                             "BM_BareClassAdmission",
                             "the same statements and checks on a plain sqlite3_* handle, one transaction, one "
                             "prepared insert", 2.0, "ms"},
                            {"500 people added to a ministry in one OK", "BM_InclusionOkMinistry",
                             "BM_BareMinistryInclusion",
                             "the members read and checked on a plain sqlite3_* handle, one transaction, one "
                             "prepared insert", 2.0, "ms"}});
}
