/*
 * Checks the typed getters and setters of one station's ini file, key by key and as a whole. Most
 * of it is table driven: a _data method adds one row per key through the KeyTable helpers, and the
 * method of the same name hands each row to checkKeyRow or checkWriterRow together with open,
 * which builds the settings for a path. The ini files live in temporary directories, while
 * relative paths are resolved against one fixed folder. The other tests cover what a single row
 * cannot express: fonts spread over six keys, an empty file, and the folder that relative database
 * paths are joined to.
 */
#include "core/settings/LocalSettings.h"
#include "support/KeyTable.h"

#include <QDir>
#include <QTest>

using LocalReader = KeyReader<LocalSettings>;
using LocalWriter = KeyWriter<LocalSettings>;
// Test table columns hold values by meta type, so function types used as columns have to be
// declared; the aliases give the macro a plain name.
Q_DECLARE_METATYPE(LocalReader)
Q_DECLARE_METATYPE(LocalWriter)

namespace {

// This folder need not exist: it only shows which prefix a relative value receives.
const ProgramFolder Folder(QStringLiteral("/opt/quorvelle"));
// Passed as the fallback of the two agenda dates, so that the results do not depend on the day the
// tests run.
const QDate Today(2026, 12, 31);

// Handed to the table helpers as a function, so that they can build the settings for a path of
// their own; other tests call it directly. Each call gives a new object.
LocalSettings open(const QString &path)
{
    return LocalSettings(path, Folder);
}

// Adds a row for a key whose default lies below Folder. The default is joined here, so "BackUp" is
// expected as the full path under Folder.
void folder(const char *section, const char *key, QString (LocalSettings::*read)() const, const char *relative)
{
    pathRow<LocalSettings>(section, key, read, Folder.filePath(QString::fromUtf8(relative)));
}

// Adds a row for a getter that takes its fallback as an argument. The lambda binds Today to make
// it fit the one-argument reader. A missing key must give Today back, and the stored "05/03/2026"
// must be read day first, as 5 March.
void date(const char *section, const char *key, QDate (LocalSettings::*read)(const QDate &) const)
{
    addKeyRow<LocalSettings>(section, key, [read](const LocalSettings &s) { return QVariant((s.*read)(Today)); },
                             Today, "05/03/2026", QDate(2026, 3, 5));
}

} // namespace

// QTest runs the private slots in order of declaration. A slot ending in _data is run first to
// fill the table of the slot it is named after, so the two names must change together.
class TestLocalSettings : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void fonts_data();
    void fonts();
    void fontWrittenReadsBack();
    void writers_data();
    void writers();
    void emptyFileIsASingleComputerPrincipalStation();
    void relativePathsReadAgainstTheProgramFolder_data();
    void relativePathsReadAgainstTheProgramFolder();
};

