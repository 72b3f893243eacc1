#include "support/EdicaoKTVDeTeste.h"
#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/AcaoKTVDigital.h"
#include "music/DesinstalacaoKTV.h"
#include "music/EdicaoZip.h"
#include "music/ExtratorZip.h"
#include "music/ImportacaoKTV.h"
#include "music/LeitorMdbTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QStringList &kTabelas = EdicaoKTVDeTeste::Tabelas();

const std::initializer_list<BoolKey> kFlags = {
    SharedKeys::ImportouTemasKTV,          SharedKeys::ImportouInfoMusicasKTV,   SharedKeys::ImportouArquivosMusicaisKTV,
    SharedKeys::ImportouLeiturasKTV,       SharedKeys::ImportouAutoresKTV,       SharedKeys::ImportouComparativoKTVXCC,
    SharedKeys::ImportouComparativoCongXFac};

QStringList coluna(JetConnection &db, const QString &sql)
{
    QStringList valores;
    const JetRecordset rs = db.Query(sql);
    for (int i = 0; i < rs.RecordCount(); ++i)
        valores << rs.text(i, 0);
    return valores;
}

int conta(JetConnection &db, const QString &tabela)
{
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

// Every table the import writes, counted: a run that doubles or loses rows changes the figures.
QMap<QString, int> contagens(JetConnection &db)
{
    QMap<QString, int> figuras;
    for (const QString &t : kTabelas)
        figuras.insert(t, conta(db, t));
    return figuras;
}

// A stand-in for mdb-export: prints a canned text, or fails.
QString programa(const QString &pasta, const QString &nome, const QByteArray &corpo)
{
    const QString caminho = QDir(pasta).filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + corpo);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return caminho;
}

} // namespace

class TestImportacaoKTV : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<JetConnection> m_db;
    std::unique_ptr<SharedSettings> m_flags;
    ScriptedMessageService m_mensagens;
    QStringList m_log;
    QString m_origem;
    QString m_importacao;
    int m_kantoval = 0;

    ContextoImportacaoKTV contexto()
    {
        return {*m_db, m_mensagens, *m_flags, m_importacao, [this](const QString &l) { m_log << l; }, {}, {}, {}};
    }

    // An import answered Yes at its first question and No to every other.
    bool importa(const QString &falhaEm = {}, const QMap<QString, QByteArray> &substitutas = {})
    {
        m_mensagens.answerDialog(MessageService::mrYes);
        const ContextoImportacaoKTV ctx = contexto();
        ImportacaoKTV importacao(ctx, [&](const QString &) {
            return std::make_unique<EdicaoKTVDeTeste::Fonte>(EdicaoKTVDeTeste::PastaTabelas(), falhaEm, substitutas);
        }, {QStringLiteral("/partituras"), QStringLiteral("/letras"), QStringLiteral("/midi"), QStringLiteral("/cifras")});
        OpcoesImportacaoKTV opcoes;
        if (!importacao.Confirma())
            return false;
        importacao.Importa(m_origem, opcoes);
        return true;
    }

    bool desinstala()
    {
        m_mensagens.answerDialog(MessageService::mrYes);
        const ContextoImportacaoKTV ctx = contexto();
        return DesinstalacaoKTV(ctx).Desinstala();
    }

private slots:
    void init();
    void cleanup();
    void leTabela_data();
    void leTabela();
    void leitorMdbTools();
    void importaEdicao();
    void segundaExecucaoNadaDobra();
    void interrompidaRetoma_data();
    void interrompidaRetoma();
    void arquivosRuins_data();
    void arquivosRuins();
    void atualizacaoSubstituiEntradas();
    void desinstalaSoOQueVeioDaImportacao();
    void desinstalacaoQueFalhaNadaExclui();
    void menuKTVDigital_data();
    void menuKTVDigital();
};

