/*
 * Loads TMainSettings from small INI files written to a temporary folder and checks what its
 * getters return. The table-driven cases give the INI text, a property name and the expected
 * value; the name is looked up in a table of getters, so one test body serves many properties. The
 * local load takes the date to use as today, and the shared load takes a function that finds
 * history type codes and a service that collects messages. The remaining tests cover behaviour a
 * single row can't show: values written back to the file, loads repeated on one object, a load
 * that stops halfway, and a lookup against a real database.
 */
#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/SharedSettings.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Getter = std::function<QVariant(const TMainSettings &)>;

// The key is the getter's own name turned into text, so the name in a row and the method called
// can't drift apart. The value keeps the getter's return type inside the QVariant.
#define GETTER(Name) {QStringLiteral(#Name), [](const TMainSettings &s) { return QVariant::fromValue(s.Name()); }}
// For getters that return font style flags: they are reduced to a plain int, the same form styleOf
// gives the expected values, so both sides of the comparison hold an int.
#define STYLE(Name) {QStringLiteral(#Name), [](const TMainSettings &s) { return QVariant(int(s.Name().toInt())); }}

// Built once, on the first call, then shared by all rows. A property used in a row of local_data
// or shared_data needs an entry here, or checkProperty fails with the property's name.
const QHash<QString, Getter> &getters()
{
    static const QHash<QString, Getter> table = {
        GETTER(FonteHarmonia), GETTER(TamFonteHarmonia), GETTER(CorFonteHarmonia), STYLE(EstiloHarmonia),
        GETTER(FonteLetra), STYLE(EstiloLetra), GETTER(TamFonteLetraParaDatashow),
        GETTER(CorFonteLetraParaDatashow), STYLE(EstiloPesquisa), STYLE(EstiloItemLiturgia),
        GETTER(TamFonteLetraLiturgia), GETTER(ProcuraTom), GETTER(FormatoTom), GETTER(Separacao),
        GETTER(IncluiTituloTransp), GETTER(AlinhamentoLetraParaDatashow), GETTER(CaminhoBD),
        GETTER(PastaHarmonia), GETTER(PastaFotos), GETTER(PastaLiturgia), GETTER(PastaModeloLiturgia),
        GETTER(PastaPlanilhas), GETTER(DataInicEventos), GETTER(DataFimEventos), GETTER(VersaoPDF),
        GETTER(IdadeNoCadastro), GETTER(NomesAdPartXFunc), GETTER(ArquiteturaTipoEstacao),
        GETTER(NumDigitosNumPat), GETTER(NumDigitosNumId), GETTER(NomeIgreja), GETTER(EndIgreja),
        GETTER(TelIgreja), GETTER(LocalBackUp), GETTER(UltimoBackUp), GETTER(IntervaloEnvio),
        GETTER(ConfigSomMesa), GETTER(Estadual), GETTER(Regional), GETTER(Microregiao),
        GETTER(NomeInicialIgrejaPedidoCarta), GETTER(BatismoNoES), GETTER(SQLColunasBatismoNoES),
        GETTER(SQLColunasSemBatismoNoES), GETTER(Congregacao), GETTER(NomeCelulaSingular),
        GETTER(NomeCelulaPlural), GETTER(GeneroCelula), GETTER(NomeComponenteDeCelula),
        GETTER(CelulasPontualidade), GETTER(VinculoMembro), GETTER(VinculoExcluido), GETTER(Vinculo1),
        GETTER(Vinculo2), GETTER(VinculoAtivo), GETTER(VinculoEscola), GETTER(NomeVinculo),
        GETTER(Info1), GETTER(MovDemissao), GETTER(EBDBiblia), GETTER(ExtensaoPlanilhaPadrao),
        GETTER(Pais), GETTER(MascaraTelefones), GETTER(TextoCarteiraDeMembro), GETTER(SepComp),
        GETTER(SepNum), GETTER(JaGerouNumId), GETTER(JaGerouNumPat), GETTER(OpcaoBackUp),
        GETTER(CodTipoHistoricoSaidaDeCelula), GETTER(CodTipoHistoricoSaidaDeTreinamento),
        GETTER(ConfigReg),
    };
    return table;
}

// Ends with a slash because the expected paths are made by plain concatenation: kFolder + "BackUp"
// gives /opt/quorvelle/BackUp.
const QString kFolder = QStringLiteral("/opt/quorvelle/");
// Handed to the local load as the current date, so the agenda defaults can be compared with a
// fixed value whatever day the tests run.
const QDate kToday(2026, 3, 10);

// Taking the flags type as parameter lets both a single FontStyle and a combination such as Italic
// | Underline be passed.
int styleOf(FontStyles styles) { return styles.toInt(); }

} // namespace

// Qt Test calls each private slot, and a slot whose name ends in _data first supplies the rows for
// the slot of the same name, which then runs once per row. One object serves the whole run, so the
// folder and the file counter are shared between tests, while settings objects are created inside
// each test.
class tst_TMainSettings : public QObject
{
    Q_OBJECT

private:
    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Raised before each use, so the first file is f1.ini and no two calls of writeIni share a
    // path. That matters because some tests write to their file, and a later row must not find
    // those changes.
    int m_file = 0;