void TestLocalSettings::keys_data()
{
    // The columns have to exist before the first row is added.
    addKeyColumns<LocalSettings>();
    using S = LocalSettings;
    // After the getter come the default expected for a missing key and a different text that must
    // be read back once stored.
    textRow<S>("Arquitetura", "Config", &S::Config, "M", "R");
    textRow<S>("Arquitetura", "TipoEstacao", &S::TipoEstacao, "P", "S");
    textRow<S>("Arquitetura", "CaminhoPastaMaqPrincipal", &S::CaminhoPastaMaqPrincipal, "", "/mnt/principal/Quorvelle");
    textRow<S>("Atualizacoes", "Forma", &S::Forma, "W", "R");
    textRow<S>("Atualizacoes", "UltimaVersao", &S::UltimaVersao, "00.00.00", "3.13.02");
    boolRow<S>("Atualizacoes", "CopiouINIDaMaqRemota", &S::CopiouINIDaMaqRemota, false);
    // A final slash is part of the expected default: the folders under Arquivos carry one, BackUp
    // does not.
    folder("BD", "Caminho", &S::Caminho, "Quorvelle.mdb");
    folder("BD", "LocalBackUp", &S::LocalBackUp, "BackUp");
    boolRow<S>("Controle", "JaConfigurou", &S::JaConfigurou, false);
    folder("Liturgia", "Pasta", &S::Pasta, "Arquivos/Liturgias/");
    folder("Liturgia", "PastaModelos", &S::PastaModelos, "Arquivos/ModelosLiturgia/");
    folder("Pastas", "Harmonias", &S::Harmonias, "Arquivos/Harmonias/");
    folder("Pastas", "Partituras", &S::Partituras, "Arquivos/Partituras/");
    folder("Pastas", "Letras", &S::Letras, "Arquivos/Letras/");
    folder("Pastas", "GravacoesDigitalizadas", &S::GravacoesDigitalizadas, "Arquivos/GravacoesDigitalizadas/");
    folder("Pastas", "ArranjosMusicais", &S::ArranjosMusicais, "Arquivos/ArranjosMusicais/");
    folder("Pastas", "Fotos", &S::Fotos, "Arquivos/Fotos/");
    folder("Pastas", "Cartas", &S::Cartas, "Arquivos/Cartas/");
    folder("Pastas", "ModelosPlanilhas", &S::ModelosPlanilhas, "Arquivos/ModelosPlanilhas/");
    folder("Pastas", "Planilhas", &S::Planilhas, "Arquivos/Planilhas/");
    textRow<S>("VersaoAplicativos", "AcrobatReader", &S::AcrobatReader, "6", "8");
    boolRow<S>("Harmonia", "ProcuraIntroducao", &S::ProcuraIntroducao, true);
    // The blank at the end of the default belongs to the value; trimming it would fail the row.
    textRow<S>("Harmonia", "FormatoIntroducao", &S::FormatoIntroducao, "Introducao: ", "Intro:");
    boolRow<S>("Harmonia", "ProcuraTom", &S::ProcuraTom, true);
    textRow<S>("Harmonia", "FormatoTom", &S::FormatoTom, "Tom: ", "Tonalidade:");
    intRow<S>("Letras", "Separacao", &S::Separacao, 2);
    // Maiusculas occurs in both Letras and LetrasParaDatashow, so the getters carry the section in
    // their names.
    boolRow<S>("Letras", "Maiusculas", &S::LetrasMaiusculas, true);
    boolRow<S>("Letras", "IncluiTitulo", &S::IncluiTitulo, false);
    boolRow<S>("LetrasParaDatashow", "Maiusculas", &S::LetrasParaDatashowMaiusculas, true);
    textRow<S>("LetrasParaDatashow", "CaminhoModelo", &S::CaminhoModelo, "", "/srv/modelo.pptx");
    intRow<S>("LetrasParaDatashow", "Alinhamento", &S::Alinhamento, 1);
    date("Eventos", "DataInicAgenda", &S::DataInicAgenda);
    date("Eventos", "DataFinalAgenda", &S::DataFinalAgenda);
    intRow<S>("Senhas", "MinLen", &S::MinLen, 6);
    intRow<S>("Senhas", "MaxLen", &S::MaxLen, 10);
    intRow<S>("Senhas", "TrocaObrigatoria", &S::TrocaObrigatoria, 0);
    intRow<S>("Foto", "Largura", &S::Largura, 90);
    intRow<S>("Foto", "Altura", &S::Altura, 120);
    boolRow<S>("InterfaceVisual", "IdadeNoCadastro", &S::IdadeNoCadastro, true);
    boolRow<S>("InterfaceVisual", "IdadeNasEquipes", &S::IdadeNasEquipes, true);
    intRow<S>("NumCaracteresInicial", "NomesAdPartXFunc", &S::NomesAdPartXFunc, 3);
    intRow<S>("NumAutomatica", "NumPat", &S::NumPat, 5);
    boolRow<S>("ImportacaoMusicas", "ImportouInfoMusicasKTV", &S::ImportouInfoMusicasKTV, false);
}

void TestLocalSettings::keys()
{
    checkKeyRow<LocalSettings>(open);
}

// One row per font section. Only the size differs between their defaults: 36 for
// LetrasParaDatashow and 10 for the other five.
void TestLocalSettings::fonts_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("defaultSize");
    QTest::addColumn<std::function<FontSetting(const LocalSettings &)>>("read");
    // Wraps the member function pointer so that fonts() can call any of the readers as
    // read(settings).
    const auto row = [](const char *section, int size, FontSetting (LocalSettings::*read)() const) {
        QTest::newRow(section) << QString::fromLatin1(section) << size
                               << std::function<FontSetting(const LocalSettings &)>(read);
    };
    row("Harmonia", 10, &LocalSettings::FonteHarmonia);
    row("Letras", 10, &LocalSettings::FonteLetras);
    row("LetrasParaDatashow", 36, &LocalSettings::FonteLetrasParaDatashow);
    row("FontePesquisa", 10, &LocalSettings::FontePesquisa);
    row("FonteItemLiturgia", 10, &LocalSettings::FonteItemLiturgia);
    row("FonteLetraLiturgia", 10, &LocalSettings::FonteLetraLiturgia);
}

