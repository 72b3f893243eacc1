/*
 * Checks how IniFile reads and writes INI text, mostly by putting exact bytes on disk and
 * comparing either the values read or the bytes left behind. Most cases are rows: a function whose
 * name ends in _data fills a table, and the slot of the same name without that ending runs once
 * per row. The files live in a temporary folder that is replaced before every run of a slot. The
 * program also serves as its own second process: with an environment variable set, main writes
 * keys instead of running tests, which is how the test of concurrent writers gets its competitors.
 */
#include "ArquivoDeTeste.h"

#include "core/settings/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using IniAction = std::function<void(IniFile &)>;
// Lets an action be a column of a test table, since QFETCH takes values back out by their
// registered type. The macro has to stand at global scope.
Q_DECLARE_METATYPE(IniAction)

namespace {

// Set in the environment of the child processes; its value is the job that runWriter takes apart.
// A non-empty value in the shell that starts the tests would turn the whole run into a writer.
const char *const WriterVariable = "QUORVELLE_TEST_INI_WRITER";

using ArquivoDeTeste::Grava;
using ArquivoDeTeste::Le;

// Helper mode of this program: write <count> keys "<prefix>N" into a file,
// one write each, as another station would.
int runWriter(const QString &job)
{
    // Fields in order: path, prefix, count, section. twoWritersAtOnceLoseNothing joins them in the
    // same order, so the two must change together, and no field may hold a '|'. A job with fewer
    // than three fields gives a count of 0 and writes nothing.
    const QStringList parts = job.split(QLatin1Char('|'));
    IniFile ini(parts.value(0));
    const int count = parts.value(2).toInt();
    // The value repeats the number in the key (prefix a and a count of 150 give a0=0, a1=1, up to
    // a149=149), so the parent can check the keys without a list of what was written.
    for (int i = 0; i < count; ++i)
        ini.WriteInteger(parts.value(3), parts.value(1) + QString::number(i), i);
    return 0;
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and init before each row of a
// table. No slot relies on what another left behind, so one can be run alone or moved.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void readDates_data();
    void readDates();
    void missingFileReadsDefaultsAndStaysMissing();

    void writes_data();
    void writes();
    void writtenValuesReadBack_data();
    void writtenValuesReadBack();
    void sectionsAndKeysKeepTheirOrder();
    void writeCreatesTheFileButNotItsFolder();
    void writeReplacesTheFileThroughARename();
    void batchLandsInOneReplacement();

    void joinLines_data();
    void joinLines();
    void splitLines_data();
    void splitLines();

    void awkwardKeysReadBack_data();
    void awkwardKeysReadBack();
    void olderKeysReadAsTheyAlwaysDid_data();
    void olderKeysReadAsTheyAlwaysDid();
    void readsFollowChangesOnDisk_data();
    void readsFollowChangesOnDisk();

    void twoWritersAtOnceLoseNothing();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("t.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::readString_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Given as the default by readString too, so a row that expects it says that the key must
    // count as missing. Change both together.
    const QString def = QStringLiteral("<def>");
    QTest::newRow("plain") << QByteArray("[A]\nK=v\n") << "A" << "K" << "v";
    QTest::newRow("section case") << QByteArray("[Arquitetura]\nK=v\n") << "ARQUITETURA" << "K" << "v";
    QTest::newRow("key case") << QByteArray("[A]\ntipoestacao=S\n") << "A" << "TipoEstacao" << "S";
    QTest::newRow("blanks around names") << QByteArray("  [ A ]  \n  K  =v\n") << " a " << "k " << "v";
    QTest::newRow("value trimmed") << QByteArray("[A]\nK=   a b  \t\n") << "A" << "K" << "a b";
    QTest::newRow("double quotes removed") << QByteArray("[A]\nK=\" a \"\n") << "A" << "K" << " a ";
    QTest::newRow("single quotes removed") << QByteArray("[A]\nK='x'\n") << "A" << "K" << "x";
    QTest::newRow("one pair only") << QByteArray("[A]\nK=\"\"x\"\"\n") << "A" << "K" << "\"x\"";
    QTest::newRow("unmatched quotes kept") << QByteArray("[A]\nK=\"x'\n") << "A" << "K" << "\"x'";
    QTest::newRow("lone quote kept") << QByteArray("[A]\nK=\"\n") << "A" << "K" << "\"";
    QTest::newRow("inner quotes kept") << QByteArray("[A]\nK=a \"b\" c\n") << "A" << "K" << "a \"b\" c";
    QTest::newRow("equals in value") << QByteArray("[A]\nK=a=b\n") << "A" << "K" << "a=b";
    // A key with nothing after the = exists: the answer is an empty text and ValueExists is true,
    // unlike the missing key in the next row.
    QTest::newRow("empty value is no default") << QByteArray("[A]\nK=\n") << "A" << "K" << "";
    QTest::newRow("missing key") << QByteArray("[A]\nK=v\n") << "A" << "X" << def;
    QTest::newRow("missing section") << QByteArray("[A]\nK=v\n") << "B" << "K" << def;
    QTest::newRow("key of another section") << QByteArray("[A]\nJ=1\n[B]\nK=v\n") << "A" << "K" << def;
    // Of repeated names the first one counts, and since case is ignored, k repeats K and [a]
    // repeats [A].
    QTest::newRow("first key wins") << QByteArray("[A]\nK=1\nk=2\n") << "A" << "K" << "1";
    QTest::newRow("first section wins") << QByteArray("[A]\nK=1\n[a]\nK=2\n") << "A" << "K" << "1";
    QTest::newRow("comment is no key") << QByteArray("[A]\n;K=1\n") << "A" << "K" << def;
    QTest::newRow("line without equals") << QByteArray("[A]\nK\n") << "A" << "K" << def;
    QTest::newRow("keys before any section") << QByteArray("K=1\n[A]\n") << "A" << "K" << def;
    QTest::newRow("CR LF") << QByteArray("[A]\r\nK=v\r\nL=w\r\n") << "A" << "K" << "v";
    QTest::newRow("no final break") << QByteArray("[A]\nK=v") << "A" << "K" << "v";
    QTest::newRow("UTF-8") << QByteArray("[Vinculos]\nExcluido=Excluído\n") << "Vinculos" << "Excluido"
                           << QStringLiteral("Excluído");
    // The three bytes of the mark have to be skipped, or the first line would not begin with [ and
    // its section would be lost.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[A]\nK=ção\n") << "A" << "K" << QStringLiteral("ção");
    // E3 followed by a plain o is not valid UTF-8, which sets the file apart as Windows-1252. The
    // bytes 96, 93, 94 and 80 are the dash, the curly quotes and the euro sign there but control
    // codes in Latin-1, so decoding as Latin-1 would fail this row.
    QTest::newRow("Windows-1252") << QByteArray("[A]\nK=Admiss\xE3o \x96 \x93x\x94 \x80\n") << "A" << "K"
                                  << QStringLiteral("Admissão – “x” €");
    // Names are matched after decoding, and case is folded beyond ASCII: ç and ã in the file equal
    // Ç and Ã in the request.
    QTest::newRow("Windows-1252 section name") << QByteArray("[Se\xE7\xE3o]\nK=v\n") << QStringLiteral("SEÇÃO") << "K"
                                               << "v";
    QTest::newRow("3,000 characters read as 2,047")
        << "[A]\nK=" + QByteArray(3000, 'x') + "\n" << "A" << "K" << QString(2047, QLatin1Char('x'));
    QTest::newRow("2,047 characters whole")
        << "[A]\nK=" + QByteArray(2047, 'y') + "\n" << "A" << "K" << QString(2047, QLatin1Char('y'));
    // The raw text is 2,049 characters long. Cut to 2,047 first, it would lose its closing quote
    // and come back as a quote and 2,046 z; with the quotes removed first, the 2,047 z fit whole.
    QTest::newRow("cut after the quotes") << "[A]\nK=\"" + QByteArray(2047, 'z') + "\"\n" << "A" << "K"
                                          << QString(2047, QLatin1Char('z'));
}

void TestIniFile::readString()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    Grava(path(), content);
    const IniFile ini(path());
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("<def>")), expected);
    QCOMPARE(ini.ValueExists(section, key), expected != QStringLiteral("<def>"));
}