    // Writes the text as UTF-8, which the accented names in the rows depend on. The QFile is
    // local, so it is closed and flushed on return, before the caller opens the path for reading.
    QString writeIni(const QString &contents)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_file));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents.toUtf8());
        return path;
    }

    // Shares its name with the test slot local(); the path argument selects this overload. It
    // stands outside the slots section, so Qt Test does not run it as a test. The same holds for
    // shared() below.
    static LocalSettings local(const QString &path) { return LocalSettings(path, ProgramFolder(kFolder)); }
    static SharedSettings shared(const QString &path) { return SharedSettings(path, ProgramFolder(kFolder)); }

    // Answers the shared load's search for a history type by name, without a database. Just two
    // names have a code; for others the empty result makes the load keep -9999.
    static std::optional<int> knownTypes(const QString &nome)
    {
        if (nome == QStringLiteral("Saída de célula"))
            return 31;
        if (nome == QStringLiteral("Saída de turma"))
            return 12;
        return std::nullopt;
    }

    // QVERIFY2 and QCOMPARE return from this function alone, not from the test that called it, so
    // callers use it as their last step.
    void checkProperty(const TMainSettings &settings, const QString &property, const QVariant &expected)
    {
        // Must come before the lookup: value() on a missing key would return an empty
        // std::function, and calling that throws instead of reporting which property is missing.
        QVERIFY2(getters().contains(property), qPrintable(property));
        const QVariant actual = getters().value(property)(settings);
        QCOMPARE(actual, expected);
    }

