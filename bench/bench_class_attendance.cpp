// The attendance of a class of 300 pupils over 52 Sundays: each date's list
// made from the members (with each one's kind), read back, and a third of the
// pupils marked absent with the cascade, through the attendance module,
// against the same statements as the layer hands them to SQLite, prepared
// once and stepped with sqlite3_* on a plain handle of the same file.
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/db/StoredDate.h"
#include "core/helpers/TipoAluno.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "teams/PresencaDaTurma.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

constexpr int kAlunos = 300;
constexpr int kDatas = 52;
// 4 January 2026 is a Sunday, so adding 7 * d days stays on Sundays; the last, d = 51, is 27
// December 2026.
const QDate kPrimeiroDomingo(2026, 1, 4);

// Holds the one database that both benchmarks use: the layer's connection and session for the
// module, and the plain handle for the bare statements. It is filled once and only PresencaClasse
// is emptied between iterations.
struct Ambiente : AmbienteDeBanco
{
    ScriptedMessageService messages;
    TMainSettings settings;
    std::unique_ptr<TSessao> sessao;
    int turma = 0;

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes"),
                          QStringLiteral("Participantes"), QStringLiteral("Funcoes"), QStringLiteral("PresencaClasse"),
                          QStringLiteral("DiasTurma"), QStringLiteral("JustificativasFalta")})
    {
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Administrador")},
                                           std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true));
        // One transaction covers the whole filling, which spares a commit for each of the 600
        // inserts in the loop below.
        JetTransaction transaction(db);
        db.Execute(QStringLiteral("INSERT INTO Funcoes (Nome) VALUES ('Professor'), ('Líder')"));
        db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual, DataInic) "
                                  "VALUES ('Turma', 0, 'U', 'S', 'N', 'N', :i)"),
                   {{QStringLiteral("i"), QDate(2026, 1, 1)}});
        // Read straight after the insert into Equipes, since a later insert would replace the last
        // code; the members and the class day are tied to it.
        turma = int(db.LastInsertCode());
        db.Execute(QStringLiteral("INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (:t, '1', '09:00')"),
                   {{QStringLiteral("t"), turma}});
        for (int i = 1; i <= kAlunos; ++i) {
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Sexo, TipoPessoa, Tel, NomeEmail) "
                                      "VALUES (:c, :n, 'F', 'F', 'NI', :n)"),
                       {{QStringLiteral("c"), i}, {QStringLiteral("n"), QStringLiteral("Aluno %1").arg(i, 3, 10, QLatin1Char('0'))}});
            // Pupils 1 to 5 get function 1, 6 to 10 get function 2, and 11 to 300 get a null one.
            // The codes rely on the two Funcoes rows inserted above being numbered 1 and 2.
            db.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:t, :p, :f)"),
                       {{QStringLiteral("t"), turma}, {QStringLiteral("p"), i},
                        {QStringLiteral("f"), i <= 5 ? QVariant(1) : i <= 10 ? QVariant(2) : QVariant()}});
        }
        transaction.Commit();
        // Opened after the commit, so the plain handle finds the rows, and for writing, because
        // the bare benchmark inserts and updates.
        AbreBare(SQLITE_OPEN_READWRITE);
    }

    // Without this an iteration would find the rows of the one before it; both benchmarks call it
    // while the timer is paused.
    void esvazia() { db.Execute(QStringLiteral("DELETE FROM PresencaClasse")); }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// A statement of the module, translated as the layer does, prepared once.
struct Bare
{
    Bare(sqlite3 *db, const QString &jetSql)
    {
        const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    }
    ~Bare() { sqlite3_finalize(stmt); }
    // Must come before binding again: SQLite refuses to bind to a statement that has been stepped
    // and not reset. The bindings are cleared before the texts they point to are released.
    Bare &reset()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        m_texts.clear();
        return *this;
    }
    Bare &bind(int i, int v)
    {
        sqlite3_bind_int(stmt, i, v);
        return *this;
    }
    Bare &bind(int i, const QString &v)
    {
        // SQLITE_STATIC tells SQLite not to copy, so the UTF-8 bytes have to outlive the stepping.
        // The list keeps them until the next reset; when it grows, the QByteArray objects move but
        // their bytes stay where they are.
        m_texts.append(v.toUtf8());
        sqlite3_bind_text(stmt, i, m_texts.last().constData(), int(m_texts.last().size()), SQLITE_STATIC);
        return *this;
    }
    // Steps to the end, reading every column; the rows.
    int run(qint64 &seen)
    {
        int rows = 0;
        // Any result other than a row ends the loop, so an INSERT, BEGIN or COMMIT does its work
        // in the first step and returns 0 rows.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            seen += ReadBareRow(stmt);
        }
        return rows;
    }
    sqlite3_stmt *stmt = nullptr;
    QList<QByteArray> m_texts;
};