// The whole value, without blanks and enclosing quotes, has to be a number that fits an int;
// otherwise the default 99 comes back. So 12abc gives 99 and not 12, and 99999999999 gives 99
// because it is above 2147483647. An empty value also gives the default here, while ReadString
// returns it as it is.
void TestIniFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("12") << 12;
    QTest::newRow("blanks") << QByteArray("  -5 ") << -5;
    QTest::newRow("quoted") << QByteArray("\"7\"") << 7;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("letters") << QByteArray("abc") << 99;
    QTest::newRow("digits then letters") << QByteArray("12abc") << 99;
    QTest::newRow("decimal") << QByteArray("1.5") << 99;
    QTest::newRow("empty") << QByteArray("") << 99;
    QTest::newRow("too large") << QByteArray("99999999999") << 99;
}

void TestIniFile::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    Grava(path(), "[A]\nK=" + value + "\n");
    QCOMPARE(IniFile(path()).ReadInteger(QStringLiteral("A"), QStringLiteral("K"), 99), expected);
}

// The stored text is judged as a number: 0 is false, any other number true. Text that is not a
// number gives the default, even the word True, so the row with default false reads false.
void TestIniFile::readBool_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << QByteArray("[A]\nK=1\n") << false << true;
    QTest::newRow("0") << QByteArray("[A]\nK=0\n") << true << false;
    QTest::newRow("any other number") << QByteArray("[A]\nK=2\n") << false << true;
    QTest::newRow("minus one") << QByteArray("[A]\nK=-1\n") << false << true;
    QTest::newRow("text, default true") << QByteArray("[A]\nK=sim\n") << true << true;
    QTest::newRow("text, default false") << QByteArray("[A]\nK=True\n") << false << false;
    QTest::newRow("missing, default true") << QByteArray("[A]\n") << true << true;
    QTest::newRow("missing, default false") << QByteArray("[A]\n") << false << false;
}

