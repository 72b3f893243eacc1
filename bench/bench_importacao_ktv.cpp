// The partner hymnal's import of an edition of 1,000 hymns (hymns, their
// themes and theme links), from its real Access database (bench/ktv/Dat.zip,
// written by tests/music/ktv/fixture/make_ktv_mdb.py --hinos 1000): the
// archive copied, the database taken out of it and read through libmdb,
// each hymn looked up before it is written, one transaction a step; against
// bare inserts of the same rows: prepared sqlite3_* statements on a plain
// handle (with the layer's collation and functions), one transaction, the
// values read from the same database beforehand; and against the whole of it
// done with the bare tools: the database taken out of the archive by libzip,
// its tables read by libmdb, then the same inserts.

#include "BareZip.h"
#include "BenchRatio.h"
#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/ExtratorZip.h"
#include "music/ImportacaoKTV.h"
#include "music/LeitorMdbTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
// glib first: mdbtools.h includes it inside its extern "C" block.
#include <glib.h>
#include <mdbtools.h>

namespace {

const QStringList kTabelas = {"Musicas", "Hinarios", "Temas", "MusicasXTemas", "TemaXPalavraChave", "ArquivosMusicais",
                              "MusicasXArquivos", "LeiturasBiblicas", "LeiturasXTemas", "Autores", "ComparaKTVXCC",
                              "ComparaCongXFAC", "Participantes", "ValoresChave"};
// The order is part of the contract: position c here is valores[c] in Hino and parameter c + 1 in
// the insert, and position 3, NumHino, is the key used to find a hymn's theme. The names serve
// both for reading the edition and for writing to Musicas. Adding a column means changing the
// array size, the loops to 11 and the parameter that follows them.
const char *const kColunas[] = {"Nome", "NomeMelodia", "Tipo", "NumHino", "AlturaOriginal", "MaiorMenor",
                                "TonalModal", "Historico", "PrimeiraLinha", "Obs", "NumEstrofes"};

struct Hino
{
    QString valores[11];  // a null QString for a null
    QString tema;  // empty: no theme link
};

// Shared by all five benchmarks: the program's database, open both through the layer and on a
// plain handle, the folder the import reads from, and the edition's rows kept in memory as the
// bare inserts' input and as the expected result.
struct Ambiente
{
    // Declared before db so that it is destroyed after it: the folder is removed only once the
    // layer's connection is gone.
    QTemporaryDir pasta;
    JetConnection db;
    std::unique_ptr<SharedSettings> flags;
    sqlite3 *bare = nullptr;
    QString origem, importacao;
    QTemporaryDir extraido;
    QString mdb;  // the edition's database, taken out of its archive once
    QList<Hino> hinos;
    QStringList temas;
    // How many hymns have a theme, which is the number of MusicasXTemas rows expected after each
    // import.
    int ligacoes = 0;