void TestImportacaoKTV::init()
{
    m_pasta = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<JetConnection>();
    const QString bd = m_pasta->filePath(QStringLiteral("bd/Quorvelle.mdb"));
    QDir().mkpath(m_pasta->filePath(QStringLiteral("bd")));
    JetConnection::CreateDatabase(bd);
    m_db->Open(bd);
    ReferenceTables::Create(*m_db, kTabelas);
    const QString ini = m_pasta->filePath(QStringLiteral("QuorvelleRemoto.ini"));
    QFile(ini).open(QIODevice::WriteOnly);
    m_flags = std::make_unique<SharedSettings>(ini, ProgramFolder(m_pasta->path()));
    m_importacao = m_pasta->filePath(QStringLiteral("bd/Arquivos/Importacao/"));
    m_origem = EdicaoKTVDeTeste::EscreveArquivos(m_pasta->filePath(QStringLiteral("cd")));
    m_log.clear();
    m_mensagens.clear();
    // The church's own: the partner hymnal typed in capitals, another hymnal with a song,
    // and a theme the edition spells otherwise, with a song and a keyword on it.
    m_db->Execute("INSERT INTO Hinarios (Nome, Importado) VALUES ('KANTOVAL', 'N'), ('Cantor Cristão', 'N')");
    m_kantoval = ImportacaoKTV::LocalizaHinario(*m_db);
    m_db->Execute("INSERT INTO Musicas (Nome, CodHinario, NumHino, Importada) "
                  "SELECT 'Grandioso és tu', Codigo, '000052', 'N' FROM Hinarios WHERE Nome = 'Cantor Cristão'");
    m_db->Execute("INSERT INTO Temas (Tema) VALUES ('louvor')");
    m_db->Execute("INSERT INTO MusicasXTemas (CodMusica, Tema) SELECT Codigo, 'louvor' FROM Musicas");
    m_db->Execute("INSERT INTO TemaXPalavraChave (Tema, PalavraChave) VALUES ('louvor', 'alegria')");
    m_db->Execute("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Participantes', 50)");
}

void TestImportacaoKTV::cleanup()
{
    m_flags.reset();
    m_db.reset();
    m_pasta.reset();
}

void TestImportacaoKTV::leTabela_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QStringList>("colunas");
    QTest::addColumn<QVariantList>("primeira");  // the first row; an invalid QVariant for a null

    QTest::newRow("aspas dobradas, vírgula e quebra de linha no texto")
        << QByteArray("Nome,Obs\n\"Santo, santo\",\"o \"\"amém\"\"\nfinal\"\n")
        << true << QStringList{"Nome", "Obs"} << QVariantList{"Santo, santo", "o \"amém\"\nfinal"};
    QTest::newRow("nulo sem aspas, texto vazio entre aspas")
        << QByteArray("NumKTV,TituloKTV,Obs\n,\"\",12\n") << true << QStringList{"NumKTV", "TituloKTV", "Obs"}
        << QVariantList{QVariant(), "", "12"};
    QTest::newRow("linhas terminadas em CR LF, cabeçalho entre aspas")
        << QByteArray("\"Tema\",\"NumHino\"\r\n\"Natal\",\"000212\"\r\n") << true << QStringList{"Tema", "NumHino"}
        << QVariantList{"Natal", "000212"};
    QTest::newRow("texto que não termina") << QByteArray("Nome\n\"Santo\n") << false << QStringList() << QVariantList();
    QTest::newRow("linha com campos a mais") << QByteArray("Nome\n\"Santo\",1\n") << false << QStringList() << QVariantList();
    QTest::newRow("vazio") << QByteArray() << false << QStringList() << QVariantList();
}

void TestImportacaoKTV::leTabela()
{
    QFETCH(QByteArray, texto);
    QFETCH(bool, valida);
    QFETCH(QStringList, colunas);
    QFETCH(QVariantList, primeira);
    TabelaKTV tabela;
    QString erro;
    QCOMPARE(tabela.Le(texto, erro), valida);
    if (!valida) {
        QVERIFY(!erro.isEmpty());
        return;
    }
    QCOMPARE(tabela.Colunas(), colunas);
    QCOMPARE(tabela.Linhas(), 1);
    for (int c = 0; c < colunas.size(); ++c) {
        const QVariant valor = tabela.Valor(0, colunas.at(c).toLower());
        QCOMPARE(valor.isNull(), !primeira.at(c).isValid());
        if (primeira.at(c).isValid())
            QCOMPARE(valor.toString(), primeira.at(c).toString());
    }
}