void TestIniFile::readBool()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    Grava(path(), content);
    QCOMPARE(IniFile(path()).ReadBool(QStringLiteral("A"), QStringLiteral("K"), def), expected);
}

void TestIniFile::readDates_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTime>("dateTime");
    // Two different defaults, equal to those passed in readDates, show which of the two calls fell
    // back. ReadDate refuses a text with a time, while ReadDateTime takes a bare date as midnight.
    const QDate dd(2000, 1, 1);
    const QDateTime dt(QDate(1900, 1, 1), QTime(0, 0));
    QTest::newRow("short date") << QByteArray("31/12/2026") << QDate(2026, 12, 31) << QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    QTest::newRow("no leading zeros") << QByteArray("5/3/2026") << QDate(2026, 3, 5) << QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    QTest::newRow("two-digit year") << QByteArray("05/03/26") << QDate(2026, 3, 5) << QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    QTest::newRow("with seconds") << QByteArray("05/03/2026 14:30:15") << dd
                                  << QDateTime(QDate(2026, 3, 5), QTime(14, 30, 15));
    QTest::newRow("with minutes") << QByteArray("05/03/2026 9:05") << dd << QDateTime(QDate(2026, 3, 5), QTime(9, 5));
    QTest::newRow("no such day") << QByteArray("31/02/2026") << dd << dt;
    QTest::newRow("not a date") << QByteArray("hoje") << dd << dt;
    // A bad time spoils the whole value: the date in front of it is not kept.
    QTest::newRow("bad time") << QByteArray("05/03/2026 25:00") << dd << dt;
    QTest::newRow("empty") << QByteArray("") << dd << dt;
}

void TestIniFile::readDates()
{
    QFETCH(QByteArray, value);
    QFETCH(QDate, date);
    QFETCH(QDateTime, dateTime);
    Grava(path(), "[A]\nK=" + value + "\n");
    const IniFile ini(path());
    QCOMPARE(ini.ReadDate(QStringLiteral("A"), QStringLiteral("K"), QDate(2000, 1, 1)), date);
    QCOMPARE(ini.ReadDateTime(QStringLiteral("A"), QStringLiteral("K"), QDateTime(QDate(1900, 1, 1), QTime(0, 0))),
             dateTime);
}

// A missing file is no error for a reader. The last check comes after the reads, because neither
// the constructor nor a read may create the file.
void TestIniFile::missingFileReadsDefaultsAndStaysMissing()
{
    const IniFile ini(path());
    QVERIFY(!ini.exists());
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("K"), 4), 4);
    QCOMPARE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("K"), true), true);
    QVERIFY(!ini.SectionExists(QStringLiteral("A")));
    QVERIFY(ini.ReadSections().isEmpty());
    QVERIFY(!QFile::exists(path()));
}

