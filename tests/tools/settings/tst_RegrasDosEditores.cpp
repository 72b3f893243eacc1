/*
 * Runs the rules behind the two settings editors as plain functions: text or choices go in, and a
 * message, a state or a preset comes out. A function ending in _data fills a table, and the slot
 * of the same name runs once for each row, fetching the columns by name, so names and types must
 * agree in both. Rows cannot know the temporary folder, so they write '@' for it and the test puts
 * the real path in before calling the rule. An empty message stands for acceptance, and refusals
 * are compared with the exact Portuguese wording or with its start or end.
 */
#include "core/settings/LocalSettings.h"
#include "core/settings/SharedSettings.h"
#include "tools/settings/ChecagemDePasta.h"
#include "tools/settings/PresetsDeDenominacao.h"
#include "tools/settings/RegrasDeArquitetura.h"
#include "tools/settings/TdmGensetter.h"
#include "tools/settings/TdmLocsetter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The rules of the two settings editors that need no window.
namespace {

// Writes the bytes as given, with no line-end conversion, over what the file held. The file is
// closed when the helper returns, so the code under test can open it at once. A failed open marks
// the test as failed but leaves just this helper, since QVERIFY is a plain return.
void grava(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The parentheses matter: u8("x") calls this function, while u8"x" would be a C++ literal prefix
// and give no QString.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Holds no members, so a test leaves nothing for the next one; those that need files make their
// own temporary folder, deleted when they end.
class TestRegrasDosEditores : public QObject
{
    Q_OBJECT

private slots:
    void checagemDePasta_data();
    void checagemDePasta();
    void okDoLocsetter_data();
    void okDoLocsetter();
    void regrasDeArquitetura();
    void presets_data();
    void presets();
    void localizacaoDoArquivoGeral_data();
    void localizacaoDoArquivoGeral();
    void intervaloDeEnvio_data();
    void intervaloDeEnvio();
    void pastaDeBackup();
    void componenteFicaNumaChave();
};

void TestRegrasDosEditores::checagemDePasta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceita");
    // Leaving the field empty, or filling it with blanks, is a valid answer: the check is about
    // folders that were named.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blanks") << "   " << true;
    QTest::newRow("existing absolute") << "@/Fotos" << true;
    QTest::newRow("existing, final slash") << "@/Fotos/" << true;
    // Accepted because the name is looked up inside the ProgramFolder handed to the check, where
    // the test has created Fotos.
    QTest::newRow("relative to the program folder") << "Fotos" << true;
    QTest::newRow("missing") << "@/Nada" << false;
    // The path exists, so this row fails if the check asks for existence without asking for a
    // folder.
    QTest::newRow("a file, not a folder") << "@/arquivo.txt" << false;
    QTest::newRow("short text is checked too") << "D" << false;
    QTest::newRow("drive form") << "D:\\" << false;
}

void TestRegrasDosEditores::checagemDePasta()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceita);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Fotos")));
    grava(dir.filePath(QStringLiteral("arquivo.txt")), "x");
    // With a temporary folder /tmp/a, "@/Nada" becomes "/tmp/a/Nada"; rows without '@', such as
    // "Fotos" or "D", go in unchanged.
    texto.replace(QLatin1Char('@'), dir.path());
    const QString erro = ChecagemDePasta::Verifica(QStringLiteral("Fotos"), texto, ProgramFolder(dir.path()));
    QCOMPARE(erro.isEmpty(), aceita);
    // The message quotes the text as it was typed, not a resolved path: "D" gives "A pasta contida
    // em Fotos(D) não existe!". The word Fotos here is the caption passed as the first argument,
    // not the folder on disk.
    if (!aceita)
        QCOMPARE(erro, u8("A pasta contida em Fotos(") + texto + u8(") não existe!"));
}

