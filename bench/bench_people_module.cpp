// The people module against the bare SQLite statements that do the same, in
// one run: saving 1,000 new people one by one (the counter, the transaction,
// the insert and the read-back of the saved row, with sqlite3_* on a plain
// handle, with the read-back of the pastor's row and the user's note), and listing 50,000 people through the plain people list (the
// statement as the layer hands it to SQLite, stepped on a plain handle with
// the layer's collation and functions, every column of every row read).
#include "BenchRatio.h"

#include "../tests/common/ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "people/SQLListaPessoas.h"
#include "people/dtmParticipantes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kNovos = 1000;
constexpr int kPessoas = 50000;

// A save needs more than Participantes: ValoresChave holds the counter, and Pastores and Anotacoes
// are queried in the read-back.
const QStringList kTabelas = {"Participantes", "Pastores", "Anotacoes", "ValoresChave", "EstadosCivis",
                              "GrausDeInstrucao", "FormasTratamento"};

// The first name repeats every eight people, but the number keeps each full name different: 8
// gives "Ana da Silva 8" and 9 "Bruno da Silva 9". The accented names are UTF-8 bytes, hence
// fromUtf8.
QString nome(int i)
{
    static const char *nomes[] = {"Ana", "Bruno", "Carla", "Davi", "Élida", "Fábio", "Gisele", "Hugo"};
    return QStringLiteral("%1 da Silva %2").arg(QString::fromUtf8(nomes[i % 8])).arg(i);
}

// A new database file with the people tables as the schema declares them.
QString novoBanco(QTemporaryDir &dir, int n)
{
    // The number n chooses the file: 0 for the list, 1 upward for saves through the module, 101
    // upward for bare saves. A benchmark function that is called again starts counting from 1
    // again, so a file left from the earlier call is removed first.
    const QString path = dir.filePath(QStringLiteral("Quorvelle%1.mdb").arg(n));
    QFile::remove(path);
    JetConnection::CreateDatabase(path);
    JetConnection db;
    db.Open(path);
    // The tables and the counter row are created in one transaction. Saves increment the counter
    // with an UPDATE, which would touch nothing if the row were absent; starting at 0, it gives
    // the first person code 1.
    JetTransaction::Run(db, [&db] {
        ReferenceTables::Create(db, kTabelas);
        db.Execute(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Participantes', 0)"));
    });
    return path;
}

// An open database with a logged-in user. sessao is declared last, so it is destroyed before the
// connection and message service it was given.
struct Sessao
{
    explicit Sessao(const QString &path)
    {
        db.Open(path);
        // The clock is fixed at 2026-03-10 09:30, the same moment written as literals in the bare
        // insert.
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QString()},
                                           std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true),
                                           TSessao::Servicos{[] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); }, {}});
    }
    JetConnection db;
    ScriptedMessageService messages;
    std::unique_ptr<TSessao> sessao;
};

// One temporary directory for all the databases. Lista's constructor calls this function, so the
// directory is complete before the list is and, as statics are destroyed in reverse order, is
// removed only after the list has closed its handles.
QTemporaryDir &pasta()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_SalvaPeloModulo(benchmark::State &state)
{
    TMainSettings settings;
    int n = 0;
    for (auto _ : state) {
        // Creating the database and opening the session are kept out of the timing; each pass
        // starts from an empty people table.
        state.PauseTiming();
        Sessao s(novoBanco(pasta(), ++n));
        // Declared after s, so the module is destroyed before the session it refers to.
        TdmParticipantes dm(*s.sessao, settings);
        state.ResumeTiming();
        for (int i = 1; i <= kNovos; ++i) {
            // Each person goes through the whole cycle of new record, fields and save. The e-mail
            // name and telephone are the ones the bare insert has as literals.
            dm.Novo();
            dm.SetCampo(QStringLiteral("Nome"), nome(i));
            dm.SetCampo(QStringLiteral("NomeEmail"), QStringLiteral("Ana"));
            dm.SetCampo(QStringLiteral("Tel"), QStringLiteral("2222-3333"));
            if (!dm.Grava({}))
                state.SkipWithError("save failed");
        }
    }
}