void TestIniFile::writes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<IniAction>("action");
    QTest::addColumn<QByteArray>("after");

    // The pointers are captured by value, which holds because the callers pass string literals:
    // the action runs after this function has returned.
    const auto write = [](const char *s, const char *k, const QString &v) {
        return IniAction([=](IniFile &ini) { ini.WriteString(QLatin1String(s), QLatin1String(k), v); });
    };
    QTest::newRow("new file") << QByteArray() << write("BD", "Caminho", QStringLiteral("/q/Quorvelle.mdb"))
                              << QByteArray("[BD]\nCaminho=/q/Quorvelle.mdb\n");
    // Section and key are found without regard to case, and the file's spelling stays: K is
    // written, the line keeps k. Blanks around the old name and value go, while the note, the
    // empty line and [B] with its own K stay.
    QTest::newRow("replace in place, other lines kept")
        << QByteArray("; notas\n[A]\nX=1\n  k = velho \nY=2\n\n[B]\nK=b\n") << write("a", "K", QStringLiteral("novo"))
        << QByteArray("; notas\n[A]\nX=1\nk=novo\nY=2\n\n[B]\nK=b\n");
    QTest::newRow("new key after the section's last key")
        << QByteArray("[A]\nX=1\n\n[B]\nY=2\n") << write("A", "Z", QStringLiteral("3"))
        << QByteArray("[A]\nX=1\nZ=3\n\n[B]\nY=2\n");
    QTest::newRow("new key in the last section")
        << QByteArray("[A]\nX=1\n[B]\nY=2\n") << write("b", "Z", QStringLiteral("3"))
        << QByteArray("[A]\nX=1\n[B]\nY=2\nZ=3\n");
    QTest::newRow("new key in an empty section")
        << QByteArray("[A]\n[B]\nY=2\n") << write("A", "Z", QStringLiteral("3"))
        << QByteArray("[A]\nZ=3\n[B]\nY=2\n");
    // A new section gets an empty line before it, except at the start of a new file, as the first
    // row shows.
    QTest::newRow("new section at the end")
        << QByteArray("[A]\nX=1\n") << write("Senhas", "MinLen", QStringLiteral("8"))
        << QByteArray("[A]\nX=1\n\n[Senhas]\nMinLen=8\n");
    QTest::newRow("CR LF kept") << QByteArray("[A]\r\nX=1\r\n") << write("A", "X", QStringLiteral("2"))
                                << QByteArray("[A]\r\nX=2\r\n");
    // The file is stored in one encoding, so the untouched line X is converted as well; its E3
    // byte would not be valid UTF-8 beside the new line.
    QTest::newRow("Windows-1252 file stored as UTF-8")
        << QByteArray("[A]\nX=Admiss\xE3o\n") << write("A", "Y", QStringLiteral("Demissão"))
        << QByteArray("[A]\nX=Admissão\nY=Demissão\n");
    QTest::newRow("blanks kept in quotes") << QByteArray() << write("A", "K", QStringLiteral("Tom: "))
                                           << QByteArray("[A]\nK=\"Tom: \"\n");
    // Reading takes off one enclosing pair, which would be the value's own; with a further pair
    // around it, that one is taken off instead.
    QTest::newRow("enclosing quotes kept in quotes") << QByteArray() << write("A", "K", QStringLiteral("'x'"))
                                                     << QByteArray("[A]\nK=\"'x'\"\n");
    QTest::newRow("inner quotes as they are") << QByteArray() << write("A", "K", QStringLiteral("a \"b\""))
                                              << QByteArray("[A]\nK=a \"b\"\n");
    // A raw break would end the line in the file. CR LF and a lone LF each count as one break, so
    // this value gives two markers and not three.
    QTest::newRow("line breaks as markers") << QByteArray() << write("A", "K", QStringLiteral("Rua A\r\nCentro\n"))
                                            << QByteArray("[A]\nK=Rua A<QL>Centro<QL>\n");
    QTest::newRow("boolean true") << QByteArray()
                                  << IniAction([](IniFile &ini) { ini.WriteBool(QStringLiteral("A"), QStringLiteral("K"), true); })
                                  << QByteArray("[A]\nK=1\n");
    QTest::newRow("boolean false") << QByteArray("[A]\nK=1\n")
                                   << IniAction([](IniFile &ini) { ini.WriteBool(QStringLiteral("A"), QStringLiteral("K"), false); })
                                   << QByteArray("[A]\nK=0\n");
    QTest::newRow("integer") << QByteArray()
                             << IniAction([](IniFile &ini) { ini.WriteInteger(QStringLiteral("A"), QStringLiteral("K"), -30); })
                             << QByteArray("[A]\nK=-30\n");
    QTest::newRow("date-time") << QByteArray()
                               << IniAction([](IniFile &ini) {
                                      ini.WriteDateTime(QStringLiteral("BD"), QStringLiteral("UltimoBackUp"),
                                                        QDateTime(QDate(2026, 3, 5), QTime(8, 7, 6)));
                                  })
                               << QByteArray("[BD]\nUltimoBackUp=05/03/2026 08:07:06\n");
    QTest::newRow("date") << QByteArray()
                          << IniAction([](IniFile &ini) {
                                 ini.WriteDate(QStringLiteral("Eventos"), QStringLiteral("DataInicAgenda"), QDate(2026, 3, 5));
                             })
                          << QByteArray("[Eventos]\nDataInicAgenda=05/03/2026\n");
    QTest::newRow("delete key") << QByteArray("[A]\nX=1\nK=2\nY=3\n")
                                << IniAction([](IniFile &ini) { ini.DeleteKey(QStringLiteral("a"), QStringLiteral("k")); })
                                << QByteArray("[A]\nX=1\nY=3\n");
    // With nothing to delete the bytes stay as they are: no final break is added.
    QTest::newRow("delete missing key leaves the file") << QByteArray("[A]\r\nX=1")
                                << IniAction([](IniFile &ini) { ini.DeleteKey(QStringLiteral("A"), QStringLiteral("Z")); })
                                << QByteArray("[A]\r\nX=1");
    // The section runs from its header to the next one, so the empty line above [B] belongs to [A]
    // and stays.
    QTest::newRow("erase section") << QByteArray("[A]\nX=1\n\n[B]\nY=2\n[C]\nZ=3\n")
                                   << IniAction([](IniFile &ini) { ini.EraseSection(QStringLiteral("b")); })
                                   << QByteArray("[A]\nX=1\n\n[C]\nZ=3\n");
}