// Reads each font twice at the same path: first with no file there, when everything but the size
// must equal a default FontSetting, then from a section that sets all six keys.
void TestLocalSettings::fonts()
{
    QFETCH(QString, section);
    QFETCH(int, defaultSize);
    QFETCH(std::function<FontSetting(const LocalSettings &)>, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvelle.ini"));

    FontSetting expected;
    expected.Tamanho = defaultSize;
    QCOMPARE(read(open(path)), expected); // Tahoma, bold, black

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second section has a Nome as well: a reader that ran past the end of its own section
    // could return Courier instead of Arial.
    file.write("[" + section.toUtf8()
               + "]\nNome=Arial\nTamanho=14\nCor=255\nNegrito=0\nItalico=1\nSublinhado=1\n"
                 "[Outra]\nNome=Courier\n");
    // Closing writes out what QFile still buffers; otherwise the reader could meet an empty file.
    file.close();
    // A new object reads the file just written, whatever the first one may have kept in memory.
    const FontSetting font = read(open(path));
    QCOMPARE(font.Nome, QStringLiteral("Arial"));
    QCOMPARE(font.Tamanho, 14);
    QCOMPARE(font.Cor, 255);
    QCOMPARE(font.Negrito, false);
    QCOMPARE(font.Italico, true);
    QCOMPARE(font.Sublinhado, true);
}

// Checks one written font from three sides: the getter returns an equal value, the section lists
// its six keys in a fixed order, and a neighbouring font section still reads as its default.
void TestLocalSettings::fontWrittenReadsBack()
{
    QTemporaryDir dir;
    LocalSettings local = open(dir.filePath(QStringLiteral("Quorvelle.ini")));
    const FontSetting font{QStringLiteral("Liberation Serif"), 12, 0x00FF00, false, true, false};
    local.WriteFont(LocalKeys::FonteItemLiturgia, font);
    QCOMPARE(local.FonteItemLiturgia(), font);
    QCOMPARE(local.ini().ReadSection(QStringLiteral("FonteItemLiturgia")),
             QStringList({"Nome", "Tamanho", "Cor", "Negrito", "Italico", "Sublinhado"}));
    // This equality relies on a default FontSetting having size 10, the default of this section;
    // for LetrasParaDatashow, with 36, it would not hold.
    QCOMPARE(local.FonteLetraLiturgia(), FontSetting());
}

// Each row pairs a write with the section, key and exact text it must leave in the file, and with
// the getter and value that must come back.
void TestLocalSettings::writers_data()
{
    addWriterColumns<LocalSettings>();
    using S = LocalSettings;
    const auto row = [](const char *name, LocalWriter write, const char *section, const char *key, const char *stored,
                        LocalReader read, const QVariant &value) {
        addWriterRow<LocalSettings>(name, write, section, key, QString::fromUtf8(stored), read, value);
    };
    row("Config", [](S &s) { s.WriteConfig(QStringLiteral("R")); }, "Arquitetura", "Config", "R",
        [](const S &s) { return QVariant(s.Config()); }, QStringLiteral("R"));
    row("TipoEstacao", [](S &s) { s.WriteTipoEstacao(QStringLiteral("S")); }, "Arquitetura", "TipoEstacao", "S",
        [](const S &s) { return QVariant(s.TipoEstacao()); }, QStringLiteral("S"));
    row("CaminhoPastaMaqPrincipal", [](S &s) { s.WriteCaminhoPastaMaqPrincipal(QStringLiteral("/mnt/p")); },
        "Arquitetura", "CaminhoPastaMaqPrincipal", "/mnt/p",
        [](const S &s) { return QVariant(s.CaminhoPastaMaqPrincipal()); }, QStringLiteral("/mnt/p"));
    row("UltimaVersao", [](S &s) { s.WriteUltimaVersao(QStringLiteral("3.13.02")); }, "Atualizacoes", "UltimaVersao",
        "3.13.02", [](const S &s) { return QVariant(s.UltimaVersao()); }, QStringLiteral("3.13.02"));
    // A true flag is stored as the text 1.
    row("CopiouINIDaMaqRemota", [](S &s) { s.WriteCopiouINIDaMaqRemota(true); }, "Atualizacoes",
        "CopiouINIDaMaqRemota", "1", [](const S &s) { return QVariant(s.CopiouINIDaMaqRemota()); }, true);
    // Dates are stored day first and padded with zeros, so 4 January 2026 becomes 04/01/2026. The
    // value differs from Today, so a getter that merely returned its fallback would fail.
    row("DataInicAgenda", [](S &s) { s.WriteDataInicAgenda(QDate(2026, 1, 4)); }, "Eventos", "DataInicAgenda",
        "04/01/2026", [](const S &s) { return QVariant(s.DataInicAgenda(Today)); }, QDate(2026, 1, 4));
    row("DataFinalAgenda", [](S &s) { s.WriteDataFinalAgenda(QDate(2026, 2, 28)); }, "Eventos", "DataFinalAgenda",
        "28/02/2026", [](const S &s) { return QVariant(s.DataFinalAgenda(Today)); }, QDate(2026, 2, 28));
    row("Largura", [](S &s) { s.WriteLargura(100); }, "Foto", "Largura", "100",
        [](const S &s) { return QVariant(s.Largura()); }, 100);
    row("Altura", [](S &s) { s.WriteAltura(140); }, "Foto", "Altura", "140",
        [](const S &s) { return QVariant(s.Altura()); }, 140);
    row("NomesAdPartXFunc", [](S &s) { s.WriteNomesAdPartXFunc(4); }, "NumCaracteresInicial", "NomesAdPartXFunc", "4",
        [](const S &s) { return QVariant(s.NomesAdPartXFunc()); }, 4);
    // Write takes a key constant instead of being a setter for one key. "Tom: " is also the
    // default of this key, so it is the stored text, with its final blank, that proves the write.
    row("generic, blanks kept", [](S &s) { s.Write(LocalKeys::FormatoTom, QStringLiteral("Tom: ")); }, "Harmonia",
        "FormatoTom", "Tom: ", [](const S &s) { return QVariant(s.FormatoTom()); }, QStringLiteral("Tom: "));
}

void TestLocalSettings::writers()
{
    checkWriterRow<LocalSettings>(open);
}

// Uses a file that exists with no bytes in it, unlike fonts(), whose first read finds no file at
// all. Both cases lead to defaults.
void TestLocalSettings::emptyFileIsASingleComputerPrincipalStation()
{
    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("Quorvelle.ini")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // This constructor gets only the folder and finds the ini file in it, so the name created
    // above must be the one it looks for; exists() confirms the match. The same folder is the base
    // of the default database path.
    const LocalSettings local(ProgramFolder(dir.path()));
    QVERIFY(local.exists());
    QCOMPARE(local.Config(), QStringLiteral("M"));
    QCOMPARE(local.TipoEstacao(), QStringLiteral("P"));
    QCOMPARE(local.Caminho(), dir.filePath(QStringLiteral("Quorvelle.mdb")));
    QCOMPARE(local.DataInicAgenda(Today), Today);
    QCOMPARE(local.DataFinalAgenda(Today), Today);
}

// Values are joined to the folder as text and not tidied up: "../dados" keeps its dots after the
// folder. An absolute path comes back unchanged, and an empty value stays empty instead of turning
// into the folder or into the default that a missing key gives.
void TestLocalSettings::relativePathsReadAgainstTheProgramFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("file name") << "Quorvelle.mdb" << "/opt/quorvelle/Quorvelle.mdb";
    QTest::newRow("under a folder") << "dados/Quorvelle.mdb" << "/opt/quorvelle/dados/Quorvelle.mdb";
    QTest::newRow("beside the folder") << "../dados/Quorvelle.mdb" << "/opt/quorvelle/../dados/Quorvelle.mdb";
    QTest::newRow("absolute") << "/srv/igreja/Quorvelle.mdb" << "/srv/igreja/Quorvelle.mdb";
    QTest::newRow("empty") << "" << "";
}

// The working folder is wherever the program was started from: it never
// decides which database opens.
void TestLocalSettings::relativePathsReadAgainstTheProgramFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QTemporaryDir dir;
    LocalSettings local = open(dir.filePath(QStringLiteral("Quorvelle.ini")));
    // Stored as raw text through ini(), so whatever changes between stored and read is the
    // getter's doing.
    local.ini().WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), stored);
    // Moves the working folder away from Folder. A path resolved against the working folder would
    // then start with the temporary directory and fail the comparison.
    QVERIFY(QDir::setCurrent(dir.path()));
    QCOMPARE(local.Caminho(), read);
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLocalSettings)
#include "tst_LocalSettings.moc"