    Ambiente()
    {
        const QString bd = pasta.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(bd);
        db.Open(bd);
        ReferenceTables::Create(db, kTabelas);
        // The first hymnal, counted on to get code 1, which insereLinhas writes as CodHinario.
        // esvazia leaves this table alone, so the code holds through all iterations.
        db.Execute(QStringLiteral("INSERT INTO Hinarios (Nome) VALUES ('Kantoval')"));
        const QString ini = pasta.filePath(QStringLiteral("QuorvelleRemoto.ini"));
        // Only creates an empty settings file; the temporary QFile closes it at the end of the
        // statement.
        QFile(ini).open(QIODevice::WriteOnly);
        flags = std::make_unique<SharedSettings>(ini, ProgramFolder(pasta.path()));
        importacao = pasta.filePath(QStringLiteral("Arquivos/Importacao/"));
        // The final slash matters: file names are appended directly, as in origem + "Dat.zip".
        origem = pasta.filePath(QStringLiteral("cd/KTVDigital/"));
        QDir().mkpath(origem);
        // The import is given a folder, not an archive, so the edition is put into one under the
        // name Dat.zip. This must come before leEdicao, which opens that copy.
        QFile::copy(QStringLiteral(QUORVELLE_BENCH_EDICAO), origem + QStringLiteral("Dat.zip"));
        leEdicao();
        // Opened without the create flag, so it can only attach to the file that db has already
        // made.
        sqlite3_open_v2(QFile::encodeName(bd).constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite keeps collations and functions per handle, so the ones the layer has on its own
        // connection do not serve this one.
        JetFunctions::registerAll(bare);
    }
    // Closing succeeds only when no statement is left on the handle, which is why insereLinhas
    // finalizes its three. A null handle is accepted.
    ~Ambiente() { sqlite3_close(bare); }

    // The rows the bare inserts write, read once from the same database.
    void leEdicao()
    {
        ExtratorZip extrator;
        // Extracted into a folder that lives as long as the environment, because OurReader and
        // BareLibmdb open this path later.
        mdb = extrator.ExtraiUmArquivo(QStringLiteral("KTV.mdb"), origem + QStringLiteral("Dat.zip"), extraido.path());
        LeitorMdbTools leitor(mdb);
        const TabelaKTV listaTemas = leitor.Tabela(QStringLiteral("Temas"));
        for (int i = 0; i < listaTemas.Linhas(); ++i)
            temas << listaTemas.Texto(i, QStringLiteral("Tema")).trimmed();
        QHash<QString, QString> temaDoHino;
        const TabelaKTV numeros = leitor.Tabela(QStringLiteral("NumHinoXTema"));
        // A hymn may appear with several themes, and only the first is kept: rows (12, A) and (12,
        // B) leave 12 with A. BareImport must follow the same rule, or its links would not match.
        for (int i = 0; i < numeros.Linhas(); ++i) {
            if (!temaDoHino.contains(numeros.Texto(i, QStringLiteral("NumHino"))))
                temaDoHino.insert(numeros.Texto(i, QStringLiteral("NumHino")), numeros.Texto(i, QStringLiteral("Tema")).trimmed());
        }
        const TabelaKTV musicas = leitor.Tabela(QStringLiteral("Musicas"));
        for (int i = 0; i < musicas.Linhas(); ++i) {
            Hino h;
            for (int c = 0; c < 11; ++c) {
                const QVariant v = musicas.Valor(i, QLatin1String(kColunas[c]));
                // A null QString stands for a database null; insereLinhas tests isNull to tell it
                // from a text.
                h.valores[c] = v.isNull() ? QString() : v.toString();
            }
            // A hymn number with no theme gives an empty text here, which means no link row and no
            // addition to ligacoes.
            h.tema = temaDoHino.value(h.valores[3]);
            ligacoes += h.tema.isEmpty() ? 0 : 1;
            hinos << h;
        }
    }

    // Back to before the import, outside the time measured.
    void esvazia()
    {
        // Called before each import, since confere expects exactly one edition's rows in the
        // tables.
        for (const char *t : {"Musicas", "MusicasXTemas", "Temas", "Participantes"})
            db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The two steps being compared are marked as not done, because the previous iteration may
        // have left them marked as done.
        for (const BoolKey &flag : {SharedKeys::ImportouTemasKTV, SharedKeys::ImportouInfoMusicasKTV})
            flags->Write(flag, false);
        // The files, readings, authors and comparisons are not part of what is compared.
        for (const BoolKey &flag : {SharedKeys::ImportouArquivosMusicaisKTV, SharedKeys::ImportouLeiturasKTV,
                                    SharedKeys::ImportouAutoresKTV, SharedKeys::ImportouComparativoKTVXCC,
                                    SharedKeys::ImportouComparativoCongXFac})
            flags->Write(flag, true);
        QDir(importacao).removeRecursively();
    }

    void confere(benchmark::State &state)
    {
        // Serves all the imports alike. The fixed 1000 is needed because an edition that could not
        // be read would give no hymns and no rows, and those two zeros would agree. The counts go
        // through db, so they also prove that the plain handle's rows were committed.
        if (hinos.size() != 1000 || db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas")).toInt() != hinos.size()
            || db.Scalar(QStringLiteral("SELECT Count(*) FROM MusicasXTemas")).toInt() != ligacoes)
            state.SkipWithError("the rows written are not the edition's");
    }
};

// Built by whichever benchmark asks first, since main passes an empty setup. Each asks before its
// loop, so the building is not timed.
Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// Only Importa is timed. Emptying the tables, making the objects, Confirma and the final check are
// done with the timer paused.
void OurImport(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        ScriptedMessageService mensagens;
        // The yes is scripted beforehand, as nobody is there to answer a dialog.
        mensagens.answerDialog(MessageService::mrYes);
        const ContextoImportacaoKTV ctx{a.db, mensagens, *a.flags, a.importacao, {}, {}, {}, {}};
        // The import receives a function that makes the reader, so it can open the database at a
        // path known only once the archive has been unpacked.
        ImportacaoKTV importacao(ctx, [](const QString &mdb) { return std::make_unique<LeitorMdbTools>(mdb); }, {});
        OpcoesImportacaoKTV opcoes;
        importacao.Confirma();
        state.ResumeTiming();
        importacao.Importa(a.origem, opcoes);
        state.PauseTiming();
        a.confere(state);
        // The timer has to be running when an iteration ends. The import's objects are destroyed
        // after this line, so that small cost is counted.
        state.ResumeTiming();
    }
}

// The hymns, themes and theme links written with prepared statements, one transaction.
void insereLinhas(sqlite3 *bare, const QStringList &temas, const QList<Hino> &hinos)
{
    // The eleven columns of kColunas take parameters 1 to 11 and CodHinario the 12th; Importada is
    // a constant in the text.
    QByteArray sql = "INSERT INTO Musicas (";
    for (const char *c : kColunas)
        sql += QByteArray(c) + ", ";
    sql += "CodHinario, Importada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'S')";
    sqlite3_stmt *hino = nullptr, *tema = nullptr, *ligacao = nullptr;
    sqlite3_prepare_v2(bare, sql.constData(), -1, &hino, nullptr);
    sqlite3_prepare_v2(bare, "INSERT INTO Temas (Tema) VALUES (?)", -1, &tema, nullptr);
    sqlite3_prepare_v2(bare, "INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (?, ?)", -1, &ligacao, nullptr);
    // Without an explicit transaction each insert would commit by itself, and the time would be
    // mostly that of the commits.
    sqlite3_exec(bare, "BEGIN", nullptr, nullptr, nullptr);
    for (const QString &t : temas) {
        const QByteArray texto = t.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text: texto is gone at the end of the turn, while
        // the binding stays until it is replaced.
        sqlite3_bind_text(tema, 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        sqlite3_step(tema);
        sqlite3_reset(tema);
    }
    for (const Hino &h : hinos) {
        for (int c = 0; c < 11; ++c) {
            const QByteArray texto = h.valores[c].toUtf8();
            // The null has to be bound explicitly, because a reset keeps the old bindings and the
            // previous hymn's value would be written again.
            if (h.valores[c].isNull())
                sqlite3_bind_null(hino, c + 1);
            else
                sqlite3_bind_text(hino, c + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(hino, 12, 1);
        sqlite3_step(hino);
        sqlite3_reset(hino);
        if (h.tema.isEmpty())
            continue;
        const QByteArray texto = h.tema.toUtf8();
        // Read straight after the hymn's insert, since the link's own insert changes the last
        // rowid. It serves as the code of the hymn just written.
        sqlite3_bind_int64(ligacao, 1, sqlite3_last_insert_rowid(bare));
        sqlite3_bind_text(ligacao, 2, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        sqlite3_step(ligacao);
        sqlite3_reset(ligacao);
    }
    sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(hino);
    sqlite3_finalize(tema);
    sqlite3_finalize(ligacao);
}

void BareInserts(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        state.ResumeTiming();
        // The rows were read when the environment was built, so this measures writing alone.
        insereLinhas(a.bare, a.temas, a.hinos);
        state.PauseTiming();
        a.confere(state);
        state.ResumeTiming();
    }
}

// A table read through libmdb, each row handed over as its columns' texts by name (a null as a null QString).
template<typename PorLinha>
void leComLibmdb(MdbHandle *mdb, const char *nome, PorLinha porLinha)
{
    MdbTableDef *tabela = mdb_read_table_by_name(mdb, const_cast<gchar *>(nome), MDB_TABLE);
    // Fills the table's column list, which the loop below takes the names from.
    mdb_read_columns(tabela);
    std::vector<std::unique_ptr<char[]>> valores(tabela->num_cols);
    std::vector<int> tamanhos(tabela->num_cols, 0);
    QHash<QByteArray, int> indices;
    for (unsigned int c = 0; c < tabela->num_cols; ++c) {
        // The size must equal the bind size the caller set on mdb, since libmdb writes up to that
        // much. The memory is left uninitialised, which spares clearing a megabyte for each
        // column.
        valores[c] = std::make_unique_for_overwrite<char[]>(1024 * 1024);
        // libmdb numbers columns from 1, the vectors from 0. Both vectors already have their final
        // size, so the addresses handed over stay valid.
        mdb_bind_column(tabela, int(c + 1), valores[c].get(), &tamanhos[c]);
        indices.insert(static_cast<MdbColumn *>(g_ptr_array_index(tabela->columns, c))->name, int(c));
    }
    // Reads the buffers of the current row, so it is good only inside porLinha, and coluna must be
    // a column of this table. A length of 0 counts as null, so an empty text arrives as null too.
    const auto texto = [&](const char *coluna) {
        const int c = indices.value(coluna);
        return tamanhos[c] == 0 ? QString() : QString::fromUtf8(valores[c].get(), tamanhos[c]);
    };
    mdb_rewind_table(tabela);
    while (mdb_fetch_row(tabela))
        porLinha(texto);
    mdb_free_tabledef(tabela);
}

// The whole import with the bare tools: libzip, libmdb, then the same inserts.
void BareImport(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const QByteArray zipPath = QFile::encodeName(QStringLiteral(QUORVELLE_BENCH_EDICAO));
    const QByteArray destino = QFile::encodeName(a.pasta.filePath(QStringLiteral("bare.mdb")));
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        state.ResumeTiming();
        ExtractBareEntry(zipPath.constData(), "KTV.mdb", destino.constData());
        MdbHandle *mdb = mdb_open(destino.constData(), MDB_NOFLAGS);
        // Matches the megabyte buffers of leComLibmdb and has to be set before any column is
        // bound.
        mdb_set_bind_size(mdb, 1024 * 1024);
        QStringList temas;
        leComLibmdb(mdb, "Temas", [&](const auto &texto) { temas << texto("Tema").trimmed(); });
        QHash<QString, QString> temaDoHino;
        leComLibmdb(mdb, "NumHinoXTema", [&](const auto &texto) {
            if (!temaDoHino.contains(texto("NumHino")))
                temaDoHino.insert(texto("NumHino"), texto("Tema").trimmed());
        });
        QList<Hino> hinos;
        // Read after NumHinoXTema, because each hymn looks up its theme as its row goes by.
        leComLibmdb(mdb, "Musicas", [&](const auto &texto) {
            Hino h;
            for (int c = 0; c < 11; ++c)
                h.valores[c] = texto(kColunas[c]);
            h.tema = temaDoHino.value(h.valores[3]);
            hinos << h;
        });
        mdb_close(mdb);
        insereLinhas(a.bare, temas, hinos);
        state.PauseTiming();
        a.confere(state);
        state.ResumeTiming();
    }
}

const char *const kTabelasDaEdicao[] = {"Hinarios", "Temas", "Musicas", "NumHinoXTema", "LeiturasBiblicas",
                                        "NumLeituraXTema", "Autores", "ComparaKTVXCC", "ComparaCongXFAC"};

// The nine tables of the edition read whole by our reader.
void OurReader(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        // Opened anew each time, so that opening the file is timed, as mdb_open is in BareLibmdb.
        LeitorMdbTools leitor(a.mdb);
        int linhas = 0;
        for (const char *t : kTabelasDaEdicao)
            linhas += leitor.Tabela(QLatin1String(t)).Linhas();
        benchmark::DoNotOptimize(linhas);
    }
}

// The same tables through libmdb itself: every column bound, every row fetched, nothing kept.
void BareLibmdb(benchmark::State &state)
{
    Ambiente &a = ambiente();
    const QByteArray caminho = QFile::encodeName(a.mdb);
    std::vector<std::unique_ptr<char[]>> valores;
    std::vector<int> tamanhos;
    for (auto _ : state) {
        MdbHandle *mdb = mdb_open(caminho.constData(), MDB_NOFLAGS);
        mdb_set_bind_size(mdb, 1024 * 1024);
        int linhas = 0;
        for (const char *t : kTabelasDaEdicao) {
            MdbTableDef *tabela = mdb_read_table_by_name(mdb, const_cast<gchar *>(t), MDB_TABLE);
            mdb_read_columns(tabela);
            valores.resize(tabela->num_cols);
            // Sized before the loop takes the address of each element; growing the vector later
            // would leave libmdb with stale pointers.
            tamanhos.assign(tabela->num_cols, 0);
            for (unsigned int c = 0; c < tabela->num_cols; ++c) {
                // Replaces the buffer of the previous table, which was already released by
                // mdb_free_tabledef and no longer uses it.
                valores[c] = std::make_unique_for_overwrite<char[]>(1024 * 1024);
                mdb_bind_column(tabela, int(c + 1), valores[c].get(), &tamanhos[c]);
            }
            mdb_rewind_table(tabela);
            while (mdb_fetch_row(tabela))
                ++linhas;
            mdb_free_tabledef(tabela);
        }
        mdb_close(mdb);
        benchmark::DoNotOptimize(linhas);
    }
}

} // namespace

BENCHMARK(OurReader)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BareLibmdb)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(OurImport)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BareInserts)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BareImport)->Apply(BenchRatio::OnceInMilliseconds);

int main(int argc, char **argv)
{
    // The names must match the registered functions. OurImport appears twice because it is set
    // against two baselines: the inserts alone, and the whole job done with bare tools.
    return BenchRatio::Run(argc, argv, [] {},
                           {{"Import of an edition of 1,000 hymns (hymns, themes, theme links)", "OurImport",
                             "BareInserts",
                             "for information: only the inserts of the same rows, prepared sqlite3_* on a plain "
                             "handle in one transaction, nothing read from the edition", 0, "ms"},
                            {"The same import against the bare tools doing all of it", "OurImport", "BareImport",
                             "libzip takes the database out, libmdb reads its tables, then the same inserts", 2.0,
                             "ms"},
                            {"Reading the edition's nine tables (1,000 hymns) from its Access file", "OurReader",
                             "BareLibmdb", "libmdb itself: columns bound, rows fetched, nothing kept", 2.0, "ms"}});
}
