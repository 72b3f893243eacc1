// The themes tree of 5,000 songs, 300 themes and 2,000 keywords, expanded as
// a user opening every theme and every group with rows would, against the
// bare queries that read the same rows: the statements the builders run, as
// the layer hands them to SQLite, prepared once and stepped with sqlite3_* on
// a plain handle of the same file, every column of every row read.
#include "AmbienteDeBanco.h"
#include "BareRow.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/JetTranslator.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "music/ArvoreMusicas.h"
#include "music/IconesDeArquivo.h"
#include "music/ArvoreRepertorio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

constexpr int kMusicas = 5000;
constexpr int kTemas = 300;
constexpr int kPalavras = 2000;
constexpr int kLeituras = 600;

// The statements the themes builders run.
const QString kTemasSql = QStringLiteral("SELECT Tema FROM Temas ORDER BY Tema");
// Parallel to kListas: index 0 is songs, 1 readings and 2 keywords in both arrays. The benchmark
// uses one index for the two, so their order must stay the same.
const QString kContas[] = {QStringLiteral("SELECT Count(*) AS NumRec FROM MusicasXTemas WHERE Tema = :t"),
                           QStringLiteral("SELECT Count(*) AS NumRec FROM LeiturasXTemas WHERE Tema = :t"),
                           QStringLiteral("SELECT Count(*) AS NumRec FROM TemaXPalavraChave WHERE Tema = :t")};
// The readings list also filters on Importada, which its count does not. They agree because every
// reading is inserted with 'N'.
const QString kListas[] = {
    QStringLiteral("SELECT m.Codigo, m.Nome, m.Importada FROM Musicas m INNER JOIN MusicasXTemas x ON x.CodMusica = "
                   "m.Codigo WHERE x.Tema = :t ORDER BY m.Nome"),
    QStringLiteral("SELECT l.Codigo, l.Nome, l.Numero, l.Importada FROM LeiturasBiblicas l INNER JOIN LeiturasXTemas x "
                   "ON x.CodLeitura = l.Codigo WHERE x.Tema = :t AND l.Importada IN ('N', 'S') ORDER BY l.Nome"),
    QStringLiteral("SELECT PalavraChave FROM TemaXPalavraChave WHERE Tema = :t ORDER BY PalavraChave")};

// Padded to three digits, so that 7 gives "Tema 007" and alphabetical order equals numeric order.
// Themes and links both take their names from here and therefore match.
QString tema(int i) { return QStringLiteral("Tema %1").arg(i, 3, 10, QLatin1Char('0')); }

// Later members hold references to earlier ones, as in protocolo, then musicas, then repertorio,
// so the declaration order is also the required construction order.
struct Ambiente : AmbienteDeBanco
{
    ScriptedMessageService messages;
    RecordStateProtocol state{messages};
    CriaNosTreeViews protocolo{state, db};
    IconRegistry registro;
    IconesDeArquivo icones{registro};
    ArvoreMusicas musicas{db, protocolo, icones};
    ArvoreRepertorio repertorio{db, protocolo, musicas};
    NavTreeModel tree{TreeId::tvTemas};
    int linhas = 0;  // the link rows the expansion lists