// The statements of one save, on a plain handle.
struct Bare
{
    explicit Bare(const QString &path)
    {
        // Opened without SQLITE_OPEN_CREATE, so the file must already exist; novoBanco has just
        // made it.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite resolves functions and collations while preparing a statement, so they are
        // registered before the prepares below.
        JetFunctions::registerAll(db);
        // With this mode each commit writes a rollback journal and deletes it afterwards, a cost
        // that is part of each save.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        // RETURNING hands back the incremented value from the same statement, so no separate
        // SELECT is needed.
        prepare(&contador, "UPDATE ValoresChave SET UltimoCodigo = UltimoCodigo + 1 WHERE Tabela = 'Participantes' "
                           "RETURNING UltimoCodigo");
        // Only the code and the name are parameters; the other columns are literals, the same for
        // each person.
        prepare(&insere, "INSERT INTO Participantes (Codigo, Nome, NomeEmail, Tel, Sexo, TamCaixaPostal, TipoPessoa, "
                         "Pais, UF, Cidade, Bairro, ReligiaoAtual, FormaDeComunicacao, Congrega, CodVinculo, Ativo, "
                         "LiderFamiliar, TipoContribuinte, Doador, DoadorDeOrgaos, EmTransito, EmDisciplina, "
                         "AusentePorDoenca, Info1, Info2, UltimaAtualizacao, Usuario, DataIncCadastro) VALUES (?, ?, "
                         "'Ana', '2222-3333', 'M', 0, 'F', 'Brasil', 'RJ', 'Rio de Janeiro', 'Copacabana', 'Batista', "
                         "'EP', 'L', 'M', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '2026-03-10 09:30:00', 1, "
                         "'2026-03-10 00:00:00')");
        prepare(&le, "SELECT * FROM Participantes WHERE Codigo = ?");
        prepare(&lePastor, "SELECT * FROM Pastores WHERE Codigo = ?");
        prepare(&leNota, "SELECT * FROM Anotacoes WHERE CodParticipante = ? AND UserName = 'admin'");
    }
    ~Bare()
    {
        // Statements are finalized first because sqlite3_close refuses to close a handle that
        // still has some. Finalizing a null pointer does nothing, so a statement that failed to
        // prepare is no problem here.
        for (sqlite3_stmt *s : {contador, insere, le, lePastor, leNota})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void prepare(sqlite3_stmt **s, const char *sql) { sqlite3_prepare_v2(db, sql, -1, s, nullptr); }
    // Saves person i in the order counter, insert, read-back, and returns whether the insert ran
    // to completion. The prepared statements are reused, so each must be reset before its next
    // use.
    bool salva(int i)
    {
        sqlite3_step(contador);
        // The value has to be read before the reset, which discards the row. The reset also ends
        // the UPDATE's own implicit transaction, so the new counter value is committed before
        // BEGIN and stays used even if the insert fails.
        const qint64 codigo = sqlite3_column_int64(contador, 0);
        sqlite3_reset(contador);
        // IMMEDIATE takes the write lock at the start instead of at the insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const QByteArray n = nome(i).toUtf8();
        sqlite3_bind_int64(insere, 1, codigo);
        sqlite3_bind_text(insere, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        // The result is kept before the reset so that it can be returned after the commit and the
        // read-back.
        const bool ok = sqlite3_step(insere) == SQLITE_DONE;
        sqlite3_reset(insere);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // The saved person is read back with the pastor's row and the user's note, as the page shows them.
        for (sqlite3_stmt *s : {le, lePastor, leNota}) {
            // The three queries each have a single parameter, the person's code, so one loop
            // serves them all.
            sqlite3_bind_int64(s, 1, codigo);
            qint64 visto = 0;
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int c = 0, k = sqlite3_column_count(s); c < k; ++c)
                    visto += sqlite3_column_bytes(s, c);
            // SQLite rejects a new binding on a statement that has been stepped and not reset, so
            // the next save depends on this.
            sqlite3_reset(s);
            benchmark::DoNotOptimize(visto);
        }
        return ok;
    }
    sqlite3 *db = nullptr;
    sqlite3_stmt *contador = nullptr, *insere = nullptr, *le = nullptr, *lePastor = nullptr, *leNota = nullptr;
};

void BM_SalvaBare(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The offset of 100 keeps these files apart from those of the module's saves.
        Bare bare(novoBanco(pasta(), 100 + ++n));
        state.ResumeTiming();
        for (int i = 1; i <= kNovos; ++i)
            if (!bare.salva(i))
                state.SkipWithError("insert failed");
    }
}