void TestRegrasDosEditores::okDoLocsetter_data()
{
    QTest::addColumn<bool>("secundaria");
    QTest::addColumn<QString>("principal");
    // Index into TdmLocsetter::Pastas() of the one folder to be made wrong.
    QTest::addColumn<int>("pastaErrada"); // -1: none
    QTest::addColumn<QString>("bd");
    QTest::addColumn<QString>("modelo");
    // The Campo value as an int, which leaves -1 free to mean that no failure is expected.
    QTest::addColumn<int>("campo");     // -1: accepted
    // Index of the refused folder, or -1 when the failure concerns another field.
    QTest::addColumn<int>("pasta");
    QTest::addColumn<QString>("mensagem");
    using C = TdmLocsetter::Campo;
    const QString bd = QStringLiteral("@/Quorvelle.mdb");
    QTest::newRow("all good") << false << "" << -1 << bd << "" << -1 << -1 << "";
    // The same missing folder is refused in the next row, where the station is secondary; here it
    // must be ignored.
    QTest::newRow("principal folder is not checked on a principal station")
        << false << "@/nada" << -1 << bd << "" << -1 << -1 << "";
    // The database is missing too, so the row also shows that the principal folder is reported
    // ahead of it.
    QTest::newRow("secondary, principal folder missing")
        << true << "@/nada" << 0 << "@/x.mdb" << "" << int(C::PastaPrincipal) << -1
        << u8("A pasta contida em Pasta do QUORVELLE na máquina principal(@/nada) não existe!");
    QTest::newRow("Letras is checked before Harmonias")
        << false << "" << 1 << bd << "" << int(C::Pasta) << 1 << u8("A pasta contida em Letras(@/nada) não existe!");
    QTest::newRow("a later folder") << false << "" << 10 << bd << "" << int(C::Pasta) << 10
                                    << u8("A pasta contida em Planilhas(@/nada) não existe!");
    // Two things are wrong, folder 7 and the database, and the single failure returned must name
    // the folder.
    QTest::newRow("folders before the database")
        << false << "" << 7 << "@/x.mdb" << "" << int(C::Pasta) << 7 << u8("A pasta contida em Fotos(@/nada) não existe!");
    QTest::newRow("database missing") << false << "" << -1 << "@/x.mdb" << "" << int(C::CaminhoBD) << -1
                                      << u8("O arquivo @/x.mdb não existe!");
    // An empty template passes in the other rows; one that is given has to exist.
    QTest::newRow("slide template missing") << false << "" << -1 << bd << "@/modelo.ppt" << int(C::CaminhoModelo) << -1
                                            << u8("O arquivo @/modelo.ppt não existe!");
    // This file does exist, so the refusal comes from its extension. The field is the same as for
    // a missing database, but the message differs.
    QTest::newRow("database not an .mdb")
        << false << "" << -1 << "@/dados.db" << "" << int(C::CaminhoBD) << -1
        << u8("O arquivo de banco de dados não foi encontrado na pasta definida na configuração do Quorvelle "
              "(\"@/dados.db\"! Escolha um  novo caminho clicando na aba \"Banco de Dados\" e altere seu caminho "
              "clicando no botão \"...\" ao lado da caixa de texto com o nome \"Caminho do Banco de Dados\".");
    QTest::newRow("extension in any case") << false << "" << -1 << "@/QUORVELLE.MDB" << "" << -1 << -1 << "";
}

void TestRegrasDosEditores::okDoLocsetter()
{
    QFETCH(bool, secundaria);
    QFETCH(QString, principal);
    QFETCH(int, pastaErrada);
    QFETCH(QString, bd);
    QFETCH(QString, modelo);
    QFETCH(int, campo);
    QFETCH(int, pasta);
    QFETCH(QString, mensagem);
    QTemporaryDir dir;
    // Where file names are case-sensitive, the row with the upper-case name needs a file of its
    // own; elsewhere the second write just repeats the first.
    for (const char *name : {"Quorvelle.mdb", "QUORVELLE.MDB", "dados.db"})
        grava(dir.filePath(QLatin1String(name)), "x");
    // Takes its text by value, so the fetched columns stay as they are. It serves the inputs and
    // the expected message alike, which keeps the paths in both equal.
    const auto real = [&](QString t) { return t.replace(QLatin1Char('@'), dir.path()); };
    TdmLocsetter::Dados dados;
    dados.secundaria = secundaria;
    dados.pastaPrincipal = real(principal);
    // Sized by Pastas() so that the list has one path per folder the rule knows. The temporary
    // folder itself serves as the good path, and the wrong index gets one that was not created.
    for (int i = 0; i < TdmLocsetter::Pastas().size(); ++i)
        dados.pastas << (i == pastaErrada ? real(QStringLiteral("@/nada")) : dir.path());
    // The secondary row names folder 0 as wrong, and this puts a real path back, leaving the
    // principal folder and the database as what is wrong there.
    if (secundaria)
        dados.pastas[0] = dir.path();
    dados.caminhoBD = real(bd);
    dados.caminhoModelo = real(modelo);
    const auto falha = TdmLocsetter(ProgramFolder(dir.path())).VerificaOK(dados);
    QCOMPARE(falha.has_value(), campo >= 0);
    // An accepted row ends here, because the lines below read through the optional.
    if (!falha)
        return;
    QCOMPARE(int(falha->campo), campo);
    QCOMPARE(falha->pasta, pasta);
    QCOMPARE(falha->mensagem, real(mensagem));
}