    Ambiente()
        : AmbienteDeBanco({QStringLiteral("Musicas"), QStringLiteral("Temas"), QStringLiteral("PalavrasChave"),
                          QStringLiteral("MusicasXTemas"), QStringLiteral("LeiturasXTemas"),
                          QStringLiteral("TemaXPalavraChave"), QStringLiteral("LeiturasBiblicas")})
    {
        // Covers the whole fill, including the lookups in link(), which run on the same connection
        // and so see the rows not yet committed.
        JetTransaction transaction(db);
        for (int t = 0; t < kTemas; ++t)
            db.Execute(QStringLiteral("INSERT INTO Temas (Tema) VALUES (:t)"), {{QStringLiteral("t"), tema(t)}});
        // Each song in one or two themes, each keyword in one to three, each reading in one.
        for (int m = 1; m <= kMusicas; ++m) {
            db.Execute(QStringLiteral("INSERT INTO Musicas (Codigo, Nome, Tipo, Importada) VALUES (:c, :n, 'C', 'N')"),
                       {{QStringLiteral("c"), m}, {QStringLiteral("n"), QStringLiteral("Música %1").arg(m)}});
            // Odd songs get two themes and even ones a single theme, 7,500 links in all. Song 1
            // goes to themes 7 and 18.
            for (int k = 0; k < 1 + m % 2; ++k)
                link(QStringLiteral("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:v, :t)"), m, (m * 7 + k * 11) % kTemas);
        }
        for (int p = 0; p < kPalavras; ++p) {
            const QString palavra = QStringLiteral("palavra %1").arg(p);
            db.Execute(QStringLiteral("INSERT INTO PalavrasChave (PalavraChave) VALUES (:p)"), {{QStringLiteral("p"), palavra}});
            // One, two or three themes in turn: keyword 2 goes to themes 26, 43 and 60.
            for (int k = 0; k < 1 + p % 3; ++k)
                link(QStringLiteral("INSERT INTO TemaXPalavraChave (PalavraChave, Tema) VALUES (:v, :t)"), palavra,
                     (p * 13 + k * 17) % kTemas);
        }
        for (int l = 1; l <= kLeituras; ++l) {
            db.Execute(QStringLiteral("INSERT INTO LeiturasBiblicas (Codigo, Numero, Nome, CodHinario, Importada) "
                                      "VALUES (:c, :n, :t, 1, 'N')"),
                       {{QStringLiteral("c"), l}, {QStringLiteral("n"), QStringLiteral("%1").arg(l, 6, 10, QLatin1Char('0'))},
                        {QStringLiteral("t"), QStringLiteral("Leitura %1").arg(l)}});
            // l * 3 reaches only theme numbers divisible by three, so 100 themes have six readings
            // each and the other 200 have none. That gives both benchmarks empty groups to pass
            // over.
            link(QStringLiteral("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:v, :t)"), l, (l * 3) % kTemas);
        }
        // Committed ahead of AbreBare, as another connection sees only committed rows.
        transaction.Commit();
        repertorio.Registra(protocolo.Registry());
        protocolo.Instala(tree);
        // Just the root is placed by hand; themes, groups and their rows appear when nodes are
        // expanded.
        tree.Add(nullptr, {QStringLiteral("Temas"), std::make_unique<TBasicNode>(NodeKind::ntTemas, QStringLiteral("Temas"), -9999),
                           27, 27, true});
        AbreBare();
    }

    void link(const QString &sql, const QVariant &valor, int t)
    {
        // A pair drawn twice is linked once, as the program allows.
        const QString tabela = sql.section(QLatin1Char(' '), 2, 2);
        // Table and column are cut out of the statement's text: "INSERT INTO MusicasXTemas
        // (CodMusica, Tema)" gives MusicasXTemas and CodMusica. A statement passed in must keep
        // this spacing and name the value column first.
        const QString coluna = sql.section(QLatin1Char('('), 1, 1).section(QLatin1Char(','), 0, 0);
        if (db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :v AND Tema = :t").arg(tabela, coluna),
                      {{QStringLiteral("v"), valor}, {QStringLiteral("t"), tema(t)}})
                .toInt()
            > 0)
            return;
        db.Execute(sql, {{QStringLiteral("v"), valor}, {QStringLiteral("t"), tema(t)}});
        // Counted only after a real insert, so the total equals the rows in the link tables, which
        // both benchmarks compare with what they listed.
        ++linhas;
    }
};

Ambiente &ambiente()
{
    // Constructed on the first call, which main makes before the timing; both benchmarks then
    // share the one database and tree.
    static Ambiente a;
    return a;
}

// A statement of the builders, translated as the layer does, prepared once.
struct Bare
{
    // The statements used here have one parameter at most, so the theme is always bound at index
    // 1, whatever its name in the text.
    Bare(sqlite3 *db, const QString &jetSql)
    {
        const QByteArray sql = JetTranslator::translate(jetSql).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    }
    ~Bare() { sqlite3_finalize(stmt); }

