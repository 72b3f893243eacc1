/*
 * Runs the KTV Digital import and its removal against a new database for each test, with scripted
 * answers in place of dialogs and a fixture edition in place of the disc. init() prepares the
 * folder, the database, the settings file and the church's own rows; importa() and importaCom()
 * queue the answers and then import, and desinstala() removes. Outcomes are read back by SQL, from
 * the messages and log lines gathered, from the flags and from the files left on disk. Further
 * tests give the database reader whole, cut and altered files, and try the archive helpers and the
 * menu action.
 */
#include "support/EdicaoKTVDeTeste.h"
#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/AcaoKTVDigital.h"
#include "music/DesinstalacaoKTV.h"
#include "music/EdicaoZip.h"
#include "mainwindow/backup/EntradaZipLimitada.h"
#include "music/ExtratorZip.h"
#include "music/ImportacaoKTV.h"
#include "music/LeitorMdbTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The same list creates the tables in init() and is counted by contagens(), so a table added to it
// is at once covered by the comparisons of before and after.
const QStringList &kTabelas = EdicaoKTVDeTeste::Tabelas();

// The order matters: interrompidaRetoma() gathers the flags that are set in this order and
// compares them with lists written in the same order.
const std::initializer_list<BoolKey> kFlags = {
    SharedKeys::ImportouTemasKTV,          SharedKeys::ImportouInfoMusicasKTV,   SharedKeys::ImportouArquivosMusicaisKTV,
    SharedKeys::ImportouLeiturasKTV,       SharedKeys::ImportouAutoresKTV,       SharedKeys::ImportouComparativoKTVXCC,
    SharedKeys::ImportouComparativoCongXFac};

// Gives the first column of the result as text, row by row in the order of the query. Where
// several rows are compared, the caller has to sort them, in the SQL or afterwards.
QStringList coluna(JetConnection &db, const QString &sql)
{
    QStringList valores;
    const JetRecordset rs = db.Query(sql);
    for (int i = 0; i < rs.RecordCount(); ++i)
        valores << rs.text(i, 0);
    return valores;
}