// The left joins keep rows with no justification, which is the case of every row made here. SQLite
// numbers named parameters by first appearance, so :e, :dia and :diaSeguinte are bound as 1, 2 and
// 3. The day is a half-open range, which takes in any time stored within it.
const QString kLista = QStringLiteral(
    "SELECT PresencaClasse.CodParticipante, Participantes.Nome, PresencaClasse.Presente, PresencaClasse.Pontual, "
    "PresencaClasse.Biblia, PresencaClasse.Licao, PresencaClasse.Justificativa, JustificativasFalta.Nome, "
    "PresencaClasse.TipoAluno FROM (PresencaClasse LEFT JOIN Participantes ON Participantes.Codigo = "
    "PresencaClasse.CodParticipante) LEFT JOIN JustificativasFalta ON JustificativasFalta.Codigo = "
    "PresencaClasse.Justificativa WHERE PresencaClasse.CodEquipe = :e AND PresencaClasse.Data >= :dia AND "
    "PresencaClasse.Data < :diaSeguinte ORDER BY Participantes.Nome");
// DISTINCT lists a person once even when several rows of EquipesXParticipantes tie them to the
// class.
const QString kMembros = QStringLiteral(
    "SELECT DISTINCT Participantes.Codigo, Participantes.Nome FROM EquipesXParticipantes INNER JOIN Participantes ON "
    "Participantes.Codigo = EquipesXParticipantes.CodParticipante WHERE EquipesXParticipantes.CodEquipe = :e AND "
    "Participantes.DataFalec IS NULL ORDER BY Participantes.Nome");
// The left join returns a row with a null name when the member has no function, as with pupils 11
// to 300.
const QString kFuncoes = QStringLiteral(
    "SELECT F.Nome FROM EquipesXParticipantes AS EP LEFT JOIN Funcoes AS F ON F.Codigo = EP.CodFuncao "
    "WHERE EP.CodEquipe = :CodEquipe AND EP.CodParticipante = :CodParticipante");
const QString kDia = QStringLiteral("SELECT Count(*) FROM DiasTurma WHERE CodEquipe = :e AND DiaDaSemana = :d");
const QString kInsere = QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, Pontual, "
                                       "Biblia, Licao, TipoAluno) VALUES (:e, :d, :p, 'S', 'S', 'S', 'S', :t)");
// %1 is a column name, which cannot be a bound parameter, so each column needs a statement of its
// own. The order of binding is value, class, pupil, start and end of the day.
const QString kAtualiza = QStringLiteral(
    "UPDATE PresencaClasse SET %1 = :v WHERE CodEquipe = :e AND CodParticipante = :p AND Data >= :dia AND Data < :diaSeguinte");