void TestIniFile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(IniAction, action);
    QFETCH(QByteArray, after);
    // Null means no file at all; an empty but non-null array would create an empty file first.
    if (!before.isNull())
        Grava(path(), before);
    IniFile ini(path());
    action(ini);
    QCOMPARE(Le(path()), after);
}

void TestIniFile::writtenValuesReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("3.13.02");
    QTest::newRow("empty") << QString();
    QTest::newRow("leading blank") << QStringLiteral(" x");
    QTest::newRow("trailing blank") << QStringLiteral("Introducao: ");
    QTest::newRow("only blanks") << QStringLiteral("   ");
    QTest::newRow("quoted") << QStringLiteral("\"x\"");
    QTest::newRow("single-quoted") << QStringLiteral("'x'");
    QTest::newRow("lone quote") << QStringLiteral("\"");
    QTest::newRow("equals and brackets") << QStringLiteral("[a]=b;c");
    QTest::newRow("accents") << QStringLiteral("Saída de turma de escola bíblica");
    QTest::newRow("markers") << QStringLiteral("Gain =<QL>Pan =<QL>Volume = <QL>");
}

void TestIniFile::writtenValuesReadBack()
{
    QFETCH(QString, value);
    IniFile ini(path());
    ini.WriteString(QStringLiteral("A"), QStringLiteral("K"), value);
    // This second write takes K through another rewrite of the file, and shows that K's line ends
    // where L begins.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("depois"));
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("<def>")), value);
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("L"), QString()), QStringLiteral("depois"));
}