// The table's name is joined to the SQL as it stands, so it has to be a plain name from the tests'
// own lists.
int conta(JetConnection &db, const QString &tabela)
{
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

// Every table the import writes, counted: a run that doubles or loses rows changes the figures.
QMap<QString, int> contagens(JetConnection &db)
{
    // Rows are counted, not compared: a value changed inside a row goes unnoticed here, and a test
    // that cares about values must read them as well.
    QMap<QString, int> figuras;
    for (const QString &t : kTabelas)
        figuras.insert(t, conta(db, t));
    return figuras;
}

// The fixture's database cut to its first bytes; a size of 0 or less counts from its end.
QString cortado(const QString &pasta, qint64 tamanho)
{
    QFile inteiro(EdicaoKTVDeTeste::Pasta() + QStringLiteral("KTV.mdb"));
    inteiro.open(QIODevice::ReadOnly);
    const QString caminho = QDir(pasta).filePath(QStringLiteral("cortado.mdb"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    // For example, 4096 keeps the first 4096 bytes, 0 copies the whole file and -4096 leaves out
    // its last 4096 bytes.
    f.write(inteiro.read(tamanho <= 0 ? inteiro.size() + tamanho : tamanho));
    // Both files are closed by their destructors on return, which also writes out what is
    // buffered, so the caller can open the copy at once.
    return caminho;
}

// The message a table's reading throws; empty when it is read.
QString falhaAoLer(const QString &arquivo, const QString &tabela)
{
    // A new reader is opened at each call, so a table refused before has no bearing on the next.
    // Any other kind of exception is let through and fails the test.
    try {
        LeitorMdbTools(arquivo).Tabela(tabela);
    } catch (const ErroFonteKTV &e) {
        return e.Mensagem();
    }
    return {};
}

} // namespace

class TestImportacaoKTV : public QObject
{
    Q_OBJECT

private:
    // Declared before the database and the settings, so it is destroyed after them: their files
    // lie inside this folder.
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<JetConnection> m_db;
    std::unique_ptr<SharedSettings> m_flags;
    // The one service lasts through all the tests, so init() clears it to keep answers and texts
    // of one test out of the next.
    ScriptedMessageService m_mensagens;
    QStringList m_log;
    // The folder that stands for the disc. Like m_importacao, it ends in a separator, and the
    // tests append file names to it directly.
    QString m_origem;
    QString m_importacao;
    // The code of the partner hymnal, found by init() before any import; the import has to keep
    // it.
    int m_kantoval = 0;

    // The log lines pile up in m_log over several runs, so a test interested in one run clears the
    // list before it.
    ContextoImportacaoKTV contexto()
    {
        return {*m_db, m_mensagens, *m_flags, m_importacao, [this](const QString &l) { m_log << l; }, {}, {}, {}};
    }

    // An import answered Yes at its first question and No to every other.
    bool importa(const QString &falhaEm = {}, const QMap<QString, TabelaKTV> &substitutas = {})
    {
        // These options are local and lost on return. A test that looks at what they hold after
        // the run calls importaCom() with its own.
        OpcoesImportacaoKTV opcoes;
        return importaCom(opcoes, {}, falhaEm, substitutas);
    }

    // The same with the window's options as given, the questions after the
    // first one answered in turn by respostas (then No).
    bool importaCom(OpcoesImportacaoKTV &opcoes, const QList<int> &respostas, const QString &falhaEm = {},
                    const QMap<QString, TabelaKTV> &substitutas = {})
    {
        // The answers are queued before anything is asked, in the order of the questions: this Yes
        // is for Confirma(), the ones after it for the import itself. An answer left over stays in
        // the queue, which tests detect with pendingAnswers().
        m_mensagens.answerDialog(MessageService::mrYes);
        for (const int r : respostas)
            m_mensagens.answerDialog(r);
        const ContextoImportacaoKTV ctx = contexto();
        // The folders as the settings may give them, with or without their last separator.
        ImportacaoKTV importacao(ctx, [&](const QString &mdb) {
            // falhaEm names a table this source fails to read, and substitutas holds tables served
            // in place of the edition's. With both empty the edition is read as it is.
            return std::make_unique<EdicaoKTVDeTeste::Fonte>(mdb, falhaEm, substitutas);
        }, {QStringLiteral("/partituras/"), QStringLiteral("/letras"), QStringLiteral("/midi/"), QStringLiteral("/cifras")});
        if (!importacao.Confirma())
            return false;
        // The true returned after this says that the import was confirmed and run, not that it
        // succeeded: arquivosRuins() gets true from runs that stop at a damaged archive.
        importacao.Importa(m_origem, opcoes);
        return true;
    }

    // What the partner hymnal holds: its hymns and readings by number, with their names and whether they were imported.
    QStringList conteudoDoHinario()
    {
        // arg() fills both places of %1, so hymns and readings are taken from the same hymnal.
        // Sorting by the first column mixes the two kinds by number, since the numbers have
        // leading zeros: reading 000003 comes between hymns 000002 and 000212.
        return coluna(*m_db, QStringLiteral("SELECT NumHino & ' ' & Nome & ' ' & Importada FROM Musicas WHERE CodHinario = %1 "
                                            "UNION ALL SELECT Numero & ' ' & Nome & ' ' & Importada FROM LeiturasBiblicas "
                                            "WHERE CodHinario = %1 ORDER BY 1").arg(m_kantoval));
    }

    // Queues the Yes to the removal's question and passes on its result, which is false when the
    // removal had to be given up.
    bool desinstala()
    {
        m_mensagens.answerDialog(MessageService::mrYes);
        const ContextoImportacaoKTV ctx = contexto();
        return DesinstalacaoKTV(ctx).Desinstala();
    }

private slots:
    void init();
    void cleanup();
    void leBancoDaEdicao_data();
    void leBancoDaEdicao();
    void leValoresDaEdicao();
    void bancoRuim_data();
    void bancoRuim();
    void importaEdicao();
    void segundaExecucaoNadaDobra();
    void interrompidaRetoma_data();
    void interrompidaRetoma();
    void arquivosRuins_data();
    void arquivosRuins();
    void semCifrasNaoReclama();
    void atualizacaoSubstituiEntradas();
    void entradaQueInflaDemaisNaoEExtraida();
    void desinstalaSoOQueVeioDaImportacao();
    void desinstalacaoQueFalhaNadaExclui();
    void menuKTVDigital_data();
    void menuKTVDigital();
    void modoAoEncontrar_data();
    void modoAoEncontrar();
    void apenasUmHino_data();
    void apenasUmHino();
};

// Runs before each data row as well as each test, so no row sees what another imported. The folder
// comes first because the database, the settings file and the disc's copy are all placed in it.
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
    // Leaves an empty settings file, in which the import flags read as not set; arquivosRuins()
    // counts on that when it checks that a stopped import set none.
    QFile(ini).open(QIODevice::WriteOnly);
    m_flags = std::make_unique<SharedSettings>(ini, ProgramFolder(m_pasta->path()));
    m_importacao = m_pasta->filePath(QStringLiteral("bd/Arquivos/Importacao/"));
    m_origem = EdicaoKTVDeTeste::EscreveArquivos(m_pasta->filePath(QStringLiteral("cd")));
    m_log.clear();
    m_mensagens.clear();
    // The church's own: the partner hymnal typed in capitals, another hymnal with a song,
    // and a theme the edition spells otherwise, with a song and a keyword on it.
    m_db->Execute("INSERT INTO Hinarios (Nome, Importado) VALUES ('KANTOVAL', 'N'), ('Cantor Cristão', 'N')");
    // The lookup has to find the name in capitals although the edition writes it "Kantoval".
    m_kantoval = ImportacaoKTV::LocalizaHinario(*m_db);
    // This hymn belongs to another hymnal. Neither the import nor the removal may touch it, which
    // is why the counts below often hold one song more than the edition brings.
    m_db->Execute("INSERT INTO Musicas (Nome, CodHinario, NumHino, Importada) "
                  "SELECT 'Grandioso és tu', Codigo, '000052', 'N' FROM Hinarios WHERE Nome = 'Cantor Cristão'");
    // Differs from the edition's "Louvor" in its first letter alone, so the import must recognise
    // it and rename it instead of adding a second theme.
    m_db->Execute("INSERT INTO Temas (Tema) VALUES ('louvor')");
    m_db->Execute("INSERT INTO MusicasXTemas (CodMusica, Tema) SELECT Codigo, 'louvor' FROM Musicas");
    m_db->Execute("INSERT INTO TemaXPalavraChave (Tema, PalavraChave) VALUES ('louvor', 'alegria')");
    // Sets the last code used to 50, so the next participant gets 51. That is the publisher the
    // import creates, and importaEdicao() looks for it under this code.
    m_db->Execute("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Participantes', 50)");
}

void TestImportacaoKTV::cleanup()
{
    // The settings and the connection are let go before the folder, so that no file in it is still
    // open when it is deleted.
    m_flags.reset();
    m_db.reset();
    m_pasta.reset();
}

void TestImportacaoKTV::leBancoDaEdicao_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QStringList>("colunas");
    QTest::addColumn<int>("linhas");

    QTest::newRow("Hinarios") << "Hinarios"
                              << QStringList{"Codigo", "Nome", "CodEditora", "Obs", "Apresentacao", "Comissao", "Agradecimentos",
                                             "Instrucoes", "Prefacio", "AssessoriaTecnica", "Conteudo", "Importado", "CodImportado"}
                              << 2;
    QTest::newRow("Temas") << "Temas" << QStringList{"Tema"} << 3;
    // Four hymns are read although one of them has a name too long for the program's table: the
    // reader takes it whole, and it is the import that refuses it.
    QTest::newRow("Musicas") << "Musicas"
                             << QStringList{"Codigo", "Nome", "NomeMelodia", "Tipo", "NumHino", "CodHinario", "AlturaOriginal",
                                            "MaiorMenor", "TonalModal", "Historico", "PrimeiraLinha", "Obs", "NumEstrofes",
                                            "DataRevisao", "Revisado"}
                             << 4;
    QTest::newRow("NumHinoXTema") << "NumHinoXTema" << QStringList{"Tema", "NumHino"} << 4;
    QTest::newRow("LeiturasBiblicas") << "LeiturasBiblicas"
                                      << QStringList{"Codigo", "Numero", "Nome", "CodHinario", "Texto", "Origem", "Descricao"} << 2;
    QTest::newRow("NumLeituraXTema") << "NumLeituraXTema" << QStringList{"Tema", "Numero"} << 1;
    QTest::newRow("Autores") << "Autores" << QStringList{"IDHinario", "Nome", "PeriodoVida", "Seculo"} << 2;
    QTest::newRow("ComparaKTVXCC") << "ComparaKTVXCC" << QStringList{"NumKTV", "TituloKTV", "NumCC", "TituloCC"} << 2;
    // The name is asked in lower case while the table is ComparaCongXFAC, so the lookup of tables
    // must ignore case.
    QTest::newRow("nome em minúsculas") << "comparacongxfac" << QStringList{"NumKTV", "TituloKTV", "NumFAC"} << 1;
}

// Every table of the edition's real database, by name, with its columns in their order and all its rows.
void TestImportacaoKTV::leBancoDaEdicao()
{
    QFETCH(QString, tabela);
    QFETCH(QStringList, colunas);
    QFETCH(int, linhas);
    // One reader serves both tables of this test, which shows that reading one table does not
    // spoil the reader for the next.
    LeitorMdbTools leitor(EdicaoKTVDeTeste::Pasta() + QStringLiteral("KTV.mdb"));
    const TabelaKTV lida = leitor.Tabela(tabela);
    QCOMPARE(lida.Colunas(), colunas);
    QCOMPARE(lida.Linhas(), linhas);
    // The same reader goes on to another table of the file it opened.
    QCOMPARE(leitor.Tabela(QStringLiteral("Temas")).Texto(2, QStringLiteral("Tema")), QStringLiteral("  Natal  "));
}