// Each click gives the enabled buttons and the selections the user sees.
void TestRegrasDosEditores::regrasDeArquitetura()
{
    // With "M" the state comes out as principal although false is passed in; with "R" below, the
    // same false comes out as not principal.
    const EstadoDaArquitetura mono = RegrasDeArquitetura::AoEscolherConfig(QStringLiteral("M"), false);
    QVERIFY(!mono.estacoesHabilitadas);
    QVERIFY(mono.principal);
    QVERIFY(!mono.pastaHabilitada && mono.esvaziaPasta);
    QVERIFY(!mono.viaRedeHabilitada && mono.webEManualHabilitadas);
    QCOMPARE(mono.forma, QStringLiteral("W"));

    const EstadoDaArquitetura rede = RegrasDeArquitetura::AoEscolherConfig(QStringLiteral("R"), false);
    QVERIFY(rede.estacoesHabilitadas && !rede.principal);
    QVERIFY(rede.pastaHabilitada && !rede.esvaziaPasta);
    QVERIFY(rede.viaRedeHabilitada && !rede.webEManualHabilitadas);
    QCOMPARE(rede.forma, QStringLiteral("R"));

    // Going back to the principal station under "R" keeps the stations enabled, asks for the
    // folder to be emptied and turns the form from "R" back to "W".
    const EstadoDaArquitetura volta = RegrasDeArquitetura::AoEscolherEstacao(QStringLiteral("R"), true);
    QVERIFY(volta.estacoesHabilitadas && volta.principal && volta.esvaziaPasta);
    QCOMPARE(volta.forma, QStringLiteral("W"));

    // Opening shows what is stored and empties nothing.
    const EstadoDaArquitetura aberto = RegrasDeArquitetura::AoCarregar(QStringLiteral("R"), QStringLiteral("S"));
    // The form is left empty here, unlike after a click, where it comes back as "W" or "R".
    QVERIFY(aberto.pastaHabilitada && !aberto.esvaziaPasta && aberto.forma.isEmpty());
}

void TestRegrasDosEditores::presets_data()
{
    QTest::addColumn<QString>("nome");
    // In the order regional, distrital, microregiao; an empty text is an expected value, not a
    // sign to skip the comparison.
    QTest::addColumn<QStringList>("orgaos");
    QTest::addColumn<QVariant>("congregacao"); // invalid: unchanged
    QTest::addColumn<QVariant>("batismo");
    // An invalid QVariant differs from QVariant(false): the first expects the preset to leave the
    // setting alone, the second expects it to be set to false.
    const QVariant same;
    QTest::newRow("CBB") << u8("Convenção Batista Brasileira")
                         << QStringList{u8("Convenção"), u8("Associação"), u8("Microregião")}
                         << QVariant(u8("Congregação")) << QVariant(false);
    QTest::newRow("CBN") << u8("Convenção Batista Nacional") << QStringList{u8("Estadual"), u8("Associação"), ""}
                         << QVariant(u8("Congregação")) << QVariant(true);
    QTest::newRow("IPB") << u8("Igreja Presbiteriana do Brasil") << QStringList{u8("Sínodo"), u8("Presbitério"), ""}
                         << QVariant(u8("Congregação")) << QVariant(false);
    // Presets are found by the text of the name, so a name can have one without being offered in
    // the list.
    QTest::newRow("typed, not in the list")
        << u8("Igreja Presbiteriana Renovada do Brasil") << QStringList{u8("Sínodo"), u8("Presbitério"), ""}
        << QVariant(u8("Congregação")) << QVariant(true);
    QTest::newRow("Sara") << u8("Comunidade Evangélica Sara Nossa Terra") << QStringList{"", "", ""} << same
                          << QVariant(true);
    QTest::newRow("AD") << u8("Igreja Evangélica Assembléia de Deus") << QStringList{"", "", ""}
                        << QVariant(u8("Filial")) << QVariant(true);
    QTest::newRow("Metodista") << u8("Igreja Metodista") << QStringList{u8("Região eclesiástica"), "", ""} << same
                               << QVariant(true);
    QTest::newRow("Anglicana") << u8("Igreja Episcopal Anglicana do Brasil")
                               << QStringList{u8("Diocese/Distrito"), "", ""} << same << QVariant(true);
    QTest::newRow("in the list, no preset") << u8("Igreja Universal do Reino de Deus") << QStringList{"", "", ""}
                                            << same << same;
    // A beginning of "Igreja Metodista" must not match it, or a preset would be applied while the
    // user is still typing.
    QTest::newRow("half typed") << u8("Igreja Metod") << QStringList{"", "", ""} << same << same;
}