private slots:
    // Rows with an empty ini text still get a file, one without keys, so their expected values are
    // the defaults. Missing files have their own test.
    void local_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");

        const int bold = styleOf(FontStyle::Bold);
        QTest::newRow("font name default") << "" << "FonteHarmonia" << QVariant("Tahoma");
        QTest::newRow("font size default") << "" << "TamFonteHarmonia" << QVariant(10);
        QTest::newRow("slide size default") << "" << "TamFonteLetraParaDatashow" << QVariant(36);
        QTest::newRow("colour default") << "" << "CorFonteLetraParaDatashow" << QVariant(0);
        QTest::newRow("style default bold") << "" << "EstiloHarmonia" << QVariant(bold);
        QTest::newRow("keyword style bold") << "" << "EstiloPesquisa" << QVariant(bold);
        QTest::newRow("liturgy item bold") << "" << "EstiloItemLiturgia" << QVariant(bold);
        // Each of the three keys controls one flag. Negrito=0 keeps bold out, the other two are
        // set, and the result is Italic | Underline.
        QTest::newRow("italic underline no bold")
            << "[Letras]\nNegrito=0\nItalico=1\nSublinhado=1\n" << "EstiloLetra"
            << QVariant(styleOf(FontStyle::Italic | FontStyle::Underline));
        // Negrito is absent here, so bold comes from the default and Italico=1 is added to it
        // instead of replacing it.
        QTest::newRow("bold italic") << "[Harmonia]\nItalico=1\n" << "EstiloHarmonia"
                                     << QVariant(styleOf(FontStyle::Bold | FontStyle::Italic));
        QTest::newRow("font read") << "[Letras]\nNome=Arial\n" << "FonteLetra" << QVariant("Arial");
        QTest::newRow("liturgy font size") << "[FonteLetraLiturgia]\nTamanho=14\n"
                                           << "TamFonteLetraLiturgia" << QVariant(14);
        QTest::newRow("colour read") << "[Harmonia]\nCor=255\n" << "CorFonteHarmonia" << QVariant(255);
        // Text that is not a number gives the same 10 as a missing key. The viewer version is
        // stricter, see viewerVersionNotANumberEndsTheLoad.
        QTest::newRow("size not a number") << "[Harmonia]\nTamanho=doze\n" << "TamFonteHarmonia" << QVariant(10);
        // Booleans are stored as numbers and anything but zero counts as true, so 7 does.
        QTest::newRow("boolean any non-zero") << "[Letras]\nIncluiTitulo=7\n" << "IncluiTituloTransp" << QVariant(true);
        QTest::newRow("boolean not a number") << "[Harmonia]\nProcuraTom=sim\n" << "ProcuraTom" << QVariant(true);
        QTest::newRow("key format") << "" << "FormatoTom" << QVariant("Tom: ");
        QTest::newRow("separation") << "[Letras]\nSeparacao=4\n" << "Separacao" << QVariant(4);
        QTest::newRow("alignment right by default") << "" << "AlinhamentoLetraParaDatashow" << QVariant(1);
        QTest::newRow("database default") << "" << "CaminhoBD" << QVariant(kFolder + "Quorvelle.mdb");
        QTest::newRow("database read") << "[BD]\nCaminho=/srv/igreja/Quorvelle.mdb\n" << "CaminhoBD"
                                       << QVariant("/srv/igreja/Quorvelle.mdb");
        QTest::newRow("chord folder default") << "" << "PastaHarmonia" << QVariant(kFolder + "Arquivos/Harmonias/");
        // The photo folder is returned exactly as stored, with no slash added, unlike the liturgy
        // folders below. Code that joins a file name to it can't count on a trailing separator.
        QTest::newRow("photo folder as stored") << "[Pastas]\nFotos=/srv/fotos\n" << "PastaFotos"
                                                << QVariant("/srv/fotos");
        QTest::newRow("spreadsheet folder default") << "" << "PastaPlanilhas"
                                                    << QVariant(kFolder + "Arquivos/Planilhas/");
        QTest::newRow("liturgy default") << "" << "PastaLiturgia" << QVariant(kFolder + "Arquivos/Liturgias/");
        // The missing slash is appended: /srv/lit becomes /srv/lit/. The next row checks that a
        // slash already there is not doubled.
        QTest::newRow("liturgy gets separator") << "[Liturgia]\nPasta=/srv/lit\n" << "PastaLiturgia"
                                                << QVariant("/srv/lit/");
        QTest::newRow("liturgy keeps separator") << "[Liturgia]\nPasta=/srv/lit/\n" << "PastaLiturgia"
                                                 << QVariant("/srv/lit/");
        // A key that is present but empty does not fall back to the default folder. The separator
        // is still appended to the empty value, which leaves just "/".
        QTest::newRow("empty template folder") << "[Liturgia]\nPastaModelos=\n" << "PastaModeloLiturgia"
                                               << QVariant("/");
        QTest::newRow("agenda start default today") << "" << "DataInicEventos" << QVariant(kToday);
        // Dates are stored day first: 25/12/2026 is 25 December.
        QTest::newRow("agenda end read") << "[Eventos]\nDataFinalAgenda=25/12/2026\n" << "DataFimEventos"
                                         << QVariant(QDate(2026, 12, 25));
        // A value that can't be read as a date falls back to the date passed in, as a missing key
        // does.
        QTest::newRow("agenda date not a date") << "[Eventos]\nDataInicAgenda=ontem\n" << "DataInicEventos"
                                                << QVariant(kToday);
        QTest::newRow("pdf viewer default") << "" << "VersaoPDF" << QVariant(6);
        QTest::newRow("pdf viewer 8") << "[VersaoAplicativos]\nAcrobatReader=8\n" << "VersaoPDF" << QVariant(8);
        QTest::newRow("ages off") << "[InterfaceVisual]\nIdadeNoCadastro=0\n" << "IdadeNoCadastro" << QVariant(false);
        QTest::newRow("search characters") << "" << "NomesAdPartXFunc" << QVariant(3);
        QTest::newRow("station") << "[Arquitetura]\nTipoEstacao=S\n" << "ArquiteturaTipoEstacao" << QVariant("S");
        QTest::newRow("asset digits") << "[NumAutomatica]\nNumPat=7\n" << "NumDigitosNumPat" << QVariant(7);
    }

    // Runs once per row of local_data, each time with a new file and a new settings object, so no
    // value is left over from an earlier row.
    void local()
    {
        QFETCH(QString, ini);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        TMainSettings settings(kFolder);
        settings.CarregaINILocalParaPropriedades(local(writeIni(ini)), kToday);
        checkProperty(settings, property, expected);
    }

    // The file nenhum.ini is never created, and writeIni only makes names like f1.ini, so the path
    // can't exist by accident. The load must succeed and give the defaults of an empty file.
    void localMissingFileGivesDefaults()
    {
        TMainSettings settings(kFolder);
        settings.CarregaINILocalParaPropriedades(local(m_dir.filePath("nenhum.ini")), kToday);
        QCOMPARE(settings.FonteHarmonia(), QStringLiteral("Tahoma"));
        QCOMPARE(settings.DataFimEventos(), kToday);
    }

    // A viewer version that is not a number makes the load throw rather than use the default 6.
    // Properties are assigned as the load proceeds and are not rolled back, so the object is left
    // partly loaded: the database path is the one from the file, while the age switch keeps its
    // initial true although the file says 0.
    void viewerVersionNotANumberEndsTheLoad()
    {
        TMainSettings settings(kFolder);
        const LocalSettings ini = local(writeIni("[BD]\nCaminho=/x/Q.mdb\n[VersaoAplicativos]\nAcrobatReader=seis\n"
                                   "[InterfaceVisual]\nIdadeNoCadastro=0\n"));
        QVERIFY_THROWS_EXCEPTION(MainSettingsError, settings.CarregaINILocalParaPropriedades(ini, kToday));
        QCOMPARE(settings.CaminhoBD(), QStringLiteral("/x/Q.mdb")); // read before the failure
        QCOMPARE(settings.IdadeNoCadastro(), true);                  // never reached
    }

    // Rows for the shared file. Several of them separate a key that is absent from one that is
    // present but empty, as the two cases can give different values.
    void shared_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("church default") << "" << "NomeIgreja" << QVariant("Nome da Igreja");
        // The default has no closing <QL>, and nothing may be cut from its end. The next row does
        // end in <QL>: that last marker is dropped and the inner one stays.
        QTest::newRow("address default whole") << "" << "EndIgreja" << QVariant("Endereço da Igreja");
        QTest::newRow("address two lines")
            << "[Personalizacao]\nEndIgreja=Rua A, 1<QL>Centro<QL>\n" << "EndIgreja" << QVariant("Rua A, 1<QL>Centro");
        QTest::newRow("telephone default") << "" << "TelIgreja" << QVariant("Telefones da Igreja");
        QTest::newRow("backup folder") << "" << "LocalBackUp" << QVariant(kFolder + "BackUp");
        QTest::newRow("backup option default") << "" << "OpcaoBackUp" << QVariant("S");
        // With no backup recorded the property is midnight of 1 January 1900, a valid date and not
        // a null one, so callers can't detect the case with isNull().
        QTest::newRow("last backup default")
            << "" << "UltimoBackUp" << QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        // Day first again, with the time after a blank: 02/03/2026 is 2 March, not 3 February.
        QTest::newRow("last backup read") << "[BD]\nUltimoBackUp=02/03/2026 18:30:05\n" << "UltimoBackUp"
                                          << QVariant(QDateTime(QDate(2026, 3, 2), QTime(18, 30, 5)));
        QTest::newRow("mail interval") << "[Comunicacao]\nIntervaloEnvio=50\n" << "IntervaloEnvio" << QVariant(50);
        QTest::newRow("sound template default") << "" << "ConfigSomMesa"
            << QVariant("Gain =<QL>Low Freq.= Hz<QL>Low Level =<QL>Low Mid Freq.= Hz<QL>Low Mid Level =<QL>"
                        "High Mid Freq.= KHz<QL>High Mid Level =<QL>High Freq.= KHz<QL>High Level =<QL>"
                        "Pan =<QL>Volume = <QL>");
        // Absent and empty differ: without the key the default word Convenção applies, but an
        // empty value gives RegionalDen.
        QTest::newRow("regional absent") << "" << "Regional" << QVariant("Convenção");
        QTest::newRow("regional empty") << "[ConfigDenominacao]\nRegional=\n" << "Regional" << QVariant("RegionalDen");
        // The key is called Distrital while the property it fills is Estadual. Looking for a key
        // named after the property would find nothing here.
        QTest::newRow("district empty") << "[ConfigDenominacao]\nDistrital=\n" << "Estadual" << QVariant("EstadualDen");
        QTest::newRow("district read") << "[ConfigDenominacao]\nDistrital=Presbitério\n" << "Estadual"
                                       << QVariant("Presbitério");
        QTest::newRow("micro empty") << "[ConfigDenominacao]\nMicroregiao=\n" << "Microregiao" << QVariant("MicroDen");
        QTest::newRow("prefix default") << "" << "NomeInicialIgrejaPedidoCarta" << QVariant("Igreja Batista");
        // Known denominations are cut to a short prefix: Igreja Presbiteriana do Brasil becomes
        // Igreja Presbiteriana. The next row has a known name that is used in full.
        QTest::newRow("prefix presbyterian")
            << "[ConfigDenominacao]\nNome=Igreja Presbiteriana do Brasil\n" << "NomeInicialIgrejaPedidoCarta"
            << QVariant("Igreja Presbiteriana");
        QTest::newRow("prefix as it is")
            << "[ConfigDenominacao]\nNome=Igreja Pentecostal Deus é Amor\n" << "NomeInicialIgrejaPedidoCarta"
            << QVariant("Igreja Pentecostal Deus é Amor");
        // An unknown denomination assigns nothing, so a new object still has its initial empty
        // text. On an object loaded before, the earlier prefix stays, see
        // unknownDenominationKeepsTheEarlierPrefix.
        QTest::newRow("prefix unknown stays empty")
            << "[ConfigDenominacao]\nNome=Igreja da Esquina\n" << "NomeInicialIgrejaPedidoCarta" << QVariant("");
        // The two SQL fragments are complementary: with the switch off this one is empty and the
        // placeholder one is filled, with it on the reverse. Both use the same two column aliases
        // and start with a comma, so they can follow a column list and the result has the same
        // column names either way.
        QTest::newRow("baptism columns off") << "" << "SQLColunasBatismoNoES" << QVariant("");
        QTest::newRow("baptism placeholders off") << "" << "SQLColunasSemBatismoNoES"
            << QVariant(", '' as [Batismo no Esp Santo], 1900 as [Ano do Batismo no Esp Santo]");
        QTest::newRow("baptism columns on") << "[ConfigDenominacao]\nBatismoNoES=1\n" << "SQLColunasBatismoNoES"
            << QVariant(", Participantes.BatismoNoES as [Batismo no Esp Santo], "
                        "Participantes.AnoBatismoNoES as [Ano do Batismo no Esp Santo]");
        QTest::newRow("baptism placeholders on") << "[ConfigDenominacao]\nBatismoNoES=1\n"
                                                 << "SQLColunasSemBatismoNoES" << QVariant("");
        QTest::newRow("congregation") << "" << "Congregacao" << QVariant("Congregação");
        QTest::newRow("cell singular") << "" << "NomeCelulaSingular" << QVariant("Pequeno Grupo");
        QTest::newRow("cell plural") << "[Celulas]\nNomePlural=Células\n" << "NomeCelulaPlural" << QVariant("Células");
        QTest::newRow("cell gender") << "[Celulas]\nGenero=F\n" << "GeneroCelula" << QVariant("F");
        QTest::newRow("cell member word default") << "" << "NomeComponenteDeCelula" << QVariant("Participante");
        // Two keys can hold this word. When both are present NomeComponenteDeCelula wins; the next
        // row shows NomeComponente being used when it is alone.
        QTest::newRow("cell member word of the editor")
            << "[Celulas]\nNomeComponenteDeCelula=Integrante\nNomeComponente=Outro\n" << "NomeComponenteDeCelula"
            << QVariant("Integrante");
        QTest::newRow("cell member word older key")
            << "[Celulas]\nNomeComponente=Membro do grupo\n" << "NomeComponenteDeCelula" << QVariant("Membro do grupo");
        QTest::newRow("cell punctuality") << "" << "CelulasPontualidade" << QVariant(true);
        QTest::newRow("bond member") << "" << "VinculoMembro" << QVariant("Membro");
        QTest::newRow("bond excluded") << "" << "VinculoExcluido" << QVariant("Excluído");
        QTest::newRow("bond read") << "[Vinculos]\nMembro=Membro efetivo\n" << "VinculoMembro"
                                   << QVariant("Membro efetivo");
        // With no Vinculo keys in the file the first slot does not stay "Vínculo 1": the load puts
        // the missionary word there. The cases of that rule are in missionaryRule_data.
        QTest::newRow("bond missionary") << "" << "Vinculo1" << QVariant("Missionário(a)");
        QTest::newRow("bond 2 untouched") << "" << "Vinculo2" << QVariant("Vínculo 2");
        QTest::newRow("bond active") << "" << "VinculoAtivo" << QVariant("Ativo");
        QTest::newRow("bond school") << "" << "VinculoEscola" << QVariant("Escola");
        QTest::newRow("bond caption") << "" << "NomeVinculo" << QVariant("Vínculo congregacional");
        QTest::newRow("info 1") << "[InfosCustomizadas]\nInfo1=Dizimista\n" << "Info1" << QVariant("Dizimista");
        QTest::newRow("dismissal") << "" << "MovDemissao" << QVariant("Demissão");
        QTest::newRow("bible switch") << "[EBD]\nBiblia=0\n" << "EBDBiblia" << QVariant(false);
        QTest::newRow("spreadsheet ext") << "" << "ExtensaoPlanilhaPadrao" << QVariant(".xls");
        // No name is configured, so the default one, Saída de célula, is searched for and
        // knownTypes answers 31.
        QTest::newRow("history found") << "" << "CodTipoHistoricoSaidaDeCelula" << QVariant(31);
        // The configured name replaces the default in the search, giving 12. In the next row the
        // default name for the same property is unknown to knownTypes, so the code is -9999.
        QTest::newRow("history renamed found")
            << "[EBD]\nTipoHistoricoSaidaDeTreinamento=Saída de turma\n" << "CodTipoHistoricoSaidaDeTreinamento"
            << QVariant(12);
        QTest::newRow("history missing") << "" << "CodTipoHistoricoSaidaDeTreinamento" << QVariant(-9999);
        QTest::newRow("country") << "" << "Pais" << QVariant("Brasil");
        QTest::newRow("phone mask") << "" << "MascaraTelefones" << QVariant("()(res) (cel) (com) (rec)");
        // Here the closing <QL> is kept, unlike the one at the end of the church address.
        QTest::newRow("card text") << "[ValoresPadrao]\nTextoParaCarteiraDeMembro=Bem-vindo<QL>\n"
                                   << "TextoCarteiraDeMembro" << QVariant("Bem-vindo<QL>");
        QTest::newRow("complement sep default") << "" << "SepComp" << QVariant("/");
        // A separator of blanks only comes out as one blank, however many are stored: three here.
        // Switching the separator off, in the next row, also gives one blank and not an empty
        // text, so the parts of an address never run together.
        QTest::newRow("complement sep blank") << "[EstiloEndereco]\nTextoAntesComp=\"   \"\n" << "SepComp"
                                              << QVariant(" ");
        QTest::newRow("complement sep off") << "[EstiloEndereco]\nIncluiAntesComp=0\n" << "SepComp" << QVariant(" ");
        QTest::newRow("number sep default") << "" << "SepNum" << QVariant(" Nº");
        QTest::newRow("number sep comma") << "[EstiloEndereco]\nTextoAntesNum=,\n" << "SepNum" << QVariant(",");
        QTest::newRow("number sep off") << "[EstiloEndereco]\nIncluiAntesNum=0\n" << "SepNum" << QVariant(" ");
        // NumId and NumPat exist in two sections with different meanings: under GeracaoAutomatica
        // they tell whether numbers were generated, under NumAutomatica how many digits they have.
        QTest::newRow("generated id one") << "[GeracaoAutomatica]\nNumId=1\n" << "JaGerouNumId" << QVariant(true);
        QTest::newRow("generated asset zero") << "[GeracaoAutomatica]\nNumPat=0\n" << "JaGerouNumPat" << QVariant(false);
        QTest::newRow("id digits") << "[NumAutomatica]\nNumId=6\n" << "NumDigitosNumId" << QVariant(6);
        QTest::newRow("register style") << "" << "ConfigReg" << QVariant("B");
    }

    void shared()
    {
        QFETCH(QString, ini);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        TMainSettings settings(kFolder);
        // Held in a variable because the shared load may write to the file, as missionaryRule
        // checks; the local load is given a temporary.
        SharedSettings file = shared(writeIni(ini));
        ScriptedMessageService messages;
        settings.CarregaINIRemotoParaPropriedades(file, &knownTypes, messages);
        checkProperty(settings, property, expected);
    }

    // One of the four custom bond names has to stand for missionaries. If none does, the first
    // slot that is absent or still has its placeholder name takes the word, and only that key is
    // written to the file.
    void missionaryRule_data()
    {
        QTest::addColumn<QStringList>("stored");   // Vinculo1..4, "-" for absent
        QTest::addColumn<QStringList>("expected"); // the four properties
        QTest::addColumn<QString>("writtenKey");   // empty when nothing is written

        QTest::newRow("empty file") << QStringList{"-", "-", "-", "-"}
                                    << QStringList{"Missionário(a)", "Vínculo 2", "Vínculo 3", "Vínculo 4"}
                                    << "Vinculo1";
        // Slot 1 has a name of its own and is skipped. Slot 2 holds its placeholder, so it is
        // taken even though its key exists in the file.
        QTest::newRow("custom first, placeholder second")
            << QStringList{"Diácono", "Vínculo 2", "-", "-"}
            << QStringList{"Diácono", "Missionário(a)", "Vínculo 3", "Vínculo 4"} << "Vinculo2";
        // Vinculo3, without accent and blank, counts as the placeholder of slot 3, so the rule
        // stops there and slot 4 is left alone.
        QTest::newRow("placeholder without accent or blank")
            << QStringList{"A", "B", "Vinculo3", "-"} << QStringList{"A", "B", "Missionário(a)", "Vínculo 4"}
            << "Vinculo3";
        // Slot 3 already has the word, even without "(a)", so nothing is replaced although slots 1
        // and 2 are free.
        QTest::newRow("missionary already there")
            << QStringList{"-", "-", "Missionário", "-"}
            << QStringList{"Vínculo 1", "Vínculo 2", "Missionário", "Vínculo 4"} << "";
        // With no free slot the rule gives up: custom names are never overwritten.
        QTest::newRow("four custom names") << QStringList{"A", "B", "C", "D"} << QStringList{"A", "B", "C", "D"}
                                           << "";
    }

    void missionaryRule()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        QFETCH(QString, writtenKey);

        // A "-" leaves the key out altogether, so the load sees it as absent and not as empty.
        QString contents = QStringLiteral("[Vinculos]\n");
        for (int i = 0; i < 4; ++i) {
            if (stored[i] != QLatin1String("-"))
                contents += QStringLiteral("Vinculo%1=%2\n").arg(i + 1).arg(stored[i]);
        }
        SharedSettings file = shared(writeIni(contents));
        TMainSettings settings(kFolder);
        ScriptedMessageService messages;
        settings.CarregaINIRemotoParaPropriedades(file, &knownTypes, messages);
        QCOMPARE((QStringList{settings.Vinculo1(), settings.Vinculo2(), settings.Vinculo3(), settings.Vinculo4()}),
                 expected);
        // Checks the file itself after the load. The chosen key holds Missionário, while the
        // property in memory says Missionário(a). The other keys keep what they had: in the second
        // row Vinculo3 is still absent, though its property reads "Vínculo 3", so defaults are not
        // written back.
        for (int i = 0; i < 4; ++i) {
            const QString key = QStringLiteral("Vinculo%1").arg(i + 1);
            const QString before = stored[i] == QLatin1String("-") ? QString() : stored[i];
            const QString now = file.ini().ReadString("Vinculos", key, QString());
            QCOMPARE(now, key == writtenKey ? QStringLiteral("Missionário") : before);
        }

        // The next load reads the written word back and the rule does not fire again.
        TMainSettings again(kFolder);
        again.CarregaINIRemotoParaPropriedades(file, &knownTypes, messages);
        if (!writtenKey.isEmpty()) {
            // The last character of the key is the slot number and also the code NomeVinculoPessoa
            // expects: Vinculo2 gives index 1 and then code "2". The word without "(a)" shows that
            // the name now comes from the file.
            const int index = writtenKey.right(1).toInt() - 1;
            QCOMPARE(again.NomeVinculoPessoa(QString::number(index + 1)), QStringLiteral("Missionário"));
        }
    }

    // The lookup finds nothing, so each of the five history types adds one message. NomePlural is
    // the only key in the file, so the type names quoted in the messages are the defaults. The
    // order is fixed: literature delivery, leaving a class, end of activity in a class, leaving a
    // cell, end of activity in a cell.
    void missingHistoryTypesAreToldInOrder()
    {
        SharedSettings file = shared(writeIni("[Celulas]\nNomePlural=Células\n"));
        TMainSettings settings(kFolder);
        ScriptedMessageService messages;
        settings.CarregaINIRemotoParaPropriedades(file, [](const QString &) { return std::nullopt; }, messages);
        const QStringList texts = messages.texts();
        QCOMPARE(texts.size(), 5);
        // The first and fourth texts are compared in full, so a change to a single blank or letter
        // in the messages has to be made here as well. The others are checked by a fragment that
        // identifies the type.
        QCOMPARE(texts[0],
                 QStringLiteral("Você não possui nenhum item cadastrado nos tipos de histórico com o nome "
                                "'Entrega de literatura'! Desta forma, não poderá utilizar os relatórios de "
                                "entraga de revista de escola bíblica.Para corrigir, clique em Ferramentas/"
                                "Configuração Geral/EBD e Outros Treinamentos e cole no campo \"Nome do tipo "
                                "de histórico para distribuição de literatura\" o nome do tipo de histórico que "
                                "escolheu para a entrega de literatura."));
        QVERIFY(texts[1].contains("'Saída de turma de escola bíblica/treinamento'! Desta forma, ao retirar um aluno"));
        QVERIFY(texts[2].contains("'Fim de atividade em turma de escola bíblica'! Desta forma, ao retirar um líder"));
        QCOMPARE(texts[3],
                 QStringLiteral("Você não possui nenhum item cadastrado nos tipos de histórico com o nome "
                                "'Saída de célula'! Desta forma, ao retirar um aluno de um pequeno grupo ele "
                                "passará a aparecer erradamente como visitante na turma. Para corrigir, clique "
                                "em Ferramentas/Configuração Geral/Células e cole no campo \"Nome do tipo de "
                                "histórico para saída pequeno grupo\" o nome do tipo de histórico que escolheu "
                                "para este fim."));
        QVERIFY(texts[4].contains("'Fim de atividade em célula'! Desta forma, ao retirar um líder de um pequeno"));
        // Reporting the missing type does not stop the load; the property is left at -9999, the
        // value that means no code was found.
        QCOMPARE(settings.CodTipoHistoricoFimDeAtividadeEmCelula(), -9999);
    }

    // Tests the function that TiposHistoricoDe builds over a real database, the counterpart of
    // knownTypes. The same name is stored twice, with codes 4 and 9, and 4 must be returned. A
    // name without a row gives an empty optional and not an error.
    void historyLookupTakesTheFirstRow()
    {
        const QString path = m_dir.filePath("tipos.mdb");
        JetConnection::CreateDatabase(path);
        JetConnection db;
        db.Open(path);
        db.Execute("Create Table TiposHistorico (Codigo Integer, Nome Text(100))");
        db.Execute("Insert Into TiposHistorico (Codigo, Nome) Values (4, 'Saída de célula')");
        db.Execute("Insert Into TiposHistorico (Codigo, Nome) Values (9, 'Saída de célula')");
        const auto lookup = TMainSettings::TiposHistoricoDe(db);
        QCOMPARE(lookup("Saída de célula"), std::optional<int>(4));
        QCOMPARE(lookup("Nenhum deste nome"), std::optional<int>());
        QCOMPARE(lookup("x' Or '1'='1"), std::optional<int>()); // a name is only ever a value
    }

    // Both loads use one settings object, and their order is the point. The first sets the prefix
    // Igreja Metodista; the second has a name the load does not know and leaves that prefix in
    // place instead of clearing it.
    void unknownDenominationKeepsTheEarlierPrefix()
    {
        TMainSettings settings(kFolder);
        ScriptedMessageService messages;
        SharedSettings first = shared(writeIni("[ConfigDenominacao]\nNome=Igreja Metodista Renovada\n"));
        settings.CarregaINIRemotoParaPropriedades(first, &knownTypes, messages);
        SharedSettings second = shared(writeIni("[ConfigDenominacao]\nNome=Outra Denominação\n"));
        settings.CarregaINIRemotoParaPropriedades(second, &knownTypes, messages);
        QCOMPARE(settings.NomeInicialIgrejaPedidoCarta(), QStringLiteral("Igreja Metodista"));
    }

    // The partner hymnal's import keeps its flag in the shared file: where it
    // holds one, it wins over the local file's (which no program writes);
    // the import's own reload changes nothing else.
    void partnerHymnalFlag_data()
    {
        // The local flag is written as 1 or 0 in every row. An empty shared value means the key is
        // left out, so the first row falls back to the local flag; in the last row a shared 0
        // beats a local 1.
        QTest::addColumn<bool>("noLocal");
        QTest::addColumn<QString>("compartilhado");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("only the local file") << true << "" << true;
        QTest::newRow("imported") << false << "1" << true;
        QTest::newRow("removed") << true << "0" << false;
    }

    void partnerHymnalFlag()
    {
        QFETCH(bool, noLocal);
        QFETCH(QString, compartilhado);
        QFETCH(bool, esperado);
        TMainSettings settings(kFolder);
        // The local file is loaded first, so its flag is already in the object when the shared
        // load decides whether to replace it.
        settings.CarregaINILocalParaPropriedades(
            local(writeIni(QStringLiteral("[ImportacaoMusicas]\nImportouInfoMusicasKTV=%1\n").arg(noLocal ? 1 : 0))),
            QDate(2026, 1, 1));
        // An empty value must drop the whole section, because a key present with 0 already counts
        // as a decision made in the shared file.
        const QString ini = compartilhado.isEmpty()
                                ? QString()
                                : QStringLiteral("[ImportacaoMusicas]\nImportouInfoMusicasKTV=%1\n").arg(compartilhado);
        SharedSettings file = shared(writeIni(ini + "[Celulas]\nNomePlural=Grupos\n"));
        ScriptedMessageService messages;
        settings.CarregaINIRemotoParaPropriedades(file, &knownTypes, messages);
        QCOMPARE(settings.ImportouInfoMusicasKTV(), esperado);
        // After an import the flag alone is read again.
        settings.SetNomeCelulaPlural(QStringLiteral("mudado"));
        // Stores the opposite of the value just checked: after true the file says 0. A reload that
        // did nothing would therefore fail the next comparison.
        SharedSettings depois = shared(writeIni(QStringLiteral("[ImportacaoMusicas]\nImportouInfoMusicasKTV=%1\n").arg(esperado ? 0 : 1)));
        settings.CarregaImportacaoMusicas(depois);
        QCOMPARE(settings.ImportouInfoMusicasKTV(), !esperado);
        // The word mudado is in neither file, so it can only survive if the reload leaves the
        // other properties alone.
        QCOMPARE(settings.NomeCelulaPlural(), QStringLiteral("mudado"));
    }

    // Each date has its own save method, which updates the property and its key together. After
    // saving the end date the start must still be 1 January. After saving the start as well, a new
    // settings object reading through the same LocalSettings must see both, so the second save has
    // not undone the first.
    void pickersWriteTheirOwnDate()
    {
        LocalSettings localFile = local(writeIni("[Eventos]\nDataInicAgenda=01/01/2026\nDataFinalAgenda=31/01/2026\n"));
        TMainSettings settings(kFolder);
        settings.CarregaINILocalParaPropriedades(localFile, kToday);
        settings.GravaDataFimEventos(localFile, QDate(2026, 6, 30));
        QCOMPARE(settings.DataFimEventos(), QDate(2026, 6, 30));
        QCOMPARE(settings.DataInicEventos(), QDate(2026, 1, 1));
        // Written in the day-first form the load reads, with two digits for day and month.
        QCOMPARE(localFile.ini().ReadString("Eventos", "DataFinalAgenda", {}), QStringLiteral("30/06/2026"));
        settings.GravaDataInicEventos(localFile, QDate(2025, 12, 1));
        TMainSettings reread(kFolder);
        reread.CarregaINILocalParaPropriedades(localFile, kToday);
        QCOMPARE(reread.DataInicEventos(), QDate(2025, 12, 1));
        QCOMPARE(reread.DataFimEventos(), QDate(2026, 6, 30));
    }

    void articlesFollowTheGender_data()
    {
        QTest::addColumn<QString>("genero");
        QTest::addColumn<QString>("definido");
        QTest::addColumn<QString>("indefinido");
        QTest::newRow("feminine") << "F" << "a" << "uma";
        QTest::newRow("masculine") << "M" << "o" << "um";
        QTest::newRow("other keeps") << "X" << "a" << "uma";
    }

    // F is applied first so that the articles have a known state. M must then change them to o and
    // um, while X matches neither gender and must leave a and uma as they were. The articles are
    // checked after AplicaGeneroCelula, which has to follow each change of gender.
    void articlesFollowTheGender()
    {
        QFETCH(QString, genero);
        QFETCH(QString, definido);
        QFETCH(QString, indefinido);
        TMainSettings settings(kFolder);
        settings.SetGeneroCelula(QStringLiteral("F"));
        settings.AplicaGeneroCelula();
        settings.SetGeneroCelula(genero);
        settings.AplicaGeneroCelula();
        QCOMPARE(settings.ArtigoDefCelula(), definido);
        QCOMPARE(settings.ArtigoIndefCelula(), indefinido);
    }

    // No file is loaded, so the names are the initial ones except for the one set here, and slot 4
    // still has its placeholder. An unknown code gives an empty text. The count of 14 has to be
    // updated when a code is added or removed.
    void bondNamesByCode()
    {
        TMainSettings settings(kFolder);
        settings.SetVinculoFreqEventual(QStringLiteral("Ocasional"));
        QCOMPARE(settings.NomeVinculoPessoa("F"), QStringLiteral("Ocasional"));
        QCOMPARE(settings.NomeVinculoPessoa("O"), QStringLiteral("Novo Convertido"));
        QCOMPARE(settings.NomeVinculoPessoa("4"), QStringLiteral("Vínculo 4"));
        QCOMPARE(settings.NomeVinculoPessoa("J"), QString());
        QCOMPARE(TMainSettings::CodigosVinculoPessoa().size(), 14);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_TMainSettings)
#include "tst_TMainSettings.moc"