// The values as the import takes them: accents in both text forms, a memo with quotes and a line break,
// a character outside Latin-1, dates as the database layer stores them, numbers, Yes/No and nulls.
void TestImportacaoKTV::leValoresDaEdicao()
{
    LeitorMdbTools leitor(EdicaoKTVDeTeste::Pasta() + QStringLiteral("KTV.mdb"));
    const TabelaKTV musicas = leitor.Tabela(QStringLiteral("Musicas"));
    QCOMPARE(musicas.Texto(0, QStringLiteral("Obs")), QStringLiteral("Cantar de pé; o \"amém\" final\né cantado uma vez"));
    QCOMPARE(musicas.Texto(1, QStringLiteral("Historico")), QStringLiteral("Lutero \u2014 1529, sobre o Salmo 46."));
    QCOMPARE(musicas.Texto(1, QStringLiteral("NomeMelodia")), QStringLiteral("EIN FESTE BURG"));
    // The key is still spelt as in the edition. The import turns it into F# on the files of hymn
    // 212, as importaEdicao() expects.
    QCOMPARE(musicas.Texto(2, QStringLiteral("AlturaOriginal")), QStringLiteral("Fá #"));
    QCOMPARE(musicas.Texto(3, QStringLiteral("Nome")),
             QStringLiteral("Um título longo demais para a coluna do nome da música no banco de dados do sistema"));
    // Dates arrive as text with the year first and always a time; one stored without a time gets
    // 00:00:00, as in the next check.
    QCOMPARE(musicas.Valor(0, QStringLiteral("DataRevisao")), QVariant(QStringLiteral("2003-05-17 14:30:00")));
    QCOMPARE(musicas.Valor(1, QStringLiteral("DataRevisao")), QVariant(QStringLiteral("1999-12-31 00:00:00")));
    // A date left blank is null, not an empty text or a date zero.
    QVERIFY(musicas.Valor(2, QStringLiteral("DataRevisao")).isNull());
    // Numbers come as qlonglong and Yes/No as bool, and the QVariants compared here have to hold
    // those types.
    QCOMPARE(musicas.Valor(0, QStringLiteral("Codigo")), QVariant(qlonglong(11)));
    QCOMPARE(musicas.Valor(2, QStringLiteral("NumEstrofes")), QVariant(qlonglong(3)));
    QCOMPARE(musicas.Valor(0, QStringLiteral("Revisado")), QVariant(true));
    // A No is a real false, to be told apart from a null, which is how an empty field arrives.
    QCOMPARE(musicas.Valor(1, QStringLiteral("Revisado")), QVariant(false));
    QVERIFY(musicas.Valor(1, QStringLiteral("Obs")).isNull());
    // A column the table does not have reads as null and raises no error, so a misspelt column
    // name looks just like an empty field.
    QVERIFY(musicas.Valor(0, QStringLiteral("ColunaQueNaoExiste")).isNull());

    const TabelaKTV hinarios = leitor.Tabela(QStringLiteral("Hinarios"));
    QCOMPARE(hinarios.Texto(1, QStringLiteral("Prefacio")), QStringLiteral("Prefácio da edição"));
    QCOMPARE(hinarios.Texto(0, QStringLiteral("Nome")), QStringLiteral("Cantor Cristão"));
    QVERIFY(hinarios.Valor(0, QStringLiteral("CodEditora")).isNull());
    // The reader keeps the space at the end of the name. Trimming is the import's work:
    // importaEdicao() finds the same author without it.
    QCOMPARE(leitor.Tabela(QStringLiteral("Autores")).Texto(0, QStringLiteral("Nome")), QStringLiteral("Martinho Lutero "));
}

void TestImportacaoKTV::bancoRuim_data()
{
    QTest::addColumn<qint64>("tamanho");  // bytes kept of the fixture's database: < 0 cuts from its end
    QTest::addColumn<QByteArray>("outro");  // else the file's bytes; no file when both are empty
    QTest::addColumn<qint64>("remendo");  // else, when not -1, the whole file with the byte there spoilt
    QTest::addColumn<QString>("mensagem");

    // All three ways of making a file are empty here, so none is written and the reader meets a
    // path with nothing there.
    QTest::newRow("arquivo que falta") << qint64(0) << QByteArray() << qint64(-1) << "inexistente!";
    QTest::newRow("não é do Access") << qint64(0) << QByteArray("PK\x03\x04 um arquivo compactado") << qint64(-1)
                                     << "não pôde ser aberto como banco de dados do KTV Digital";
    QTest::newRow("menos que a primeira página") << qint64(100) << QByteArray() << qint64(-1) << "O arquivo pode estar danificado.";
    QTest::newRow("só a primeira página") << qint64(4096) << QByteArray() << qint64(-1) << "O arquivo pode estar danificado.";
    // The catalogue and the first three tables' pages kept, the others' gone.
    QTest::newRow("cortado ao meio") << qint64(16 * 4096 + 100) << QByteArray() << qint64(-1) << "O arquivo pode estar danificado.";
    QTest::newRow("sem a última página") << qint64(-4096) << QByteArray() << qint64(-1) << "O arquivo pode estar danificado.";
    // The row number of a usage map (byte 55 of a definition page) past the rows of its page:
    // libmdb would read outside the page. The catalogue's at page 2, the hymns' table's at page 5.
    QTest::newRow("mapa de uso do catálogo fora da página") << qint64(0) << QByteArray() << qint64(2 * 4096 + 55)
                                                            << "O arquivo pode estar danificado.";
    // The offset is 5 * 4096 + 55 = 20535, byte 55 of the page numbered 5, pages being counted
    // from 0. The catalogue is left as it was in this row, so other tables may still be read
    // whole.
    QTest::newRow("mapa de uso dos hinos fora da página") << qint64(0) << QByteArray() << qint64(5 * 4096 + 55)
                                                          << "O arquivo pode estar danificado.";
}

// A damaged file: a table is read whole or refused with a Portuguese message, never returned in part.
void TestImportacaoKTV::bancoRuim()
{
    QFETCH(qint64, tamanho);
    QFETCH(QByteArray, outro);
    QFETCH(qint64, remendo);
    QFETCH(QString, mensagem);
    QString arquivo = m_pasta->filePath(QStringLiteral("KTV.mdb"));
    // The size is looked at first, then the byte to spoil, then the bytes given; a row fills one
    // of them or none.
    if (tamanho != 0)
        arquivo = cortado(m_pasta->path(), tamanho);
    else if (remendo >= 0) {
        // A size of 0 copies the whole database, so the byte is spoilt in the copy and the shared
        // fixture stays as it is.
        arquivo = cortado(m_pasta->path(), 0);
        QFile f(arquivo);
        // Opened for reading too, because opening with WriteOnly alone would empty the file before
        // the byte is written.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(remendo));
        // One byte of value 200 is written, a row number past the rows of that page.
        f.write("\xc8", 1);
    } else if (!outro.isEmpty()) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(outro);
    }
    const QString inteiro = EdicaoKTVDeTeste::Pasta() + QStringLiteral("KTV.mdb");
    int recusadas = 0;
    const QStringList tabelas = {"Hinarios", "Temas", "Musicas", "NumHinoXTema", "LeiturasBiblicas", "NumLeituraXTema",
                                 "Autores", "ComparaKTVXCC", "ComparaCongXFAC"};
    for (const QString &tabela : tabelas) {
        const QString falha = falhaAoLer(arquivo, tabela);
        if (falha.isEmpty()) {
            // A table may still be read from a damaged file, but then it must have as many rows as
            // in the sound one; fewer would mean that part of it was lost in silence.
            QCOMPARE(LeitorMdbTools(arquivo).Tabela(tabela).Linhas(), LeitorMdbTools(inteiro).Tabela(tabela).Linhas());
            continue;
        }
        QVERIFY2(falha.contains(mensagem), qPrintable(falha));
        ++recusadas;
    }
    // Without this the row would pass if the damage went unnoticed and each table were read whole.
    QVERIFY(recusadas > 0);
    // The sound file asked for a table it does not have: the same refusal, here compared in full
    // with the table's name and the file's path.
    QCOMPARE(falhaAoLer(inteiro, QStringLiteral("Inexistente")),
             QStringLiteral("Não foi possível ler a tabela \"Inexistente\" do banco de dados \"%1\" do KTV Digital. "
                            "O arquivo pode estar danificado.").arg(inteiro));
}