void TestIniFile::sectionsAndKeysKeepTheirOrder()
{
    IniFile ini(path());
    // Neither list is in alphabetical order, so sorted results would fail. The loops go key by key
    // across the sections, so the second and third rounds add to sections that already stand in
    // the middle of the file.
    const QStringList sections{QStringLiteral("Zeta"), QStringLiteral("Alfa"), QStringLiteral("Meio")};
    const QStringList keys{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")};
    for (const QString &key : keys)
        for (const QString &section : sections)
            ini.WriteString(section, key, key);
    // Differs from Alfa and a in case only, so it changes a value and adds neither a section nor a
    // key.
    ini.WriteString(QStringLiteral("ALFA"), QStringLiteral("A"), QStringLiteral("outra vez"));
    QCOMPARE(ini.ReadSections(), sections);
    for (const QString &section : sections)
        QCOMPARE(ini.ReadSection(section), keys);
    QVERIFY(ini.SectionExists(QStringLiteral("meio")));
}

void TestIniFile::writeCreatesTheFileButNotItsFolder()
{
    IniFile inMissingFolder(m_dir->filePath(QStringLiteral("falta/t.ini")));
    QVERIFY_THROWS_EXCEPTION(IniFileError,
                             inMissingFolder.WriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("v")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("falta"))));

    IniFile ini(path());
    ini.WriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("v"));
    QVERIFY(ini.exists());
}

void TestIniFile::writeReplacesTheFileThroughARename()
{
    Grava(path(), "[A]\nK=velho\n");
    // A hard link is a second name for the same file data. Had the write changed the data in
    // place, the new value would show under this name too.
    const QString link = m_dir->filePath(QStringLiteral("antigo.ini"));
    QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(link).constData()), 0);
    IniFile(path()).WriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("novo"));
    // The old file is untouched (a new one took its name), and nothing but the
    // file and the old link is left in the folder (the write's lock is gone).
    QCOMPARE(Le(link), QByteArray("[A]\nK=velho\n"));
    QCOMPARE(Le(path()), QByteArray("[A]\nK=novo\n"));
    QDir dir(m_dir->path());
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), QStringList({QStringLiteral("antigo.ini"), QStringLiteral("t.ini")}));
}

// A batch of writes and deletions leaves the file as it was until it is
// committed, and then replaces it once: a reader never sees part of it.
void TestIniFile::batchLandsInOneReplacement()
{
    Grava(path(), "[A]\nK=velho\nApaga=x\n");
    const QString link = m_dir->filePath(QStringLiteral("antigo.ini"));
    QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(link).constData()), 0);
    IniFile ini(path());
    ini.BeginBatch();
    ini.WriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("novo"));
    ini.WriteBool(QStringLiteral("B"), QStringLiteral("Marca"), true);
    // An empty value is stored as Vazio= and not left out, so it can be told from a missing key.
    ini.WriteString(QStringLiteral("B"), QStringLiteral("Vazio"), QString());
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("Apaga"));
    QCOMPARE(Le(path()), QByteArray("[A]\nK=velho\nApaga=x\n"));
    ini.CommitBatch();
    QCOMPARE(Le(path()), QByteArray("[A]\nK=novo\n\n[B]\nMarca=1\nVazio=\n"));
    // One rename: the old name still holds the file as it was before the batch.
    QCOMPARE(Le(link), QByteArray("[A]\nK=velho\nApaga=x\n"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("depois"));
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("K"), QString()), QStringLiteral("depois"));
}

// The marker ends each line and does not merely part them. That keeps one empty line (<QL>)
// distinct from no lines at all (an empty text), so joinLines can check both directions on every
// row.
void TestIniFile::joinLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("joined");
    QTest::newRow("two lines") << QStringList{"Rua A, 10", "Centro"} << "Rua A, 10<QL>Centro<QL>";
    QTest::newRow("one line") << QStringList{"x"} << "x<QL>";
    QTest::newRow("one empty line") << QStringList{""} << "<QL>";
    QTest::newRow("nothing") << QStringList() << "";
}

void TestIniFile::joinLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, joined);
    QCOMPARE(IniFile::JoinLines(lines), joined);
    QCOMPARE(IniFile::SplitLines(joined), lines);
}

void TestIniFile::splitLines_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("lines");
    // Once there is a marker, text after the last one counts as an unfinished line and is dropped;
    // without a marker the whole text is one line. So a<QL>b gives a, but b alone would give b.
    QTest::newRow("text after the last marker dropped") << "a<QL>b" << QStringList{"a"};
    QTest::newRow("no marker is one line") << "Endereço da Igreja" << QStringList{"Endereço da Igreja"};
    QTest::newRow("empty lines kept") << "a<QL><QL>b<QL>" << QStringList{"a", "", "b"};
    QTest::newRow("empty value") << "" << QStringList();
}

