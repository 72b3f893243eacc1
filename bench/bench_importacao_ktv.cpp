// The partner hymnal's import of an edition of 1,000 hymns (hymns, their
// themes and theme links; the edition's tables parsed from mdb-export's
// text, each hymn looked up before it is written, one savepoint a hymn, one
// transaction a step, the archives copied and the database taken out of its
// archive) against bare inserts of the same rows: prepared sqlite3_*
// statements on a plain handle (with the layer's collation and functions),
// one transaction, the values given already parsed.

#include "BenchRatio.h"
#include "ReferenceTables.h"
#include "support/EdicaoKTVDeTeste.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/ImportacaoKTV.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kHinos = 1000;
constexpr int kTemas = 40;
const QStringList kTabelas = {"Musicas", "Hinarios", "Temas", "MusicasXTemas", "TemaXPalavraChave", "ArquivosMusicais",
                              "MusicasXArquivos", "LeiturasBiblicas", "LeiturasXTemas", "Autores", "ComparaKTVXCC",
                              "ComparaCongXFAC", "Participantes", "ValoresChave"};
const char *const kColunas[] = {"Nome", "NomeMelodia", "Tipo", "NumHino", "AlturaOriginal", "MaiorMenor",
                                "TonalModal", "Historico", "PrimeiraLinha", "Obs", "NumEstrofes"};

struct Hino
{
    QString valores[11];
    QString tema;
};

// The edition held in memory, as mdb-export would print its tables.
class FonteNaMemoria : public FonteKTV
{
public:
    explicit FonteNaMemoria(const QMap<QString, QByteArray> &textos) : m_textos(textos) {}
    TabelaKTV Tabela(const QString &nome) override
    {
        TabelaKTV tabela;
        QString erro;
        tabela.Le(m_textos.value(nome), erro);
        return tabela;
    }

private:
    const QMap<QString, QByteArray> &m_textos;
};

QByteArray entreAspas(const QString &texto)
{
    return '"' + QString(texto).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8() + '"';
}

struct Ambiente
{
    QTemporaryDir pasta;
    JetConnection db;
    std::unique_ptr<SharedSettings> flags;
    sqlite3 *bare = nullptr;
    QString origem, importacao;
    QMap<QString, QByteArray> textos;
    QList<Hino> hinos;
    QStringList temas;