void TestImportacaoKTV::importaEdicao()
{
    // No option is changed and only the first question gets a Yes, so this is the plain import of
    // a complete disc.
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
    QCOMPARE(coluna(db, "SELECT Historico FROM Musicas WHERE NumHino = '000002'"),
             QStringList{QStringLiteral("Lutero \u2014 1529, sobre o Salmo 46.")});
    // A hymn that fails is skipped and the others go on, unlike the authors' step, which
    // interrompidaRetoma() shows to be all or nothing.
    QVERIFY(m_log.filter(QStringLiteral("Erro no hino 000300")).size() == 1);
    QVERIFY(m_mensagens.texts().contains(ContextoImportacaoKTV::kAlgunsErros));

    // The theme spelt otherwise is renamed, its links follow; the others are new.
    QCOMPARE(coluna(db, "SELECT Tema FROM Temas ORDER BY Tema"), (QStringList{"Adoração", "Louvor", "Natal"}));
    // The keyword was tied to "louvor" by init(); it must move to the new spelling with the theme,
    // or it would point at a theme that is gone.
    QCOMPARE(coluna(db, "SELECT Tema FROM TemaXPalavraChave"), QStringList{"Louvor"});
    // The link of 000052 is the church's own, carried over to the renamed theme. The other three
    // come from the edition, whose table of links has four rows.
    QCOMPARE(coluna(db, "SELECT m.NumHino & ':' & t.Tema FROM MusicasXTemas t INNER JOIN Musicas m ON m.Codigo = t.CodMusica "
                        "ORDER BY m.NumHino"),
             (QStringList{"000001:Adoração", "000002:Louvor", "000052:Louvor", "000212:Natal"}));

    // One record per file the archives hold for a hymn that exists, with its kind, key and path.
    QCOMPARE(coluna(db, "SELECT a.CaminhoArquivo & '|' & a.TipoArquivo & '|' & a.CodTipoArqImp & '|' & Nz(a.Tom, '') & '|' & "
                        "a.Permissoes & '|' & m.NumHino FROM ArquivosMusicais a INNER JOIN MusicasXArquivos x ON "
                        "x.CodArquivo = a.Codigo INNER JOIN Musicas m ON m.Codigo = x.CodMusica ORDER BY a.CaminhoArquivo"),
             (QStringList{"/cifras/CKTV212.rtf|H|8|F#|ENTV|000212", "/letras/KTVLetra001.rtf|L|7||CEV|000001", "/letras/KTVLetra212.ppt|L|6||CEV|000212",
                          "/midi/KTV 001.mid|M|2|D|EY|000001", "/midi/KTV 002.mid|M|2|Cm|EY|000002",
                          "/midi/KTVFAC 212.mid|M|4|F#|EY|000212", "/partituras/KTVCIF 212.pdf|P|1|F#|EV|000212",
                          "/partituras/KTVCon 001.pdf|P|3|D|EV|000001", "/partituras/KTVCon 212.pdf|P|3|F#|EV|000212",
                          "/partituras/KTVFAC 002.pdf|P|5|Cm|EV|000002"}));
    // DISTINCT leaves a single row only if all ten files carry the same mark and the same hymnal:
    // an S followed by the hymnal's code.
    QCOMPARE(coluna(db, QStringLiteral("SELECT DISTINCT Importado & CodHinarioImp FROM ArquivosMusicais")),
             QStringList{QStringLiteral("S%1").arg(m_kantoval)});
    // Hymn 300 was lost because of its name, yet the archives hold files for it. They are left
    // out, and the message about it is given once.
    QCOMPARE(m_mensagens.texts().filter(QStringLiteral("Hino 300 não encontrado")).size(), 1);

    // Readings with their theme, authors trimmed, both concordances.
    QCOMPARE(coluna(db, "SELECT l.Numero & ':' & Nz(t.Tema, '-') FROM LeiturasBiblicas l LEFT JOIN LeiturasXTemas t ON "
                        "t.CodLeitura = l.Codigo ORDER BY l.Numero"),
             (QStringList{"000003:Adoração", "000004:-"}));
    // The first author has no trailing space any more, and his missing century shows as nothing
    // after the bar.
    QCOMPARE(coluna(db, "SELECT Nome & '|' & Nz(Seculo, '') FROM Autores ORDER BY Nome"),
             (QStringList{"Martinho Lutero|", "Reginald Heber|Séc. XIX"}));
    QCOMPARE(conta(db, "ComparaKTVXCC"), 2);
    QCOMPARE(coluna(db, "SELECT NumFAC FROM ComparaCongXFAC"), QStringList{"40"});

    // One hymn was refused, and still the flag of the hymns is set: a row skipped does not make
    // the step count as unfinished.
    for (const BoolKey &flag : kFlags)
        QVERIFY2(m_flags->Read(flag), flag.key);
    // The archives stay; the edition's database taken out of its archive does not.
    for (const QString &arquivo : ImportacaoKTV::Arquivos())
        QVERIFY2(QFile::exists(m_importacao + arquivo), qPrintable(arquivo));
    QVERIFY(!QFile::exists(m_importacao + QStringLiteral("KTV.mdb")));
    QCOMPARE(m_mensagens.lastText(), QStringLiteral("Importação concluída!"));
}

// A second run with every step done: hymns replaced when asked, nothing doubled.
void TestImportacaoKTV::segundaExecucaoNadaDobra()
{
    QVERIFY(importa());
    // A value the edition does not have, so the end of the test can tell a hymn that was replaced
    // from one left alone.
    m_db->Execute("UPDATE Musicas SET PrimeiraLinha = 'mudada' WHERE NumHino = '000001'");
    const QMap<QString, int> antes = contagens(*m_db);
    m_mensagens.clear();
    // From here to the last Yes the answers follow the order of the questions: one to start, eight
    // about archives and one about the hymns, ten in all. A question more or less shifts the rest,
    // and the last Yes would answer the wrong one.
    m_mensagens.answerDialog(MessageService::mrYes);  // the first question
    for (int i = 0; i < 8; ++i)
        m_mensagens.answerDialog(MessageService::mrNo);  // keep each archive already copied
    m_mensagens.answerDialog(MessageService::mrYes);  // replace the hymns' information
    const ContextoImportacaoKTV ctx = contexto();
    ImportacaoKTV importacao(ctx, [](const QString &mdb) { return std::make_unique<EdicaoKTVDeTeste::Fonte>(mdb); }, {});
    OpcoesImportacaoKTV opcoes;
    QVERIFY(importacao.Confirma());
    importacao.Importa(m_origem, opcoes);
    // All ten answers were used, so the run asked at least as many questions as expected.
    QVERIFY(!m_mensagens.pendingAnswers());
    QCOMPARE(contagens(*m_db), antes);
    // The counts would be the same whether or not the hymns were replaced; the first line back in
    // the edition's words proves that they were.
    QCOMPARE(coluna(*m_db, "SELECT PrimeiraLinha FROM Musicas WHERE NumHino = '000001'"),
             QStringList{"Santo, santo, santo, Deus onipotente"});
    // The option is found cleared after a run over the whole table, while apenasUmHino() finds it
    // set after importing a single hymn.
    QVERIFY(!opcoes.infoHinos);
}