// The reader runs mdb-export on the file and parses what it prints; each failure has its Portuguese reason.
void TestImportacaoKTV::leitorMdbTools()
{
    const QString mdb = m_pasta->filePath(QStringLiteral("KTV.mdb"));
    QFile(mdb).open(QIODevice::WriteOnly);
    QFile canned(EdicaoKTVDeTeste::PastaTabelas() + QStringLiteral("/Musicas.csv"));
    QVERIFY(canned.open(QIODevice::ReadOnly));
    QFile::copy(canned.fileName(), m_pasta->filePath(QStringLiteral("Musicas.csv")));
    // The stand-in checks the options the reader passes and prints the table's text.
    const QString imprime = programa(m_pasta->path(), QStringLiteral("mdb-export"),
        QStringLiteral("[ \"$1 $3 $5 $6\" = '-D -T -b strip' ] || exit 3\n[ \"$7\" = '%1' ] || exit 4\ncat \"%2/$8.csv\"\n")
            .arg(mdb, m_pasta->path()).toUtf8());
    const TabelaKTV musicas = LeitorMdbTools(mdb, imprime).Tabela(QStringLiteral("Musicas"));
    QCOMPARE(musicas.Linhas(), 4);
    QCOMPARE(musicas.Texto(0, QStringLiteral("Obs")), QStringLiteral("Cantar de pé; o \"amém\" final\né cantado uma vez"));
    QCOMPARE(musicas.Texto(2, QStringLiteral("AlturaOriginal")), QStringLiteral("Fá #"));

    const auto falha = [&](const QString &arquivo, const QString &prog) {
        try {
            LeitorMdbTools(arquivo, prog).Tabela(QStringLiteral("Musicas"));
        } catch (const ErroFonteKTV &e) {
            return e.Mensagem();
        }
        return QString();
    };
    QCOMPARE(falha(m_pasta->filePath(QStringLiteral("falta.mdb")), imprime),
             QStringLiteral("Arquivo \"%1\" inexistente!").arg(m_pasta->filePath(QStringLiteral("falta.mdb"))));
    QVERIFY(falha(mdb, programa(m_pasta->path(), QStringLiteral("falha"), "echo Couldnt open database >&2; exit 1\n"))
                .startsWith(QStringLiteral("Não foi possível ler a tabela \"Musicas\"")));
    QVERIFY(falha(mdb, programa(m_pasta->path(), QStringLiteral("cortada"), "printf 'Nome\\n\"Santo\\n'\n")).contains(QStringLiteral("não pôde ser lida")));
    QVERIFY(falha(mdb, m_pasta->filePath(QStringLiteral("nenhum/mdb-export"))).contains(QStringLiteral("mdbtools")));
}