void TestIniFile::splitLines()
{
    QFETCH(QString, value);
    QFETCH(QStringList, lines);
    QCOMPARE(IniFile::SplitLines(value), lines);
}

void TestIniFile::awkwardKeysReadBack_data()
{
    // Login names are keys of the shared file: any of them must read back.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("line"); // as written into the file
    // An awkward key is written as the marker %% and then with its troublesome characters as % and
    // two hex digits: [ana] becomes %%, %5B and ana]. The bare [ would make the line a section
    // header; the ] does no harm after the first character and stays.
    QTest::newRow("begins with [") << "[ana]" << QByteArray("%%%5Bana]=1");
    QTest::newRow("begins with ;") << ";maria" << QByteArray("%%%3Bmaria=1");
    QTest::newRow("holds =") << "jo=ão" << QByteArray("%%jo%3Dão=1");
    // A key that itself begins with the marker has to be encoded, or reading could not tell it
    // from an encoded one; both its percent signs become %25.
    QTest::newRow("begins with the marker") << "%%x" << QByteArray("%%%25%25x=1");
    QTest::newRow("holds a line break") << "a\nb" << QByteArray("%%a%0Ab=1");
    QTest::newRow("ordinary, with %") << "100%" << QByteArray("100%=1");
    QTest::newRow("ordinary, with ] and ;") << "a]b;c" << QByteArray("a]b;c=1");
}

void TestIniFile::awkwardKeysReadBack()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, line);
    // ana is there to be mixed up with [ana], and the section after it shows whether the new line
    // lands in the right place.
    Grava(path(), "[SenhasAlteradas]\nana=0\n\n[Outra]\nK=v\n");
    IniFile ini(path());
    ini.WriteString(QStringLiteral("SenhasAlteradas"), key, QStringLiteral("1"));
    QCOMPARE(Le(path()), "[SenhasAlteradas]\nana=0\n" + line + "\n\n[Outra]\nK=v\n");
    QCOMPARE(ini.ReadString(QStringLiteral("SenhasAlteradas"), key, QString()), QStringLiteral("1"));
    QCOMPARE(ini.ReadSection(QStringLiteral("SenhasAlteradas")), (QStringList{QStringLiteral("ana"), key}));
    QCOMPARE(ini.ReadSections(), (QStringList{QStringLiteral("SenhasAlteradas"), QStringLiteral("Outra")}));
    QCOMPARE(ini.ReadString(QStringLiteral("SenhasAlteradas"), QStringLiteral("ana"), QString()), QStringLiteral("0"));
    // Written again, the key's one line changes; deleted, it goes.
    ini.WriteString(QStringLiteral("SenhasAlteradas"), key, QStringLiteral("2"));
    QCOMPARE(ini.ReadString(QStringLiteral("SenhasAlteradas"), key, QString()), QStringLiteral("2"));
    // Still ana and the key: the second write must find the encoded line and not add another.
    QCOMPARE(ini.ReadSection(QStringLiteral("SenhasAlteradas")).size(), 2);
    ini.DeleteKey(QStringLiteral("SenhasAlteradas"), key);
    QCOMPARE(Le(path()), QByteArray("[SenhasAlteradas]\nana=0\n\n[Outra]\nK=v\n"));
}

void TestIniFile::olderKeysReadAsTheyAlwaysDid_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("value"); // of the first key
    QTest::newRow("percent signs") << QByteArray("[A]\na%3Db=1\n%41=2\n") << QStringList{"a%3Db", "%41"} << "1";
    // These have the marker but not the form that writing would give: no escape, a cut one, an
    // escape for a harmless letter (41 is A) and lower-case hex digits. The names are therefore
    // taken literally, marker included.
    QTest::newRow("marker without a valid encoding")
        << QByteArray("[A]\n%%zz=1\n%%%4=2\n%%%41=3\n%%%3db=4\n") << QStringList{"%%zz", "%%%4", "%%%41", "%%%3db"} << "1";
    QTest::newRow("first = ends the key") << QByteArray("[A]\nk=a=b\n") << QStringList{"k"} << "a=b";
    // A line that begins with [ but lacks the ] is neither a header nor a key, so z still belongs
    // to [A].
    QTest::newRow("comment and stray bracket lines") << QByteArray("[A]\n;x=1\n[y=2\nz=3\n") << QStringList{"z"}
                                                     << "3";
}