void TestImportacaoKTV::interrompidaRetoma_data()
{
    // Each row fills either falhaEm or tabelaSubstituida, and the test chooses what to check by
    // which of the two it is.
    QTest::addColumn<QString>("falhaEm");
    QTest::addColumn<QString>("tabelaSubstituida");
    QTest::addColumn<QList<QVariantList>>("linhas");
    QTest::addColumn<QStringList>("flagsFeitas");

    // The database becomes unreadable between two steps: what was committed keeps its flags.
    QTest::newRow("parada depois dos hinos") << "NumHinoXTema" << QString() << QList<QVariantList>()
                                             << QStringList{"ImportouTemasKTV", "ImportouInfoMusicasKTV"};
    // A row that fails in an all-or-nothing step: the step leaves nothing and no flag.
    QTest::newRow("autor que não cabe")
        << QString() << "Autores"
        << QList<QVariantList>{{1, "Martinho Lutero", "1483-1546", QVariant()},
                               {3, "Um autor", "um período de vida longo demais", QVariant()}}
        << QStringList{"ImportouTemasKTV", "ImportouInfoMusicasKTV", "ImportouArquivosMusicaisKTV", "ImportouLeiturasKTV",
                       "ImportouComparativoKTVXCC", "ImportouComparativoCongXFac"};
}

void TestImportacaoKTV::interrompidaRetoma()
{
    QFETCH(QString, falhaEm);
    QFETCH(QString, tabelaSubstituida);
    QFETCH(QList<QVariantList>, linhas);
    QFETCH(QStringList, flagsFeitas);
    QMap<QString, TabelaKTV> substitutas;
    if (!tabelaSubstituida.isEmpty()) {
        // The columns are those of Autores, in the order of the values in the rows above. A data
        // row that replaced another table would need that table's columns here.
        TabelaKTV autores({QStringLiteral("IDHinario"), QStringLiteral("Nome"), QStringLiteral("PeriodoVida"), QStringLiteral("Seculo")});
        for (const QVariantList &l : std::as_const(linhas))
            autores.AcrescentaLinha(QVector<QVariant>(l.cbegin(), l.cend()));
        substitutas.insert(tabelaSubstituida, autores);
    }
    QVERIFY(importa(falhaEm, substitutas));
    QStringList feitas;
    for (const BoolKey &flag : kFlags) {
        if (m_flags->Read(flag))
            feitas << QString::fromLatin1(flag.key);
    }
    // An unreadable table ends the whole import, so only the two steps before it are marked.
    // Authors that fail cost just their own flag: the two comparisons that come later in the list
    // are still done.
    QCOMPARE(feitas, flagsFeitas);
    // The first of the two authors would fit by himself, so a count of zero shows that the step
    // was undone as a whole and not just the bad row left out.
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
    // Three hymns of the edition and the church's one; the hymn with the long name is refused in
    // this run as well.
    QCOMPARE(retomada.value("Musicas"), 4);
    // Three links of the edition and the one made by init(). In the row stopped at NumHinoXTema
    // the first run had marked the hymns as done before any link could be read, so the second run
    // must still make the links in spite of that flag.
    QCOMPARE(retomada.value("MusicasXTemas"), 4);
    // Equal to what a single undisturbed import gives, so files registered by the first run were
    // not registered again.
    QCOMPARE(retomada.value("ArquivosMusicais"), 10);
    QCOMPARE(retomada.value("MusicasXArquivos"), 10);
    QCOMPARE(retomada.value("LeiturasBiblicas"), 2);
    QCOMPARE(retomada.value("Autores"), 2);
    QCOMPARE(retomada.value("ComparaKTVXCC"), 2);
    QCOMPARE(retomada.value("Temas"), 3);
}

void TestImportacaoKTV::arquivosRuins_data()
{
    QTest::addColumn<QByteArray>("dat");  // what the edition's Dat.zip is: empty none, "mdb:<n>" a zip of the database cut to n bytes
    QTest::addColumn<QString>("mensagem");

    // The archive is absent, so the message is about a missing file. In the next row it exists but
    // cannot be opened as a ZIP, and what is reported is the entry that could not be taken out.
    QTest::newRow("sem Dat.zip") << QByteArray() << QStringLiteral("inexistente!");
    QTest::newRow("Dat.zip que não é um arquivo ZIP") << QByteArray("isto não é um zip")
                                                      << QStringLiteral("Não foi possível extrair o arquivo \"KTV.mdb\"!");
    // Here the archive itself is sound and the database inside it is cut, so the failure comes one
    // stage later, when the tables are read. The text expected stops at the quote because a path
    // in the temporary folder follows.
    QTest::newRow("KTV.mdb cortado") << QByteArray("mdb:4096")
                                     << QStringLiteral("A importação do KTV Digital foi interrompida: O arquivo \"");
}