void TestRegrasDosEditores::presets()
{
    QFETCH(QString, nome);
    QFETCH(QStringList, orgaos);
    QFETCH(QVariant, congregacao);
    QFETCH(QVariant, batismo);
    const PresetsDeDenominacao::Preset p = PresetsDeDenominacao::De(nome);
    // The extra parentheses keep the commas inside the braces from being taken as macro arguments.
    QCOMPARE((QStringList{p.regional, p.distrital, p.microregiao}), orgaos);
    // An absent value turns into an invalid QVariant, the same form the table uses for unchanged.
    QCOMPARE(p.congregacao ? QVariant(*p.congregacao) : QVariant(), congregacao);
    QCOMPARE(p.batismoNoES ? QVariant(*p.batismoNoES) : QVariant(), batismo);
    // Does not depend on the row: it pins how many names are offered, so adding or removing one
    // means changing this number.
    QCOMPARE(PresetsDeDenominacao::Nomes().size(), 20);
}

void TestRegrasDosEditores::localizacaoDoArquivoGeral_data()
{
    QTest::addColumn<QByteArray>("local");  // empty: no local file
    QTest::addColumn<QByteArray>("remoto"); // in the principal station's folder; empty: none
    QTest::addColumn<bool>("acha");
    QTest::addColumn<QString>("inicioDoErro");
    const QByteArray igreja("[Personalizacao]\nNomeIgreja=Igreja da Paz\n");
    const QString semArquivo = u8("O caminho do arquivo ini remoto é inexistente ou inválido!");
    QTest::newRow("principal") << QByteArray("[Arquitetura]\nTipoEstacao=P\n") << igreja << true << "";
    // A missing TipoEstacao is treated as the principal, whereas an unknown one such as X, further
    // down, is refused.
    QTest::newRow("no station type is the principal")
        << QByteArray("[Arquitetura]\nConfig=M\n") << igreja << true << "";
    QTest::newRow("secondary") << QByteArray("[Arquitetura]\nTipoEstacao=S\nCaminhoPastaMaqPrincipal=@/principal\n")
                               << igreja << true << "";
    QTest::newRow("secondary without the principal folder")
        << QByteArray("[Arquitetura]\nTipoEstacao=S\nCaminhoPastaMaqPrincipal=\n") << igreja << false
        << u8("Esta máquina está configurada como estação secundária, mas a pasta do QUORVELLE na máquina principal "
              "não foi informada");
    QTest::newRow("another station type") << QByteArray("[Arquitetura]\nTipoEstacao=X\n") << igreja << false
                                          << semArquivo;
    // The shared file is in place in this row, yet without a local file the search must fail.
    QTest::newRow("no local file") << QByteArray() << igreja << false << semArquivo;
    QTest::newRow("no shared file") << QByteArray("[Arquitetura]\nTipoEstacao=P\n") << QByteArray() << false
                                    << semArquivo;
    // The shared file exists but lacks NomeIgreja, which gives a different message from a file
    // that is not found.
    QTest::newRow("shared file without the church name")
        << QByteArray("[Arquitetura]\nTipoEstacao=P\n") << QByteArray("[BD]\nOpcaoBackUp=S\n") << false
        << u8("Arquivo de inicialização não encontrado!");
    // What counts is that the key is present, not that it has a value.
    QTest::newRow("church name empty is there")
        << QByteArray("[Arquitetura]\nTipoEstacao=P\n") << QByteArray("[Personalizacao]\nNomeIgreja=\n") << true << "";
}