void TestImportacaoKTV::importaEdicao()
{
    QVERIFY(importa());
    JetConnection &db = *m_db;
    // The hymnal keeps its code, takes the edition's spelling and front matter and names its publisher.
    QCOMPARE(ImportacaoKTV::LocalizaHinario(db), m_kantoval);
    const JetRecordset hinario = db.Query(QStringLiteral("SELECT Nome, Importado, Prefacio, CodEditora FROM Hinarios WHERE Codigo = %1").arg(m_kantoval));
    QCOMPARE(hinario.text(0, 0), QStringLiteral("Kantoval"));
    QCOMPARE(hinario.text(0, 1), QStringLiteral("S"));
    QCOMPARE(hinario.text(0, 2), QStringLiteral("Prefácio da edição"));
    QCOMPARE(hinario.value(0, 3).toInt(), 51);
    QCOMPARE(coluna(db, "SELECT TipoPessoa FROM Participantes WHERE Codigo = 51"), QStringList{"J"});

    // Three hymns; the fourth's name does not fit and only it is lost, told and logged.
    QCOMPARE(coluna(db, QStringLiteral("SELECT NumHino FROM Musicas WHERE CodHinario = %1 ORDER BY NumHino").arg(m_kantoval)),
             (QStringList{"000001", "000002", "000212"}));
    QCOMPARE(coluna(db, "SELECT Obs FROM Musicas WHERE NumHino = '000001'"),
             QStringList{"Cantar de pé; o \"amém\" final\né cantado uma vez"});
    QCOMPARE(coluna(db, "SELECT Historico FROM Musicas WHERE NumHino = '000212'"), QStringList{"Do século XVIII."});
    QVERIFY(m_log.filter(QStringLiteral("Erro no hino 000300")).size() == 1);
    QVERIFY(m_mensagens.texts().contains(ContextoImportacaoKTV::kAlgunsErros));

    // The theme spelt otherwise is renamed, its links follow; the others are new.
    QCOMPARE(coluna(db, "SELECT Tema FROM Temas ORDER BY Tema"), (QStringList{"Adoração", "Louvor", "Natal"}));
    QCOMPARE(coluna(db, "SELECT Tema FROM TemaXPalavraChave"), QStringList{"Louvor"});
    QCOMPARE(coluna(db, "SELECT m.NumHino & ':' & t.Tema FROM MusicasXTemas t INNER JOIN Musicas m ON m.Codigo = t.CodMusica "
                        "ORDER BY m.NumHino"),
             (QStringList{"000001:Adoração", "000002:Louvor", "000052:Louvor", "000212:Natal"}));

    // One record per file the archives hold for a hymn that exists, with its kind, key and path.
    QCOMPARE(coluna(db, "SELECT a.CaminhoArquivo & '|' & a.TipoArquivo & '|' & a.CodTipoArqImp & '|' & Nz(a.Tom, '') & '|' & "
                        "a.Permissoes & '|' & m.NumHino FROM ArquivosMusicais a INNER JOIN MusicasXArquivos x ON "
                        "x.CodArquivo = a.Codigo INNER JOIN Musicas m ON m.Codigo = x.CodMusica ORDER BY a.CaminhoArquivo"),
             (QStringList{"/letras/KTVLetra001.rtf|L|7||CEV|000001", "/letras/KTVLetra212.ppt|L|6||CEV|000212",
                          "/midi/KTV 001.mid|M|2|D|EY|000001", "/midi/KTV 002.mid|M|2|Cm|EY|000002",
                          "/midi/KTVFAC 212.mid|M|4|F#|EY|000212", "/partituras/KTVCIF 212.pdf|P|1|F#|EV|000212",
                          "/partituras/KTVCon 001.pdf|P|3|D|EV|000001", "/partituras/KTVCon 212.pdf|P|3|F#|EV|000212",
                          "/partituras/KTVFAC 002.pdf|P|5|Cm|EV|000002"}));
    QCOMPARE(coluna(db, QStringLiteral("SELECT DISTINCT Importado & CodHinarioImp FROM ArquivosMusicais")),
             QStringList{QStringLiteral("S%1").arg(m_kantoval)});
    QCOMPARE(m_mensagens.texts().filter(QStringLiteral("Hino 300 não encontrado")).size(), 1);

    // Readings with their theme, authors trimmed, both concordances.
    QCOMPARE(coluna(db, "SELECT l.Numero & ':' & Nz(t.Tema, '-') FROM LeiturasBiblicas l LEFT JOIN LeiturasXTemas t ON "
                        "t.CodLeitura = l.Codigo ORDER BY l.Numero"),
             (QStringList{"000003:Adoração", "000004:-"}));
    QCOMPARE(coluna(db, "SELECT Nome & '|' & Nz(Seculo, '') FROM Autores ORDER BY Nome"),
             (QStringList{"Martinho Lutero|", "Reginald Heber|Séc. XIX"}));
    QCOMPARE(conta(db, "ComparaKTVXCC"), 2);
    QCOMPARE(coluna(db, "SELECT NumFAC FROM ComparaCongXFAC"), QStringList{"40"});

    for (const BoolKey &flag : kFlags)
        QVERIFY2(m_flags->Read(flag), flag.key);
    // The archives stay; the edition's database taken out of its archive does not.
    for (const QString &arquivo : ImportacaoKTV::Arquivos()) {
        if (arquivo != QLatin1String("LCFRTF.zip"))
            QVERIFY2(QFile::exists(m_importacao + arquivo), qPrintable(arquivo));
    }
    QVERIFY(!QFile::exists(m_importacao + QStringLiteral("KTV.mdb")));
    // The optional chord-chart archive is not missed.
    QVERIFY(m_mensagens.texts().filter(QStringLiteral("LCFRTF")).isEmpty());
    QCOMPARE(m_mensagens.lastText(), QStringLiteral("Importação concluída!"));
}