// A damaged or missing database archive is told; nothing of the church's data is touched.
void TestImportacaoKTV::arquivosRuins()
{
    QFETCH(QByteArray, dat);
    QFETCH(QString, mensagem);
    // init() wrote a good archive; with it removed, the row that has no Dat.zip needs nothing
    // more.
    QFile::remove(m_origem + QStringLiteral("Dat.zip"));
    if (dat.startsWith("mdb:")) {
        // The number after "mdb:" is the size for cortado(): "mdb:4096" gives a database of 4096
        // bytes.
        QFile mdb(cortado(m_pasta->path(), dat.mid(4).toLongLong()));
        QVERIFY(mdb.open(QIODevice::ReadOnly));
        EdicaoKTVDeTeste::EscreveZip(m_origem + QStringLiteral("Dat.zip"), {{QStringLiteral("KTV.mdb"), mdb.readAll()}});
    } else if (!dat.isEmpty()) {
        QFile f(m_origem + QStringLiteral("Dat.zip"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dat);
    }
    const QMap<QString, int> antes = contagens(*m_db);
    // True because the first question was answered Yes; the failure shows in the messages checked
    // next.
    QVERIFY(importa());
    QVERIFY2(!m_mensagens.texts().filter(mensagem).isEmpty(), qPrintable(m_mensagens.texts().join('\n')));
    QCOMPARE(contagens(*m_db), antes);
    for (const BoolKey &flag : kFlags)
        QVERIFY(!m_flags->Read(flag));
    // The name still in capitals shows that the import stopped before its first change to the
    // hymnal, which a count of rows could not tell.
    QCOMPARE(coluna(*m_db, "SELECT Nome FROM Hinarios ORDER BY Nome"), (QStringList{"Cantor Cristão", "KANTOVAL"}));
}

// A disc without the optional chord-chart archive: nothing said about it, no chord chart imported.
void TestImportacaoKTV::semCifrasNaoReclama()
{
    // The removal is itself checked: if the archive had another name on the disc, the test would
    // otherwise go on with nothing missing.
    QVERIFY(QFile::remove(m_origem + QStringLiteral("LCFRTF.zip")));
    QVERIFY(importa());
    QVERIFY(m_mensagens.texts().filter(QStringLiteral("LCFRTF")).isEmpty());
    QVERIFY(m_log.filter(QStringLiteral("LCFRTF")).isEmpty());
    // One less than the ten of a full import: CKTV212.rtf, the only file of kind H.
    QCOMPARE(conta(*m_db, "ArquivosMusicais"), 9);
    QCOMPARE(m_db->Scalar(QStringLiteral("SELECT Count(*) FROM ArquivosMusicais WHERE TipoArquivo = 'H'")).toInt(), 0);
}

// The edition's correction archive replaces its four entries in their archives; deleting an entry keeps the others.
// An entry of the hymnal's archives that inflates past the limit (a few
// hundred kilobytes that would fill the disk) is not taken out at all.
void TestImportacaoKTV::entradaQueInflaDemaisNaoEExtraida()
{
    QTemporaryDir saida;
    const QString zip = saida.filePath(QStringLiteral("LETRTF.zip"));
    // The two entries lie on either side of the limit, one byte over it and exactly on it.
    // Repeated letters pack into a small archive, but both texts are built at full size in memory
    // first, so the test needs room for twice the limit.
    EdicaoKTVDeTeste::EscreveZip(zip, {{QStringLiteral("KTVLetra001.rtf"), QByteArray(EntradaZipLimitada::kLimite + 1, 'a')},
                                       {QStringLiteral("KTVLetra002.rtf"), QByteArray(EntradaZipLimitada::kLimite, 'b')}});
    ExtratorZip extrator;
    // An empty path means that nothing was extracted, and the reason is then in Erro().
    QVERIFY(extrator.ExtraiUmArquivo(QStringLiteral("KTVLetra001.rtf"), zip, saida.path()).isEmpty());
    QVERIFY2(extrator.Erro().contains(QStringLiteral("passa de 128 MB")), qPrintable(extrator.Erro()));
    QVERIFY(!QFile::exists(saida.filePath(QStringLiteral("KTVLetra001.rtf"))));
    // Exactly the limit is still a file of the hymnal.
    const QString extraido = extrator.ExtraiUmArquivo(QStringLiteral("KTVLetra002.rtf"), zip, saida.path());
    // The same extractor is used after its refusal, so an error must not keep it from taking out
    // the next entry.
    QCOMPARE(QFileInfo(extraido).size(), EntradaZipLimitada::kLimite);
}

void TestImportacaoKTV::atualizacaoSubstituiEntradas()
{
    // The correction is put in place before the import has run, so its folder has to be made here.
    QDir().mkpath(m_importacao);
    // The four corrections belong to different archives: the import must send each to the one that
    // holds an entry of its name.
    EdicaoKTVDeTeste::EscreveZip(m_importacao + QStringLiteral("KTVUpdate1.zip"),
                                 {{QStringLiteral("KTVCon 212.pdf"), "corrigido"}, {QStringLiteral("KTVCIF 212.pdf"), "cifra corrigida"},
                                  {QStringLiteral("KTVLetra212.rtf"), "letra corrigida"}, {QStringLiteral("KTVLetra212.ppt"), "ppt corrigido"}});
    QVERIFY(importa());
    QTemporaryDir saida;
    // Takes one entry out to a folder of its own and gives its bytes. An entry that is missing
    // gives a text no real file holds, so the comparison fails with something readable.
    const auto le = [&](const QString &nome, const QString &zip) {
        ExtratorZip extrator;
        QFile f(extrator.ExtraiUmArquivo(nome, zip, saida.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    };
    const QString conpdf = m_importacao + QStringLiteral("CONPDF.zip");
    QCOMPARE(le(QStringLiteral("KTVCon 212.pdf"), conpdf), QByteArray("corrigido"));
    QCOMPARE(le(QStringLiteral("KTVLetra212.rtf"), m_importacao + QStringLiteral("LETRTF.zip")), QByteArray("letra corrigida"));
    // Read from the fixture's own disc folder and kept in memory, because the next extraction
    // writes a file of the same name into the same folder.
    const QByteArray original = le(QStringLiteral("KTVCon 001.pdf"), EdicaoKTVDeTeste::Pasta() + QStringLiteral("KTVDigital/CONPDF.zip"));
    // Without this check two missing entries would compare as equal, both being "(ausente)".
    QVERIFY(original.startsWith("%PDF-"));
    QCOMPARE(le(QStringLiteral("KTVCon 001.pdf"), conpdf), original);
    // Still three entries: the correction took the place of the old one and was not added beside
    // it.
    QCOMPARE(EdicaoZip::NomesDasEntradas(m_importacao + QStringLiteral("CONPDF.zip")).size(), 3);
    // The correction must not be left loose in the import folder once it is inside its archive.
    QVERIFY(!QFile::exists(m_importacao + QStringLiteral("KTVCon 212.pdf")));

    // The path is that of a registered file. Only its name is looked up in the archive, which has
    // no such folder.
    QVERIFY(EdicaoZip::ExcluiUmArquivoDoZip(QStringLiteral("/partituras/KTVCon 212.pdf"), m_importacao + QStringLiteral("CONPDF.zip")));
    // The names are given in lower case, so they must be compared with names in lower case.
    QCOMPARE(EdicaoZip::NomesDasEntradas(m_importacao + QStringLiteral("CONPDF.zip")),
             (QSet<QString>{"ktvcon 001.pdf", "ktvcon 300.pdf"}));
    // An archive that does not exist gives false.
    QVERIFY(!EdicaoZip::ExcluiUmArquivoDoZip(QStringLiteral("KTVCon 001.pdf"), m_importacao + QStringLiteral("falta.zip")));
}

// A full import is followed by additions of the church's own, so that the removal meets hymns it
// may delete and hymns it must keep. At the end a new import shows that nothing left behind gets
// in its way.
void TestImportacaoKTV::desinstalaSoOQueVeioDaImportacao()
{
    QVERIFY(importa());
    JetConnection &db = *m_db;
    // An event still plays hymn 2; a user gave hymn 212 a chart of the church's own.
    db.Execute("INSERT INTO Agenda (CodEvento, CodMusica) SELECT 1, Codigo FROM Musicas WHERE NumHino = '000002'");
    db.Execute("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES ('/cifras/nossa.rtf', 'H', 'N')");
    // Each side of the join is narrowed to a single row, so exactly one link is made.
    db.Execute("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) SELECT m.Codigo, a.Codigo FROM Musicas m, ArquivosMusicais a "
               "WHERE m.NumHino = '000212' AND a.CaminhoArquivo = '/cifras/nossa.rtf'");
    // The import's lines are dropped, so the ones looked for below can only be the removal's.
    m_log.clear();
    QVERIFY(desinstala());
    // Hymn 1 goes because nothing uses it. Hymn 2 stays for the event and 212 for its own chart;
    // 52 was not imported.
    QCOMPARE(coluna(db, "SELECT NumHino FROM Musicas ORDER BY NumHino"), (QStringList{"000002", "000052", "000212"}));
    QCOMPARE(coluna(db, "SELECT CaminhoArquivo FROM ArquivosMusicais"), QStringList{"/cifras/nossa.rtf"});
    QCOMPARE(conta(db, "MusicasXArquivos"), 1);
    // The links the import made go even where the hymn stays: hymn 212 is kept, but its "Natal" is
    // not.
    QCOMPARE(coluna(db, "SELECT Tema FROM MusicasXTemas"), QStringList{"Louvor"});
    for (const char *t : {"LeiturasBiblicas", "LeiturasXTemas", "Autores", "ComparaKTVXCC", "ComparaCongXFAC"})
        QVERIFY2(conta(db, QString::fromLatin1(t)) == 0, t);
    // The hymnal is kept, as it was there before the import; the row just loses the mark, the
    // preface and the publisher, hence "N||".
    QCOMPARE(coluna(db, QStringLiteral("SELECT Importado & '|' & Nz(Prefacio, '') & '|' & Nz(CodEditora, '') FROM Hinarios "
                                       "WHERE Codigo = %1").arg(m_kantoval)), QStringList{"N||"});
    // Themes are the church's too: they stay.
    QCOMPARE(conta(db, "Temas"), 3);
    for (const BoolKey &flag : kFlags)
        QVERIFY(!m_flags->Read(flag));
    QVERIFY(!QFile::exists(m_importacao + QStringLiteral("CONPDF.zip")));
    QVERIFY(m_log.contains(QStringLiteral("Excluiu arquivo %1 com sucesso.").arg(m_importacao + QStringLiteral("CONPDF.zip"))));
    // An archive that is not there is noted in the log and does not stop the removal.
    QVERIFY(m_log.contains(QStringLiteral("Arquivo %1 inexistente.").arg(m_importacao + QStringLiteral("KTV.mdb.zip"))));
    QCOMPARE(m_mensagens.lastText(), QStringLiteral("Desinstalação do KTV Digital concluída!"));

    // And a new import starts again from the beginning.
    QVERIFY(importa());
    // The ten files of the edition and the church's chart, which the removal had spared.
    QCOMPARE(conta(db, "ArquivosMusicais"), 11);
}

// The removal is one transaction: when one table cannot be cleared, nothing is removed.
void TestImportacaoKTV::desinstalacaoQueFalhaNadaExclui()
{
    // The import gives the removal something to delete, both before and after the point where it
    // will fail.
    QVERIFY(importa());
    // The songs' removal, past the middle of the list, looks at the events' table.
    const auto semAgenda = [this] {
        // The Agenda table is dropped and made again empty during the test, so its own count says
        // nothing and is left out.
        QMap<QString, int> figuras = contagens(*m_db);
        figuras.remove(QStringLiteral("Agenda"));
        return figuras;
    };
    const QMap<QString, int> antes = semAgenda();
    // The removal's deletion of songs now refers to a table that is gone, so it fails after
    // earlier deletions have been made.
    m_db->Execute("DROP TABLE Agenda");
    m_mensagens.clear();
    QVERIFY(!desinstala());
    QVERIFY(m_mensagens.lastText().startsWith(QStringLiteral("Não foi possível desinstalar o KTV Digital")));
    QVERIFY(m_mensagens.lastText().endsWith(QStringLiteral("Nenhuma informação foi excluída.")));
    // Put back before counting, because contagens() goes through the whole list and would fail on
    // a missing table.
    m_db->Execute(ReferenceTables::Statements(QStringLiteral("Agenda")).first());
    QCOMPARE(semAgenda(), antes);
    // The flags and the archives lie outside the database, and rolling back the transaction would
    // not restore them. They may be cleared only after it has succeeded.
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
    // An empty answer stands for a folder chooser that was cancelled; it ends the matter with one
    // message and no second question.
    QTest::newRow("escolha cancelada") << true << QStringList{""} << QList<int>()
                                       << "Importação cancelada. Para reiniciá-la clique novamente no menu Utilitários/"
                                          "Importação/KTV Digital e escolha o local dos arquivos (CD ou pasta)."
                                       << false;
    QTest::newRow("pasta sem o CD, desiste") << true << QStringList{"outra"} << QList<int>{MessageService::mrNo}
                                             << "O local escolhido não contém o CD do KTV Digital. Deseja escolher outro "
                                                "local e continuar o processo de importação?"
                                             << false;
    // The last text is the prompt of the folder chooser itself, since nothing more is said once
    // the right folder is given.
    QTest::newRow("pasta sem o CD, escolhe a do CD") << true << QStringList{"outra", "cd"} << QList<int>{MessageService::mrYes}
                                                     << "Selecione o caminho dos arquivos onde se encontra o KTV Digital" << true;
}

// Puts the menu action through its choices, with a function that records the folder in place of
// the import window. An empty record means that the window was not opened.
void TestImportacaoKTV::menuKTVDigital()
{
    QFETCH(bool, temHinario);
    QFETCH(QStringList, pastas);
    QFETCH(QList<int>, respostas);
    QFETCH(QString, ultimaMensagem);
    QFETCH(bool, abre);
    if (!temHinario)
        m_db->Execute("DELETE FROM Hinarios WHERE Nome = 'Kantoval'");
    // The folder exists but is empty, so it is refused for lacking the disc's files and not for
    // being absent.
    QDir().mkpath(m_pasta->filePath(QStringLiteral("outra")));
    for (const QString &p : pastas)
        m_mensagens.answerFile(p.isEmpty() ? QString() : m_pasta->filePath(p));
    for (const int r : respostas)
        m_mensagens.answerDialog(r);
    QString aberta;
    AcaoKTVDigital acao({*m_db, m_mensagens, [this] { return m_flags->path(); }, [&](const QString &o) { aberta = o; }});
    acao.KTVDigital1Click();
    QCOMPARE(m_mensagens.lastText(), ultimaMensagem);
    // The chooser answers with the folder without its last separator, and the action must pass it
    // on with one, as m_origem has it.
    QCOMPARE(aberta, abre ? m_origem : QString());
}


// A hymn and a reading the church typed into the partner hymnal before the
// import, by the option " Ao encontrar o hino/leitura ": kept or replaced,
// never doubled; the church's theme link of the reading is not doubled either.
void TestImportacaoKTV::modoAoEncontrar_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("resposta");  // to each question of the "decide" mode; 0: none asked
    QTest::addColumn<bool>("substitui");
    QTest::newRow("não importar") << int(OpcoesImportacaoKTV::Modo::NaoImportar) << 0 << false;
    QTest::newRow("substituir") << int(OpcoesImportacaoKTV::Modo::Substituir) << 0 << true;
    QTest::newRow("decidir: sim") << int(OpcoesImportacaoKTV::Modo::Decidir) << int(MessageService::mrYes) << true;
    QTest::newRow("decidir: não") << int(OpcoesImportacaoKTV::Modo::Decidir) << int(MessageService::mrNo) << false;
}

void TestImportacaoKTV::modoAoEncontrar()
{
    QFETCH(int, modo);
    QFETCH(int, resposta);
    QFETCH(bool, substitui);
    const QVariantMap h{{"h", m_kantoval}};
    // Has the number of the edition's "Castelo forte" but another name and the mark N, so the end
    // result shows which of the two was kept.
    m_db->Execute("INSERT INTO Musicas (Nome, CodHinario, NumHino, Importada) VALUES ('Castelo da igreja', :h, '000002', 'N')", h);
    m_db->Execute("INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Importada) VALUES ('000003', 'Leitura da igreja', :h, 'N')", h);
    // "Adoração" is also the theme the edition gives this reading, so an import that did not look
    // first would make the link twice.
    m_db->Execute("INSERT INTO LeiturasXTemas (CodLeitura, Tema) SELECT Codigo, 'Adoração' FROM LeiturasBiblicas");
    OpcoesImportacaoKTV opcoes;
    opcoes.modo = OpcoesImportacaoKTV::Modo(modo);
    QList<int> respostas;
    // Two answers, one for the hymn and one for the reading. In the other modes none is queued,
    // and the count of questions below catches any that is asked.
    if (resposta != 0)
        respostas = {resposta, resposta};
    QVERIFY(importaCom(opcoes, respostas));
    QVERIFY(!m_mensagens.pendingAnswers());
    const QStringList perguntas = m_mensagens.texts().filter(QStringLiteral("Deseja substituir as informações existente"));
    QCOMPARE(perguntas.size(), resposta != 0 ? 2 : 0);
    if (resposta != 0) {
        // The number is shown with three digits, so 000002 is read as 002.
        QCOMPARE(perguntas.at(0), QStringLiteral("  O hino \"Castelo forte\", de número 002 já foi cadastrado. Deseja substituir as "
                                                 "informações existente pelas informações corrigidas e revisadas do KTV Digital?"));
        QVERIFY(perguntas.at(1).startsWith(QStringLiteral("  A leitura de número 003 já foi cadastrada.")));
    }
    // These three are new to the hymnal and are imported in each mode; the mode decides only about
    // numbers 2 and 3.
    QStringList esperado{"000001 Santo, santo, santo S", "000212 Saudai o nome de Jesus S", "000004 Confissão S"};
    esperado << (substitui ? QStringLiteral("000002 Castelo forte S") : QStringLiteral("000002 Castelo da igreja N"))
             << (substitui ? QStringLiteral("000003 Chamada à adoração S") : QStringLiteral("000003 Leitura da igreja N"));
    // Sorted to match conteudoDoHinario(), which orders its rows by the same text.
    esperado.sort();
    QCOMPARE(conteudoDoHinario(), esperado);
    QCOMPARE(conta(*m_db, "LeiturasXTemas"), 1);
    // This line belongs to the mode that does not import. A No given to the question leaves the
    // reading just as it was, but without this line in the log.
    QCOMPARE(m_log.contains(QStringLiteral("  A  leitura de número 003 já existia e não foi importada.")),
             modo == int(OpcoesImportacaoKTV::Modo::NaoImportar));
    // The whole tables were asked for: every flag is written.
    QVERIFY(m_flags->Read(SharedKeys::ImportouInfoMusicasKTV));
    QVERIFY(m_flags->Read(SharedKeys::ImportouLeiturasKTV));
}

// "Apenas um hino": only the hymn (and the reading) of the number typed, with
// the files of that hymn alone, each confirmed first; the flags of the whole
// tables stay as they were, so a later import still brings the rest.
void TestImportacaoKTV::apenasUmHino_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QList<int>>("respostas");  // to the questions after the first one
    QTest::addColumn<QStringList>("perguntas");  // the confirmations asked
    QTest::addColumn<QStringList>("conteudo");
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<QStringList>("recusas");
    const int sim = MessageService::mrYes, nao = MessageService::mrNo;
    // These three build the confirmations word for word, in the number form the user typed, so
    // that a row can list exactly which ones it expects.
    const auto hino = [](const char *n) {
        return QStringLiteral("Você escolheu importar apenas o hino de nº \"%1\". Confirma a importação apenas deste hino?").arg(n);
    };
    const auto arquivos = [](const char *n) {
        return QStringLiteral("Você escolheu importar arquivos apenas do hino de nº \"%1\". Confirma a importação de arquivos "
                              "apenas deste hino?").arg(n);
    };
    const auto leitura = [](const char *n) {
        return QStringLiteral("Você escolheu importar apenas a leitura de nº \"%1\". Confirma a importação apenas desta leitura?").arg(n);
    };
    const QString leituraRecusada = QStringLiteral("Número de leitura inválida! O número deverá estar entre 003 e 608.");
    // The number lies in the range of the readings too, so all three steps ask, although the
    // edition has no reading 212. Without one, the content is the hymn alone.
    QTest::newRow("hino 212") << "212" << QList<int>{sim, sim, sim}
                              << QStringList{hino("212"), arquivos("212"), leitura("212")}
                              << QStringList{"000212 Saudai o nome de Jesus S"}
                              << QStringList{"CKTV212.rtf", "KTVCIF 212.pdf", "KTVCon 212.pdf", "KTVFAC 212.mid", "KTVLetra212.ppt"}
                              << QStringList{};
    // The other way round: there is no hymn 3 in the fixture, so both hymn steps are confirmed and
    // bring nothing, and only the reading comes in.
    QTest::newRow("leitura 3") << "003" << QList<int>{sim, sim, sim}
                               << QStringList{hino("003"), arquivos("003"), leitura("003")}
                               << QStringList{"000003 Chamada à adoração S"} << QStringList{} << QStringList{};
    // Hymn 1 is a valid number and is asked about twice, for the hymn and for its files. Readings
    // begin at 003, so that step refuses 1 without asking, and two answers are enough.
    QTest::newRow("recusado pelo usuário") << "001" << QList<int>{nao, nao} << QStringList{hino("001"), arquivos("001")}
                                           << QStringList{} << QStringList{} << QStringList{leituraRecusada};
    // 700 is past both limits, 613 for hymns and 608 for readings, so nothing is asked and no
    // answer is queued.
    QTest::newRow("fora dos números do hinário")
        << "700" << QList<int>{} << QStringList{} << QStringList{} << QStringList{}
        << QStringList{"Número de hino inválido! O número deverá estar entre 1 e 613.", leituraRecusada};
}

void TestImportacaoKTV::apenasUmHino()
{
    QFETCH(QString, numero);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, perguntas);
    QFETCH(QStringList, conteudo);
    QFETCH(QStringList, arquivos);
    QFETCH(QStringList, recusas);
    OpcoesImportacaoKTV opcoes;
    opcoes.apenasUm = true;
    opcoes.numero = numero;
    QVERIFY(importaCom(opcoes, respostas));
    QVERIFY(!m_mensagens.pendingAnswers());
    // Compared as a whole list, so the order of the confirmations counts, and a question too many
    // fails as much as one missing.
    QCOMPARE(m_mensagens.texts().filter(QStringLiteral("Você escolheu")), perguntas);
    QCOMPARE(conteudoDoHinario(), conteudo);
    QStringList nomes;
    // The folder is cut off because only the choice of files matters here; where they are placed
    // is checked in importaEdicao().
    for (const QString &caminho : coluna(*m_db, "SELECT CaminhoArquivo FROM ArquivosMusicais"))
        nomes << QFileInfo(caminho).fileName();
    // The query gives no order, so the names are sorted before they are compared.
    nomes.sort();
    QCOMPARE(nomes, arquivos);
    // A number refused is told once, however many steps ask for it.
    QCOMPARE(m_mensagens.texts().filter(QStringLiteral("Número de")), recusas);
    // No hymn of another number was looked for.
    QVERIFY(m_mensagens.texts().filter(QStringLiteral("não encontrado")).isEmpty());
    // A flag set here would make a later import take these tables for finished and pass over the
    // other hymns and readings.
    for (const BoolKey &flag : {SharedKeys::ImportouInfoMusicasKTV, SharedKeys::ImportouArquivosMusicaisKTV,
                                SharedKeys::ImportouLeiturasKTV})
        QVERIFY2(!m_flags->Read(flag), flag.key);
    // Both options are still set, as the whole tables have yet to be imported.
    QVERIFY(opcoes.infoHinos && opcoes.leituras);
}

// No window is opened by these tests, so a QCoreApplication is enough and they run without a
// display.
QTEST_GUILESS_MAIN(TestImportacaoKTV)
#include "tst_ImportacaoKTV.moc"