    Ambiente()
    {
        const QString bd = pasta.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(bd);
        db.Open(bd);
        ReferenceTables::Create(db, kTabelas);
        db.Execute(QStringLiteral("INSERT INTO Hinarios (Nome) VALUES ('Kantoval')"));
        const QString ini = pasta.filePath(QStringLiteral("QuorvelleRemoto.ini"));
        QFile(ini).open(QIODevice::WriteOnly);
        flags = std::make_unique<SharedSettings>(ini, ProgramFolder(pasta.path()));
        importacao = pasta.filePath(QStringLiteral("Arquivos/Importacao/"));
        origem = pasta.filePath(QStringLiteral("cd/KTVDigital/"));
        QDir().mkpath(origem);
        EdicaoKTVDeTeste::EscreveZip(origem + QStringLiteral("Dat.zip"), {{QStringLiteral("KTV.mdb"), "banco"}});
        geraEdicao();
        sqlite3_open_v2(QFile::encodeName(bd).constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
        JetFunctions::registerAll(bare);
    }
    ~Ambiente() { sqlite3_close(bare); }

    void geraEdicao()
    {
        static const char *const notas[] = {"Dó", "Ré", "Mi b", "Fá #", "Sol", "Lá", "Si b"};
        QByteArray musicas = "Codigo,";
        for (const char *c : kColunas)
            musicas += QByteArray(c) + ',';
        musicas += "CodHinario\n";
        QByteArray ligacoes = "Tema,NumHino\n";
        QByteArray listaTemas = "Tema\n";
        for (int t = 0; t < kTemas; ++t) {
            temas << QStringLiteral("Tema %1").arg(t);
            listaTemas += entreAspas(temas.last()) + '\n';
        }
        for (int i = 1; i <= kHinos; ++i) {
            Hino h{{QStringLiteral("Hino número %1, \"o cântico\"").arg(i), QStringLiteral("MELODIA %1").arg(i % 97),
                    QStringLiteral("H"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                    QString::fromUtf8(notas[i % 7]), i % 3 ? QStringLiteral("M") : QStringLiteral("m"), QStringLiteral("T"),
                    QStringLiteral("Notas históricas do hino %1, escritas ao longo de algumas linhas.\nSegunda linha.").arg(i),
                    QStringLiteral("Primeira linha do hino %1").arg(i), QStringLiteral("Observação %1").arg(i),
                    QString::number(1 + i % 5)},
                   temas.at(i % kTemas)};
            musicas += QByteArray::number(i);
            for (int c = 0; c < 11; ++c)
                musicas += ',' + (c == 10 ? h.valores[c].toUtf8() : entreAspas(h.valores[c]));
            musicas += ",2\n";
            ligacoes += entreAspas(h.tema) + ',' + entreAspas(h.valores[3]) + '\n';
            hinos << h;
        }
        textos = {{QStringLiteral("Hinarios"), "Codigo,Nome,Prefacio\n2,\"Kantoval\",\"Prefácio\"\n"},
                  {QStringLiteral("Temas"), listaTemas},
                  {QStringLiteral("Musicas"), musicas},
                  {QStringLiteral("NumHinoXTema"), ligacoes},
                  {QStringLiteral("LeiturasBiblicas"), "Codigo,Numero,Nome,CodHinario,Texto,Origem,Descricao\n"},
                  {QStringLiteral("NumLeituraXTema"), "Tema,Numero\n"},
                  {QStringLiteral("Autores"), "IDHinario,Nome,PeriodoVida,Seculo\n"},
                  {QStringLiteral("ComparaKTVXCC"), "NumKTV,TituloKTV,NumCC,TituloCC\n"},
                  {QStringLiteral("ComparaCongXFAC"), "NumKTV,TituloKTV,NumFAC\n"}};
    }

    // Back to before the import, outside the time measured.
    void esvazia()
    {
        for (const char *t : {"Musicas", "MusicasXTemas", "Temas", "Participantes"})
            db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const BoolKey &flag : {SharedKeys::ImportouTemasKTV, SharedKeys::ImportouInfoMusicasKTV,
                                    SharedKeys::ImportouLeiturasKTV, SharedKeys::ImportouAutoresKTV,
                                    SharedKeys::ImportouComparativoKTVXCC, SharedKeys::ImportouComparativoCongXFac})
            flags->Write(flag, false);
        // The files step is not part of what is compared.
        flags->Write(SharedKeys::ImportouArquivosMusicaisKTV, true);
        QDir(importacao).removeRecursively();
    }

    void confere(benchmark::State &state)
    {
        if (db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas")).toInt() != kHinos
            || db.Scalar(QStringLiteral("SELECT Count(*) FROM MusicasXTemas")).toInt() != kHinos)
            state.SkipWithError("the rows written are not the edition's");
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

void OurImport(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        ScriptedMessageService mensagens;
        mensagens.answerDialog(MessageService::mrYes);
        const ContextoImportacaoKTV ctx{a.db, mensagens, *a.flags, a.importacao, {}, {}, {}, {}};
        ImportacaoKTV importacao(ctx, [&a](const QString &) { return std::make_unique<FonteNaMemoria>(a.textos); }, {});
        OpcoesImportacaoKTV opcoes;
        importacao.Confirma();
        state.ResumeTiming();
        importacao.Importa(a.origem, opcoes);
        state.PauseTiming();
        a.confere(state);
        state.ResumeTiming();
    }
}

void BareInserts(benchmark::State &state)
{
    Ambiente &a = ambiente();
    QByteArray sql = "INSERT INTO Musicas (";
    for (const char *c : kColunas)
        sql += QByteArray(c) + ", ";
    sql += "CodHinario, Importada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'S')";
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia();
        state.ResumeTiming();
        sqlite3_stmt *hino = nullptr, *tema = nullptr, *ligacao = nullptr;
        sqlite3_prepare_v2(a.bare, sql.constData(), -1, &hino, nullptr);
        sqlite3_prepare_v2(a.bare, "INSERT INTO Temas (Tema) VALUES (?)", -1, &tema, nullptr);
        sqlite3_prepare_v2(a.bare, "INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (?, ?)", -1, &ligacao, nullptr);
        sqlite3_exec(a.bare, "BEGIN", nullptr, nullptr, nullptr);
        for (const QString &t : std::as_const(a.temas)) {
            const QByteArray texto = t.toUtf8();
            sqlite3_bind_text(tema, 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
            sqlite3_step(tema);
            sqlite3_reset(tema);
        }
        for (const Hino &h : std::as_const(a.hinos)) {
            for (int c = 0; c < 11; ++c) {
                const QByteArray texto = h.valores[c].toUtf8();
                sqlite3_bind_text(hino, c + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
            }
            sqlite3_bind_int(hino, 12, 1);
            sqlite3_step(hino);
            sqlite3_reset(hino);
            const QByteArray texto = h.tema.toUtf8();
            sqlite3_bind_int64(ligacao, 1, sqlite3_last_insert_rowid(a.bare));
            sqlite3_bind_text(ligacao, 2, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
            sqlite3_step(ligacao);
            sqlite3_reset(ligacao);
        }
        sqlite3_exec(a.bare, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(hino);
        sqlite3_finalize(tema);
        sqlite3_finalize(ligacao);
        state.PauseTiming();
        a.confere(state);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OurImport)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BareInserts)->Apply(BenchRatio::OnceInMilliseconds);

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] {},
                           {{"Import of an edition of 1,000 hymns (hymns, themes, theme links)", "OurImport",
                             "BareInserts",
                             "prepared sqlite3_* inserts of the same rows on a plain handle, one transaction", 2.0,
                             "ms"}});
}