    // Steps it for one theme (none bound when empty), reading every column; the rows.
    int run(const QByteArray &tema, qint64 &seen, QVector<QByteArray> *primeiros = nullptr)
    {
        int linhas = 0;
        sqlite3_reset(stmt);
        // The list of themes takes no parameter, and an empty name skips the bind. SQLITE_STATIC
        // means SQLite keeps the pointer without copying, so the caller's array must stay alive
        // and unchanged while the statement is stepped.
        if (!tema.isEmpty())
            sqlite3_bind_text(stmt, 1, tema.constData(), int(tema.size()), SQLITE_STATIC);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++linhas;
            // Copied at once, since the column text is no longer valid after the next step.
            if (primeiros)
                primeiros->append(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
            seen += ReadBareRow(stmt);
        }
        return linhas;
    }

    // Steps only once, as a count has a single row, and leaves the statement on it; the reset at
    // the start of the next call clears that.
    int conta(const QByteArray &tema, qint64 &seen)
    {
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, tema.constData(), int(tema.size()), SQLITE_STATIC);
        const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
        seen += n;
        return n;
    }

    sqlite3_stmt *stmt = nullptr;
};

// The themes; for each theme the three counts, and the list of each group that has rows.
void BM_BareThemesQueries(benchmark::State &state)
{
    Ambiente &a = ambiente();
    Bare temas(a.bare, kTemasSql);
    // Each element is built in place from its braces. Bare finalizes its statement when destroyed,
    // so a copy would finalize the same one twice.
    Bare contas[] = {{a.bare, kContas[0]}, {a.bare, kContas[1]}, {a.bare, kContas[2]}};
    Bare listas[] = {{a.bare, kListas[0]}, {a.bare, kListas[1]}, {a.bare, kListas[2]}};
    for (auto _ : state) {
        qint64 seen = 0;
        int linhas = 0;
        QVector<QByteArray> nomes;
        // The names are collected in full before the loop and outlive it, as the binds that point
        // into them require.
        temas.run({}, seen, &nomes);
        for (const QByteArray &t : nomes)
            for (int g = 0; g < 3; ++g)
                if (contas[g].conta(t, seen) > 0)
                    linhas += listas[g].run(t, seen);
        benchmark::DoNotOptimize(seen);
        if (nomes.size() != kTemas || linhas != a.linhas)
            state.SkipWithError("wrong number of themes or links");
    }
}

void BM_ThemesTreeExpansion(benchmark::State &state)
{
    Ambiente &a = ambiente();
    NavTreeNode *raiz = a.tree.FirstNode();
    for (auto _ : state) {
        // Without this the second iteration would find the nodes of the first already in place.
        // The cost of deleting them is included in the time.
        a.tree.DeleteChildren(raiz);
        a.protocolo.Expanding(a.tree, raiz);
        int linhas = 0;
        for (int t = 0; t < raiz->Count(); ++t) {
            NavTreeNode *tema = raiz->Item(t);
            a.protocolo.Expanding(a.tree, tema);
            for (int g = 0; g < tema->Count(); ++g) {
                NavTreeNode *grupo = tema->Item(g);
                // Groups that report no children are left closed, the counterpart of the zero
                // count in the bare run.
                if (!grupo->HasChildren())
                    continue;
                a.protocolo.Expanding(a.tree, grupo);
                linhas += grupo->Count();
            }
        }
        // Comparing with the number of links inserted ensures that a tree that lists too little
        // does not pass as a fast one.
        if (raiz->Count() != kTemas || linhas != a.linhas)
            state.SkipWithError("wrong number of themes or links");
    }
}

BENCHMARK(BM_BareThemesQueries)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_ThemesTreeExpansion)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

// The benchmark names given as strings must match the two functions registered above.
int main(int argc, char **argv)
{
    // 5,000 songs, 300 themes and 2,000 keywords, built before anything is timed.
    return BenchRatio::Run(argc, argv, [] { ambiente(); },
                           {{"themes tree of 5,000 songs, 300 themes and 2,000 keywords, every theme and group "
                             "expanded", "BM_ThemesTreeExpansion", "BM_BareThemesQueries",
                             "the builders' statements translated, prepared once and stepped with sqlite3_* on a "
                             "plain handle, every column read", 2.0, "ms"}});
}