void BM_BareAttendance(benchmark::State &state)
{
    Ambiente &a = ambiente();
    Bare lista(a.bare, kLista), membros(a.bare, kMembros), funcoes(a.bare, kFuncoes), dia(a.bare, kDia),
        insere(a.bare, kInsere), begin(a.bare, QStringLiteral("BEGIN IMMEDIATE")), commit(a.bare, QStringLiteral("COMMIT"));
    // Held through pointers, so the vector's growth does not copy a Bare, whose destructor
    // finalizes its statement.
    std::vector<std::unique_ptr<Bare>> atualiza;
    for (const char *coluna : {"Presente", "Pontual", "Biblia", "Licao"})
        atualiza.push_back(std::make_unique<Bare>(a.bare, kAtualiza.arg(QLatin1String(coluna))));
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        state.ResumeTiming();
        qint64 seen = 0;
        int linhas = 0;
        for (int d = 0; d < kDatas; ++d) {
            const QDate data = kPrimeiroDomingo.addDays(7 * d);
            const QString inicio = StoredDate::text(data), fim = StoredDate::text(data.addDays(1));
            // The first reading finds no rows, as the date has no list yet; the second, after the
            // inserts, is the one counted in linhas.
            lista.reset().bind(1, a.turma).bind(2, inicio).bind(3, fim).run(seen);
            dia.reset().bind(1, a.turma).bind(2, QStringLiteral("1")).run(seen);
            // The codes are gathered to the end before the write transaction begins, and they
            // serve again below for choosing the absent.
            QVector<int> pessoas;
            membros.reset().bind(1, a.turma);
            while (sqlite3_step(membros.stmt) == SQLITE_ROW) {
                pessoas << sqlite3_column_int(membros.stmt, 0);
                seen += ReadBareRow(membros.stmt);
            }
            // The 300 inserts of a date share one transaction, with the functions of each pupil
            // looked up inside it.
            begin.reset().run(seen);
            for (int p : pessoas) {
                funcoes.reset().bind(1, a.turma).bind(2, p);
                QStringList nomes;
                // A null name comes back as a null pointer, which fromUtf8 turns into an empty
                // string, so a pupil without a function passes a list with one empty name.
                while (sqlite3_step(funcoes.stmt) == SQLITE_ROW)
                    nomes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(funcoes.stmt, 0)));
                insere.reset().bind(1, a.turma).bind(2, inicio).bind(3, p).bind(4, TipoAluno::TipoPelasFuncoes(nomes, true)).run(seen);
            }
            commit.reset().run(seen);
            linhas += lista.reset().bind(1, a.turma).bind(2, inicio).bind(3, fim).run(seen);
            // Positions 0, 3, up to 297 give 100 absent pupils a date. Each has a transaction of
            // its own with four updates, setting presence and the three columns that follow it to
            // 'N': 5,200 transactions and 20,800 updates over the 52 dates.
            for (int i = 0; i < pessoas.size(); i += 3) {
                begin.reset().run(seen);
                for (auto &u : atualiza)
                    u->reset().bind(1, QStringLiteral("N")).bind(2, a.turma).bind(3, pessoas.at(i)).bind(4, inicio).bind(5, fim).run(seen);
                commit.reset().run(seen);
            }
        }
        benchmark::DoNotOptimize(seen);
        // 300 pupils on 52 dates make 15,600 rows; another total means the timed work was not the
        // work intended.
        if (linhas != kAlunos * kDatas)
            state.SkipWithError("wrong number of attendance rows");
    }
}

void BM_ClassAttendance(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const PresencaDaTurma::Turma turma{a.turma, false, QDate(2026, 1, 1), QDate()};
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        state.ResumeTiming();
        // Built inside the timed part, once per iteration, so its construction counts towards the
        // module's time.
        PresencaDaTurma presenca(*a.sessao, a.settings);
        int linhas = 0;
        for (int d = 0; d < kDatas; ++d) {
            // The answer is scripted before the load, one for each date, so that no dialog has to
            // be answered by hand.
            a.messages.answerDialog(MessageService::mrYes);
            presenca.CarregaListaDePresenca(turma, kPrimeiroDomingo.addDays(7 * d));
            linhas += int(presenca.Linhas().size());
            // Takes the same positions as the bare loop, every third row from 0, so both sides
            // mark 100 pupils a date.
            for (int i = 0; i < presenca.Linhas().size(); i += 3)
                presenca.Clica(i, PresencaDaTurma::Coluna::Presente);
        }
        if (linhas != kAlunos * kDatas)
            state.SkipWithError("wrong number of attendance rows");
    }
}

// The function names appear again as text in main, so a rename has to be made in both places.
BENCHMARK(BM_BareAttendance)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_ClassAttendance)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // 300 pupils, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"attendance of a class of 300 pupils over 52 dates: lists made, read back, a third "
                             "marked absent", "BM_ClassAttendance", "BM_BareAttendance",
                             "the module's statements translated, prepared once and stepped with sqlite3_* on a "
                             "plain handle, every column read", 2.0, "ms"}});
}