// A second run with every step done: hymns replaced when asked, nothing doubled.
void TestImportacaoKTV::segundaExecucaoNadaDobra()
{
    QVERIFY(importa());
    m_db->Execute("UPDATE Musicas SET PrimeiraLinha = 'mudada' WHERE NumHino = '000001'");
    const QMap<QString, int> antes = contagens(*m_db);
    m_mensagens.clear();
    m_mensagens.answerDialog(MessageService::mrYes);  // the first question
    for (int i = 0; i < 7; ++i)
        m_mensagens.answerDialog(MessageService::mrNo);  // keep each archive already copied
    m_mensagens.answerDialog(MessageService::mrYes);  // replace the hymns' information
    const ContextoImportacaoKTV ctx = contexto();
    ImportacaoKTV importacao(ctx, [](const QString &) {
        return std::make_unique<EdicaoKTVDeTeste::Fonte>(EdicaoKTVDeTeste::PastaTabelas());
    }, {});
    OpcoesImportacaoKTV opcoes;
    QVERIFY(importacao.Confirma());
    importacao.Importa(m_origem, opcoes);
    QVERIFY(!m_mensagens.pendingAnswers());
    QCOMPARE(contagens(*m_db), antes);
    QCOMPARE(coluna(*m_db, "SELECT PrimeiraLinha FROM Musicas WHERE NumHino = '000001'"),
             QStringList{"Santo, santo, santo, Deus onipotente"});
    QVERIFY(!opcoes.infoHinos);
}

void TestImportacaoKTV::interrompidaRetoma_data()
{
    QTest::addColumn<QString>("falhaEm");
    QTest::addColumn<QString>("tabelaSubstituida");
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QStringList>("flagsFeitas");

    // The database becomes unreadable between two steps: what was committed keeps its flags.
    QTest::newRow("parada depois dos hinos") << "NumHinoXTema" << QString() << QByteArray()
                                             << QStringList{"ImportouTemasKTV", "ImportouInfoMusicasKTV"};
    // A row that fails in an all-or-nothing step: the step leaves nothing and no flag.
    QTest::newRow("autor que não cabe")
        << QString() << "Autores"
        << QByteArray("IDHinario,Nome,PeriodoVida,Seculo\n1,\"Martinho Lutero\",\"1483-1546\",\n"
                      "3,\"Um autor\",\"um período de vida longo demais\",\n")
        << QStringList{"ImportouTemasKTV", "ImportouInfoMusicasKTV", "ImportouArquivosMusicaisKTV", "ImportouLeiturasKTV",
                       "ImportouComparativoKTVXCC", "ImportouComparativoCongXFac"};
}