// 50,000 people of both kinds, built once.
struct Lista
{
    // Members are initialised in the order they are declared, so path must stay above s, which
    // opens the file that novoBanco has just created.
    Lista() : path(novoBanco(pasta(), 0)), s(path)
    {
        JetTransaction transacao(s.db);
        // Each fiftieth person is of type "J" with bond "I", 1,000 in all, and the rest are "F"
        // with bond "M". Person 50 is born 1980-03-10: 1930 + 50, month 1 + 50 % 12 = 3.
        for (int i = 1; i <= kPessoas; ++i)
            s.db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, "
                                        "DataNasc, EnderecoCompleto, Numero, Congrega, Tel) VALUES (:c, :n, :t, :s, :v, "
                                        ":d, 'Rua das Flores', '12', 'L', '2222-3333')"),
                         {{"c", i}, {"n", nome(i)}, {"t", i % 50 ? "F" : "J"}, {"s", i % 2 ? "M" : "F"},
                          {"v", i % 50 ? "M" : "I"},
                          {"d", QStringLiteral("%1-%2-10 00:00:00").arg(1930 + i % 90).arg(1 + i % 12, 2, 10, QLatin1Char('0'))}});
        transacao.Commit();
        // A second, read-only handle on the same file, opened after the commit so that it sees the
        // rows. Functions and collations belong to one connection, so they are registered again on
        // this one.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
        JetFunctions::registerAll(bare);
    }
    ~Lista() { sqlite3_close(bare); }
    QString path;
    Sessao s;
    TMainSettings settings;
    sqlite3 *bare = nullptr;
};

Lista &lista()
{
    static Lista l;
    return l;
}

void BM_ListaPeloModulo(benchmark::State &state)
{
    Lista &l = lista();
    for (auto _ : state) {
        // The statement and its parameters are built inside the loop and count towards the time.
        const JetRecordset rs = l.s.db.Query(SQLListaPessoas::Statement(l.settings, true), SQLListaPessoas::Parametros(l.settings));
        qint64 visto = 0;
        // Turning each value into a string forces it to be read, and the sum given to
        // DoNotOptimize keeps the compiler from dropping the work.
        for (int r = 0; r < rs.RecordCount(); ++r)
            for (int c = 0; c < int(rs.columns().size()); ++c)
                visto += rs.value(r, c).toString().size();
        benchmark::DoNotOptimize(visto);
        if (rs.RecordCount() != kPessoas)
            state.SkipWithError("wrong number of people");
    }
}

void BM_ListaBare(benchmark::State &state)
{
    Lista &l = lista();
    // The text and values are prepared once, outside the timing, unlike on the module's side.
    const QByteArray sql = JetTranslator::translate(SQLListaPessoas::Statement(l.settings, true)).toUtf8();
    const QVariantMap valores = SQLListaPessoas::Parametros(l.settings);
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(l.bare, sql.constData(), int(sql.size()), &stmt, nullptr);
        for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p) {
            // The + 1 skips the prefix character SQLite keeps in a parameter's name, as the map's
            // keys come without it. A name not in the map is bound as empty text.
            const QByteArray v = valores.value(QString::fromUtf8(sqlite3_bind_parameter_name(stmt, p) + 1)).toString().toUtf8();
            sqlite3_bind_text(stmt, p, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        int linhas = 0;
        qint64 visto = 0;
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++linhas)
            for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c)
                visto += sqlite3_column_type(stmt, c) == SQLITE_NULL ? 0 : sqlite3_column_bytes(stmt, c) + *sqlite3_column_text(stmt, c);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(visto);
        // The list must return all 50,000 people on both sides, or the two times would not
        // describe the same work.
        if (linhas != kPessoas)
            state.SkipWithError("wrong number of people");
    }
}

BENCHMARK(BM_SalvaPeloModulo)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_SalvaBare)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_ListaPeloModulo)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_ListaBare)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // 50,000 people, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { lista(); },
                           {{"1,000 new people saved one by one", "BM_SalvaPeloModulo", "BM_SalvaBare",
                             "counter, transaction, insert and read-back with sqlite3_* on a plain handle", 2.0, "ms"},
                            {"plain people list of 50,000 people, every value read", "BM_ListaPeloModulo",
                             "BM_ListaBare",
                             "the translated statement stepped with sqlite3_* on a plain handle, layer's functions",
                             2.0, "ms"}});
}