void TestRegrasDosEditores::localizacaoDoArquivoGeral()
{
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, remoto);
    QFETCH(bool, acha);
    QFETCH(QString, inicioDoErro);
    QTemporaryDir dir;
    const QString principal = dir.filePath(QStringLiteral("principal"));
    const QString estacao = dir.filePath(QStringLiteral("estacao"));
    QVERIFY(QDir().mkpath(principal) && QDir().mkpath(estacao));
    // Chooses the folder the program is run from: a secondary station starts in estacao and must
    // reach the other folder through its ini file, while the remaining rows start in principal,
    // beside the shared file.
    const bool secundaria = local.contains("TipoEstacao=S");
    const QString pasta = secundaria ? estacao : principal;
    // An empty column means that no file is written, which is not the same as an empty file. The
    // '@' is replaced here because the path of the principal folder is part of the ini text.
    if (!local.isEmpty())
        grava(pasta + QStringLiteral("/Quorvelle.ini"), local.replace("@", dir.path().toUtf8()));
    if (!remoto.isEmpty())
        grava(principal + QStringLiteral("/QuorvelleRemoto.ini"), remoto);
    const TdmGensetter::Localizacao achado = TdmGensetter::Localiza(ProgramFolder(pasta));
    QCOMPARE(achado.erro.isEmpty(), acha);
    // The path is compared as text, so it must be the folder, one slash and the file name, with
    // nothing appended or rewritten.
    if (acha)
        QCOMPARE(achado.caminho, principal + QStringLiteral("/QuorvelleRemoto.ini"));
    else
        QVERIFY2(achado.erro.startsWith(inicioDoErro), qPrintable(achado.erro));
}

void TestRegrasDosEditores::intervaloDeEnvio_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("default") << "3000" << true;
    // The limit itself: 100 passes and 99, two rows below, does not.
    QTest::newRow("the least") << "100" << true;
    QTest::newRow("blanks around") << " 250 " << true;
    QTest::newRow("too short") << "99" << false;
    QTest::newRow("fifty") << "50" << false;
    QTest::newRow("negative") << "-500" << false;
    // Well above the limit, but refused because of the decimal part.
    QTest::newRow("not a whole number") << "1000.5" << false;
    QTest::newRow("words") << "tres mil" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRegrasDosEditores::intervaloDeEnvio()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceita);
    const QString erro = TdmGensetter::VerificaIntervalo(texto);
    QCOMPARE(erro.isEmpty(), aceita);
    if (!aceita)
        QCOMPARE(erro, u8("Você deve colocar um número inteiro maior que 100 no intervalo de envio de e-mails"));
}

void TestRegrasDosEditores::pastaDeBackup()
{
    QTemporaryDir dir;
    // The result is a question for the user, not a refusal; an existing folder gives an empty
    // text, meaning there is nothing to ask.
    QVERIFY(TdmGensetter::PerguntaDaPastaDeBackup(dir.path()).isEmpty());
    QCOMPARE(TdmGensetter::PerguntaDaPastaDeBackup(QStringLiteral("  ")),
             u8("Caminho da pasta para backup vazio!Deseja salvar assim mesmo?"));
    // The folder pendrive is not created, so the path is well formed but leads nowhere. Just the
    // start and the end of the long text are compared.
    const QString longa = TdmGensetter::PerguntaDaPastaDeBackup(dir.filePath(QStringLiteral("pendrive")));
    QVERIFY(longa.startsWith(u8("O caminho da pasta para backup do banco de dados não é um caminho válido.É possível")));
    QVERIFY(longa.endsWith(u8("conectado à máquina no momento.Deseja salvar assim mesmo?")));
}

// The editor writes the word under the key the main program reads, and an
// older file's word under the editor's former key is read until then.
void TestRegrasDosEditores::componenteFicaNumaChave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QuorvelleRemoto.ini"));
    grava(path, "[Celulas]\nNomeComponenteDeCelula=Integrante\n");
    // Opened with the Gensetter reader, which finds the word although the file has it under the
    // former key alone.
    SharedSettings remoto(path, ProgramFolder(dir.path()), SettingsReader::Gensetter);
    QCOMPARE(remoto.NomeComponente(), QStringLiteral("Integrante"));
    TdmGensetter::GravaComponente(remoto, QStringLiteral("Discípulo"));
    // A second object on the same path, opened after the write and without the editor's reader,
    // stands in for the main program.
    const SharedSettings principal(path, ProgramFolder(dir.path()));
    QCOMPARE(principal.NomeComponente(), QStringLiteral("Discípulo"));
    // The section must list exactly this key, so the write also has to remove
    // NomeComponenteDeCelula; a leftover would give one word two places.
    QCOMPARE(principal.ini().ReadSection(QStringLiteral("Celulas")), QStringList{QStringLiteral("NomeComponente")});
}

// Starts a QCoreApplication without a GUI, so a test that creates a widget belongs in another
// program.
QTEST_GUILESS_MAIN(TestRegrasDosEditores)
#include "tst_RegrasDosEditores.moc"