void TestIniFile::olderKeysReadAsTheyAlwaysDid()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    QFETCH(QString, value);
    Grava(path(), content);
    const IniFile ini(path());
    QCOMPARE(ini.ReadSection(QStringLiteral("A")), keys);
    QCOMPARE(ini.ReadString(QStringLiteral("A"), keys.first(), QString()), value);
}

void TestIniFile::readsFollowChangesOnDisk_data()
{
    // How another program changes the file after this one read it.
    QTest::addColumn<QString>("how");
    // velho and novos have the same length, so the size of the file gives no hint of the change.
    QTest::newRow("rewritten in place, same size") << "in place";
    QTest::newRow("replaced by a rename") << "rename";
    QTest::newRow("removed") << "remove";
    QTest::newRow("written through another object") << "object";
}

// The parsed file is kept between reads, never past a change of the file.
void TestIniFile::readsFollowChangesOnDisk()
{
    QFETCH(QString, how);
    Grava(path(), "[A]\nK=velho\n");
    const IniFile ini(path());
    // This read fills the kept copy; without it the change below would be met by a first read and
    // prove nothing.
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("K"), QString()), QStringLiteral("velho"));
    if (how == QStringLiteral("in place")) {
        // Goes out of scope at the end of this branch, which flushes and closes it before the next
        // read.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // [A] and its break take 4 bytes and K= takes 2, so the value begins at offset 6.
        QVERIFY(file.seek(6));
        file.write("novos");
    } else if (how == QStringLiteral("rename")) {
        const QString other = m_dir->filePath(QStringLiteral("novo.ini"));
        Grava(other, "[A]\nK=novos\n");
        // The C function replaces an existing target, which QFile::rename refuses to do.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path()).constData()) == 0);
    } else if (how == QStringLiteral("remove")) {
        QVERIFY(QFile::remove(path()));
    } else {
        IniFile(path()).WriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("novos"));
    }
    const QString expected = how == QStringLiteral("remove") ? QStringLiteral("<def>") : QStringLiteral("novos");
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("<def>")), expected);
}

void TestIniFile::twoWritersAtOnceLoseNothing()
{
    // Two stations (three, here) write many keys of one file at the same time:
    // same section and a section of their own; no key may be lost.
    const int count = 150;
    const QStringList writers{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // Pointers, because a QProcess cannot be copied or moved, and held until the end because
    // destroying a running one kills it.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString &prefix : writers) {
        // Two processes for each prefix, six in all: three compete for Comum, and the others make
        // the same file grow with sections of their own.
        for (const QString &section : {QStringLiteral("Comum"), QLatin1String("Proprio_") + prefix}) {
            auto process = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(WriterVariable),
                       QStringList({path(), prefix, QString::number(count), section}).join(QLatin1Char('|')));
            process->setProcessEnvironment(env);
            // Runs this very program again; main sees the variable and becomes a writer. start
            // does not wait for the process to end, so the writers overlap.
            process->start(QCoreApplication::applicationFilePath(), {});
            processes.push_back(std::move(process));
        }
    }
    // Waiting has its own loop: done in the loop above, it would let the writers run one after
    // another.
    for (auto &process : processes) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitCode(), 0);
    }
    const IniFile ini(path());
    for (const QString &prefix : writers) {
        for (int i = 0; i < count; ++i) {
            const QString key = prefix + QString::number(i);
            // The default -1 is no value that a writer stores, so a lost key cannot pass as i.
            QCOMPARE(ini.ReadInteger(QStringLiteral("Comum"), key, -1), i);
            QCOMPARE(ini.ReadInteger(QLatin1String("Proprio_") + prefix, key, -1), i);
        }
    }
    // 450 for three writers of 150 keys; more would mean that a key had been added twice.
    QCOMPARE(ini.ReadSection(QStringLiteral("Comum")).size(), count * writers.size());
}

int main(int argc, char *argv[])
{
    // Looked at before the application object and the tests exist, as a writer needs neither.
    const QString writer = qEnvironmentVariable(WriterVariable);
    if (!writer.isEmpty())
        return runWriter(writer);
    QCoreApplication app(argc, argv);
    TestIniFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_IniFile.moc"