void TestImportacaoKTV::interrompidaRetoma()
{
    QFETCH(QString, falhaEm);
    QFETCH(QString, tabelaSubstituida);
    QFETCH(QByteArray, texto);
    QFETCH(QStringList, flagsFeitas);
    QMap<QString, QByteArray> substitutas;
    if (!tabelaSubstituida.isEmpty())
        substitutas.insert(tabelaSubstituida, texto);
    QVERIFY(importa(falhaEm, substitutas));
    QStringList feitas;
    for (const BoolKey &flag : kFlags) {
        if (m_flags->Read(flag))
            feitas << QString::fromLatin1(flag.key);
    }
    QCOMPARE(feitas, flagsFeitas);
    if (!tabelaSubstituida.isEmpty())
        QCOMPARE(conta(*m_db, "Autores"), 0);
    else
        QVERIFY(m_mensagens.texts().contains(QStringLiteral(
            "A importação do KTV Digital foi interrompida: Não foi possível ler a tabela \"NumHinoXTema\" do banco de "
            "dados do KTV Digital. O que já foi importado continua gravado; importe de novo para continuar.")));

    // Run again on the sound edition: it ends as one import from the start would.
    QVERIFY(importa());
    const QMap<QString, int> retomada = contagens(*m_db);
    for (const BoolKey &flag : kFlags)
        QVERIFY2(m_flags->Read(flag), flag.key);
    QCOMPARE(retomada.value("Musicas"), 4);
    QCOMPARE(retomada.value("MusicasXTemas"), 4);
    QCOMPARE(retomada.value("ArquivosMusicais"), 9);
    QCOMPARE(retomada.value("MusicasXArquivos"), 9);
    QCOMPARE(retomada.value("LeiturasBiblicas"), 2);
    QCOMPARE(retomada.value("Autores"), 2);
    QCOMPARE(retomada.value("ComparaKTVXCC"), 2);
    QCOMPARE(retomada.value("Temas"), 3);
}

void TestImportacaoKTV::arquivosRuins_data()
{
    QTest::addColumn<QString>("dat");  // what the edition's Dat.zip holds: "" none, else its bytes
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("sem Dat.zip") << QString() << QStringLiteral("inexistente!");
    QTest::newRow("Dat.zip que não é um arquivo ZIP") << QStringLiteral("isto não é um zip")
                                                      << QStringLiteral("Não foi possível extrair o arquivo \"KTV.mdb\"!");
}

// A damaged or missing database archive is told; nothing of the church's data is touched.
void TestImportacaoKTV::arquivosRuins()
{
    QFETCH(QString, dat);
    QFETCH(QString, mensagem);
    QFile::remove(m_origem + QStringLiteral("Dat.zip"));
    if (!dat.isEmpty()) {
        QFile f(m_origem + QStringLiteral("Dat.zip"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dat.toUtf8());
    }
    const QMap<QString, int> antes = contagens(*m_db);
    QVERIFY(importa());
    QVERIFY2(!m_mensagens.texts().filter(mensagem).isEmpty(), qPrintable(m_mensagens.texts().join('\n')));
    QCOMPARE(contagens(*m_db), antes);
    for (const BoolKey &flag : kFlags)
        QVERIFY(!m_flags->Read(flag));
    QCOMPARE(coluna(*m_db, "SELECT Nome FROM Hinarios ORDER BY Nome"), (QStringList{"Cantor Cristão", "KANTOVAL"}));
}

// The edition's correction archive replaces its four entries in their archives; deleting an entry keeps the others.
void TestImportacaoKTV::atualizacaoSubstituiEntradas()
{
    QDir().mkpath(m_importacao);
    EdicaoKTVDeTeste::EscreveZip(m_importacao + QStringLiteral("KTVUpdate1.zip"),
                                 {{QStringLiteral("KTVCon 212.pdf"), "corrigido"}, {QStringLiteral("KTVCIF 212.pdf"), "cifra corrigida"},
                                  {QStringLiteral("KTVLetra212.rtf"), "letra corrigida"}, {QStringLiteral("KTVLetra212.ppt"), "ppt corrigido"}});
    QVERIFY(importa());
    QTemporaryDir saida;
    const auto le = [&](const QString &nome, const QString &zip) {
        ExtratorZip extrator;
        QFile f(extrator.ExtraiUmArquivo(nome, m_importacao + zip, saida.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    };
    QCOMPARE(le(QStringLiteral("KTVCon 212.pdf"), QStringLiteral("CONPDF.zip")), QByteArray("corrigido"));
    QCOMPARE(le(QStringLiteral("KTVLetra212.rtf"), QStringLiteral("LETRTF.zip")), QByteArray("letra corrigida"));
    QCOMPARE(le(QStringLiteral("KTVCon 001.pdf"), QStringLiteral("CONPDF.zip")), QByteArray("KTVCon 001.pdf da edição"));
    QCOMPARE(EdicaoZip::NomesDasEntradas(m_importacao + QStringLiteral("CONPDF.zip")).size(), 3);
    QVERIFY(!QFile::exists(m_importacao + QStringLiteral("KTVCon 212.pdf")));

    QVERIFY(EdicaoZip::ExcluiUmArquivoDoZip(QStringLiteral("/partituras/KTVCon 212.pdf"), m_importacao + QStringLiteral("CONPDF.zip")));
    QCOMPARE(EdicaoZip::NomesDasEntradas(m_importacao + QStringLiteral("CONPDF.zip")),
             (QSet<QString>{"ktvcon 001.pdf", "ktvcon 300.pdf"}));
    QVERIFY(!EdicaoZip::ExcluiUmArquivoDoZip(QStringLiteral("KTVCon 001.pdf"), m_importacao + QStringLiteral("falta.zip")));
}

void TestImportacaoKTV::desinstalaSoOQueVeioDaImportacao()
{
    QVERIFY(importa());
    JetConnection &db = *m_db;
    // An event still plays hymn 2; a user gave hymn 212 a chart of the church's own.
    db.Execute("INSERT INTO Agenda (CodEvento, CodMusica) SELECT 1, Codigo FROM Musicas WHERE NumHino = '000002'");
    db.Execute("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES ('/cifras/nossa.rtf', 'H', 'N')");
    db.Execute("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) SELECT m.Codigo, a.Codigo FROM Musicas m, ArquivosMusicais a "
               "WHERE m.NumHino = '000212' AND a.CaminhoArquivo = '/cifras/nossa.rtf'");
    m_log.clear();
    QVERIFY(desinstala());
    QCOMPARE(coluna(db, "SELECT NumHino FROM Musicas ORDER BY NumHino"), (QStringList{"000002", "000052", "000212"}));
    QCOMPARE(coluna(db, "SELECT CaminhoArquivo FROM ArquivosMusicais"), QStringList{"/cifras/nossa.rtf"});
    QCOMPARE(conta(db, "MusicasXArquivos"), 1);
    QCOMPARE(coluna(db, "SELECT Tema FROM MusicasXTemas"), QStringList{"Louvor"});
    for (const char *t : {"LeiturasBiblicas", "LeiturasXTemas", "Autores", "ComparaKTVXCC", "ComparaCongXFAC"})
        QVERIFY2(conta(db, QString::fromLatin1(t)) == 0, t);
    QCOMPARE(coluna(db, QStringLiteral("SELECT Importado & '|' & Nz(Prefacio, '') & '|' & Nz(CodEditora, '') FROM Hinarios "
                                       "WHERE Codigo = %1").arg(m_kantoval)), QStringList{"N||"});
    // Themes are the church's too: they stay.
    QCOMPARE(conta(db, "Temas"), 3);
    for (const BoolKey &flag : kFlags)
        QVERIFY(!m_flags->Read(flag));
    QVERIFY(!QFile::exists(m_importacao + QStringLiteral("CONPDF.zip")));
    QVERIFY(m_log.contains(QStringLiteral("Excluiu arquivo %1 com sucesso.").arg(m_importacao + QStringLiteral("CONPDF.zip"))));
    QVERIFY(m_log.contains(QStringLiteral("Arquivo %1 inexistente.").arg(m_importacao + QStringLiteral("LCFRTF.zip"))));
    QCOMPARE(m_mensagens.lastText(), QStringLiteral("Desinstalação do KTV Digital concluída!"));

    // And a new import starts again from the beginning.
    QVERIFY(importa());
    QCOMPARE(conta(db, "ArquivosMusicais"), 10);
}

// The removal is one transaction: when one table cannot be cleared, nothing is removed.
void TestImportacaoKTV::desinstalacaoQueFalhaNadaExclui()
{
    QVERIFY(importa());
    // The songs' removal, past the middle of the list, looks at the events' table.
    const auto semAgenda = [this] {
        QMap<QString, int> figuras = contagens(*m_db);
        figuras.remove(QStringLiteral("Agenda"));
        return figuras;
    };
    const QMap<QString, int> antes = semAgenda();
    m_db->Execute("DROP TABLE Agenda");
    m_mensagens.clear();
    QVERIFY(!desinstala());
    QVERIFY(m_mensagens.lastText().startsWith(QStringLiteral("Não foi possível desinstalar o KTV Digital")));
    QVERIFY(m_mensagens.lastText().endsWith(QStringLiteral("Nenhuma informação foi excluída.")));
    m_db->Execute(ReferenceTables::Statements(QStringLiteral("Agenda")).first());
    QCOMPARE(semAgenda(), antes);
    QVERIFY(m_flags->Read(SharedKeys::ImportouInfoMusicasKTV));
    QVERIFY(QFile::exists(m_importacao + QStringLiteral("CONPDF.zip")));
}

void TestImportacaoKTV::menuKTVDigital_data()
{
    QTest::addColumn<bool>("temHinario");
    QTest::addColumn<QStringList>("pastas");   // answers of the folder chooser, "" cancels
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QString>("ultimaMensagem");
    QTest::addColumn<bool>("abre");

    QTest::newRow("sem o hinário") << false << QStringList() << QList<int>()
                                   << "Impossível importar qualquer informação do KTV pois você precisa ter cadastrado um "
                                      "hinário com o nome \"Kantoval\". Cadastre ou altere o nome deste hinário de forma que "
                                      "fique escrito exatamente como descrito acima e tente novamente."
                                   << false;
    QTest::newRow("escolha cancelada") << true << QStringList{""} << QList<int>()
                                       << "Importação cancelada. Para reiniciá-la clique novamente no menu Utilitários/"
                                          "Importação/KTV Digital e escolha o local dos arquivos (CD ou pasta)."
                                       << false;
    QTest::newRow("pasta sem o CD, desiste") << true << QStringList{"outra"} << QList<int>{MessageService::mrNo}
                                             << "O local escolhido não contém o CD do KTV Digital. Deseja escolher outro "
                                                "local e continuar o processo de importação?"
                                             << false;
    QTest::newRow("pasta sem o CD, escolhe a do CD") << true << QStringList{"outra", "cd"} << QList<int>{MessageService::mrYes}
                                                     << "Selecione o caminho dos arquivos onde se encontra o KTV Digital" << true;
}

void TestImportacaoKTV::menuKTVDigital()
{
    QFETCH(bool, temHinario);
    QFETCH(QStringList, pastas);
    QFETCH(QList<int>, respostas);
    QFETCH(QString, ultimaMensagem);
    QFETCH(bool, abre);
    if (!temHinario)
        m_db->Execute("DELETE FROM Hinarios WHERE Nome = 'Kantoval'");
    QDir().mkpath(m_pasta->filePath(QStringLiteral("outra")));
    for (const QString &p : pastas)
        m_mensagens.answerFile(p.isEmpty() ? QString() : m_pasta->filePath(p));
    for (const int r : respostas)
        m_mensagens.answerDialog(r);
    QString aberta;
    AcaoKTVDigital acao({*m_db, m_mensagens, [this] { return m_flags->path(); }, [&](const QString &o) { aberta = o; }});
    acao.KTVDigital1Click();
    QCOMPARE(m_mensagens.lastText(), ultimaMensagem);
    QCOMPARE(aberta, abre ? m_origem : QString());
}

QTEST_GUILESS_MAIN(TestImportacaoKTV)
#include "tst_ImportacaoKTV.moc"
