/*
 * Walks the local and shared tables of settings keys and tests them entry by entry, so a key added
 * to a table is covered without a new test. readEntry and writeEntry turn an entry, whose key is
 * one of several typed pointers, into a call of SettingsFile with the right type, and pass values
 * around as QVariant. One test writes a sample for each entry and reads it back; the tests of
 * defaults read from a path where no file exists, once per reader, so what they get is the
 * default.
 */
#include "core/settings/LocalSettings.h"
#include "core/settings/SharedSettings.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The two tables of keys that every program reads: each key survives a write
// and a read in its own form, and every reader assumes the default it is
// known to assume when the key is missing.
namespace {

const ProgramFolder Folder(QStringLiteral("/opt/quorvelle"));
using R = SettingsReader;

// One known default. QVariant lets texts and booleans share the table. Section and key must be
// spelled exactly as in the key tables, as find compares case.
struct Expected
{
    R reader;
    const char *section;
    const char *key;
    QVariant value;
};

// Where the readers' defaults differ, per reader; every key not named here
// reads the same default for every reader.
const QList<Expected> &ReaderDefaults()
{
    static const QList<Expected> rows{
        {R::Main, "Letras", "IncluiTitulo", false},
        {R::Locsetter, "Letras", "IncluiTitulo", true},
        {R::Main, "Personalizacao", "NomeIgreja", QStringLiteral("Nome da Igreja")},
        {R::Gensetter, "Personalizacao", "NomeIgreja", QStringLiteral("Digite aqui o nome da igreja")},
        {R::Gensetter, "Personalizacao", "EndIgreja",
         QStringLiteral("Digite aqui o endereço completo linha a linha incluindo bairro, cidade, UF e CEP")},
        {R::Main, "Personalizacao", "EmailPastorLicenciado", QStringLiteral("Email do Pastor Licenciado da Igreja")},
        {R::Gensetter, "Personalizacao", "TelContCoordLouvor",
         QStringLiteral("Digite aqui o(s) telefone(s) do coordenador do louvor da igreja")},
        {R::Main, "ConfigDenominacao", "BatismoNoES", false},
        {R::Gensetter, "ConfigDenominacao", "BatismoNoES", true},
        {R::Main, "ValoresPadrao", "TextoParaCarteiraDeMembro", QStringLiteral("Texto para a carteira de membro")},
        {R::Gensetter, "ValoresPadrao", "TextoParaCarteiraDeMembro",
         QStringLiteral("Digite aqui o texto que gostaria que aparecesse na parte de trás da carteira de membro linha "
                        "a linha")},
        {R::Main, "Vinculos", "Vinculo3", QStringLiteral("Vínculo 3")},
        {R::Gensetter, "Vinculos", "Vinculo3", QStringLiteral("Vinculo3")},
        {R::Main, "Atualizacoes", "UltimaVersao", QString()},
        {R::Upfetcher, "Atualizacoes", "UltimaVersao", QStringLiteral("00:00:00")},
        // One default for both programs, where they used to disagree.
        {R::Main, "Celulas", "Pontualidade", true},
        {R::Gensetter, "Celulas", "Pontualidade", true},
        {R::Main, "EBD", "TipoHistoricoSaidaDeTreinamento",
         QStringLiteral("Saída de turma de escola bíblica/treinamento")},
        {R::Gensetter, "EBD", "TipoHistoricoSaidaDeTreinamento",
         QStringLiteral("Saída de turma de escola bíblica/treinamento")},
        // Keys only the editor reads carry the editor's default.
        {R::Gensetter, "Comunicacao", "TamCaixaPostal", QStringLiteral("10000000")},
        {R::Gensetter, "Financeiro", "PlanoDeContasDizimos", QStringLiteral("Dízimos")},
        {R::Gensetter, "Financeiro", "ContasSinteticasComLancamentos", true},
        {R::Gensetter, "Financeiro", "CCPaiComLancamentos", false},
        {R::Gensetter, "Financeiro", "OrdemContribuinte", QStringLiteral("Nome")},
        {R::Gensetter, "ValoresPadrao", "Pais", QStringLiteral("Brasil")},
        {R::Gensetter, "ConfigSom", "ConfigMesa",
         QStringLiteral("Gain =<QL>Low Freq.= Hz<QL>Low Level =<QL>Low Mid Freq.= Hz<QL>Low Mid Level =<QL>High Mid "
                        "Freq.= KHz<QL>High Mid Level =<QL>High Freq.= KHz<QL>High Level =<QL>Pan =<QL>Volume = <QL>")},
    };
    return rows;
}

// Compares names with case, unlike a lookup in the file. The result points into the list passed
// in, so the list has to outlive it; nullptr means that no entry matches.
const KeyEntry *find(const QList<KeyEntry> &entries, const char *section, const char *key)
{
    for (const KeyEntry &entry : entries)
        if (qstrcmp(entry.section(), section) == 0 && qstrcmp(entry.name(), key) == 0)
            return &entry;
    return nullptr;
}

// What a reader gives for the key of an entry.
QVariant readEntry(const SettingsFile &file, const KeyEntry &entry)
{
    // The return type is spelled out because visit needs one type from every branch, while Read
    // gives different ones. K is the key type without pointer and const, to choose the branch at
    // compile time.
    return std::visit(
        [&](auto *key) -> QVariant {
            using K = std::remove_cv_t<std::remove_pointer_t<decltype(key)>>;
            // A date key takes its default from the caller. 1 January 2000 differs from the sample
            // date, so a date lost in writing shows.
            if constexpr (std::is_same_v<K, DateKey>)
                return file.Read(*key, QDate(2000, 1, 1));
            else
                return file.Read(*key);
        },
        entry.key);
}

// A value of the entry's form that differs from every default.
QVariant sample(const KeyEntry &entry)
{
    switch (entry.form) {
    // The blanks at the ends survive only if the value is quoted on writing, and the =, the inner
    // quotes and the accents must come through as well.
    case ValueForm::Text: return QStringLiteral("  Ação = \"x\"  ");
    case ValueForm::MultiLineText: return IniFile::JoinLines({QStringLiteral("Rua A, 1"), QStringLiteral("Centro")});
    case ValueForm::Integer: return 42;
    // Above the largest int, so as an int it is -2147483633, that is 0x8000000F less 2 to the
    // 32nd.
    case ValueForm::Colour: return int(0x8000000F); // a system colour
    // A fixed value would equal the default of some keys; the opposite of the key's own default
    // shows that the write took effect.
    case ValueForm::Boolean: return !readEntry(SettingsFile(QString(), Folder), entry).toBool();
    case ValueForm::Folder: return QStringLiteral("/srv/igreja/pasta/");
    case ValueForm::File: return QStringLiteral("/srv/igreja/arquivo.jpg");
    case ValueForm::Date: return QDate(2026, 3, 5);
    case ValueForm::DateTime: return QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    }
    return {};
}

void writeEntry(SettingsFile &file, const KeyEntry &entry, const QVariant &value)
{
    std::visit(
        [&](auto *key) {
            using K = std::remove_cv_t<std::remove_pointer_t<decltype(key)>>;
            // The last branch takes the key types not named before it, as text. The value must
            // suit the entry's form, since a QVariant that cannot convert gives 0, false or an
            // empty value without complaint.
            if constexpr (std::is_same_v<K, IntKey>)
                file.Write(*key, value.toInt());
            else if constexpr (std::is_same_v<K, BoolKey>)
                file.Write(*key, value.toBool());
            else if constexpr (std::is_same_v<K, DateKey>)
                file.Write(*key, value.toDate());
            else if constexpr (std::is_same_v<K, DateTimeKey>)
                file.Write(*key, value.toDateTime());
            else
                file.Write(*key, value.toString());
        },
        entry.key);
}

QList<KeyEntry> localEntries()
{
    // Each font adds six entries to those of the table. The form is given by hand and has to suit
    // the member, as sample picks the value by it.
    QList<KeyEntry> entries(std::begin(LocalKeys::Table), std::end(LocalKeys::Table));
    for (const FontKeys *font : LocalKeys::Fonts)
        entries << KeyEntry{&font->Nome, ValueForm::Text} << KeyEntry{&font->Tamanho, ValueForm::Integer}
                << KeyEntry{&font->Cor, ValueForm::Colour} << KeyEntry{&font->Negrito, ValueForm::Boolean}
                << KeyEntry{&font->Italico, ValueForm::Boolean} << KeyEntry{&font->Sublinhado, ValueForm::Boolean};
    return entries;
}

QList<KeyEntry> sharedEntries()
{
    return QList<KeyEntry>(std::begin(SharedKeys::Table), std::end(SharedKeys::Table));
}

} // namespace

Q_DECLARE_METATYPE(QList<KeyEntry>)

class TestKeyTables : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyRoundTrips_data();
    void everyKeyRoundTrips();
    void readerDefaults_data();
    void readerDefaults();
    void otherKeysHaveOneDefault_data();
    void otherKeysHaveOneDefault();
    void integerForms_data();
    void integerForms();
};

void TestKeyTables::everyKeyRoundTrips_data()
{
    QTest::addColumn<QList<KeyEntry>>("entries");
    QTest::newRow("Quorvelle.ini") << localEntries();
    QTest::newRow("QuorvelleRemoto.ini") << sharedEntries();
}

// All keys of a file written one after the other into one file read back as
// written, and each key is named once.
void TestKeyTables::everyKeyRoundTrips()
{
    QFETCH(QList<KeyEntry>, entries);
    QTemporaryDir dir;
    SettingsFile file(dir.filePath(QStringLiteral("settings.ini")), Folder);
    QSet<QString> names;
    for (const KeyEntry &entry : entries) {
        // Lower case, because the file ignores case: two keys that differ only in case would be
        // one line and overwrite each other.
        const QString name = QString::fromLatin1(entry.section()).toLower() + QLatin1Char('/')
                             + QString::fromLatin1(entry.name()).toLower();
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        writeEntry(file, entry, sample(entry));
    }
    // A second object on the same path, read after the last write, so the values come from the
    // disk and a key damaged by a later write is found.
    const SettingsFile again(file.path(), Folder);
    for (const KeyEntry &entry : entries)
        QVERIFY2(readEntry(again, entry) == sample(entry), entry.name());
}

void TestKeyTables::readerDefaults_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    // The reader's number leads the row name and keeps rows for the same key apart. It travels as
    // an int and is cast back in readerDefaults.
    for (const Expected &row : ReaderDefaults())
        QTest::addRow("%d %s.%s", int(row.reader), row.section, row.key)
            << int(row.reader) << QString::fromLatin1(row.section) << QString::fromLatin1(row.key) << row.value;
}

void TestKeyTables::readerDefaults()
{
    QFETCH(int, reader);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QList<KeyEntry> local = localEntries();
    const QList<KeyEntry> shared = sharedEntries();
    const QByteArray s = section.toLatin1(), k = key.toLatin1();
    const KeyEntry *entry = find(shared, s, k);
    if (!entry)
        entry = find(local, s, k);
    // Stops a row whose key is in neither table before the pointer is used.
    QVERIFY(entry);
    QTemporaryDir dir;
    // none.ini is not created, so the read has nothing but the default to give for this reader.
    const SettingsFile missing(dir.filePath(QStringLiteral("none.ini")), Folder, R(reader));
    QCOMPARE(readEntry(missing, *entry), expected);
}

void TestKeyTables::otherKeysHaveOneDefault_data()
{
    everyKeyRoundTrips_data();
}

void TestKeyTables::otherKeysHaveOneDefault()
{
    QFETCH(QList<KeyEntry>, entries);
    QTemporaryDir dir;
    const QString none = dir.filePath(QStringLiteral("none.ini"));
    for (const KeyEntry &entry : entries) {
        // A key is skipped if a row names it for a reader other than Main and Gensetter, such as
        // Letras.IncluiTitulo for Locsetter. Keys with rows for those two alone are still
        // compared, as Gensetter is not in the loop below.
        bool named = false;
        for (const Expected &row : ReaderDefaults())
            named = named || (qstrcmp(row.section, entry.section()) == 0 && qstrcmp(row.key, entry.name()) == 0
                              && row.reader != R::Main && row.reader != R::Gensetter);
        if (named)
            continue;
        const QVariant main = readEntry(SettingsFile(none, Folder, R::Main), entry);
        for (R reader : {R::Locsetter, R::Upfetcher, R::Restorix, R::Launchpick})
            QVERIFY2(readEntry(SettingsFile(none, Folder, reader), entry) == main, entry.name());
    }
}

void TestKeyTables::integerForms_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << QByteArray("255") << 255;
    // 0x8000000F is 2147483663 unsigned, and less 4294967296 it is -2147483633. The hexadecimal
    // row below must give the same int although its number is above the int range.
    QTest::newRow("negative system colour") << QByteArray("-2147483633") << int(0x8000000F);
    QTest::newRow("hexadecimal") << QByteArray("0x00FF00") << 0x00FF00;
    QTest::newRow("hexadecimal system colour") << QByteArray("0x8000000F") << int(0x8000000F);
    QTest::newRow("not a number") << QByteArray("azul") << 0;
    QTest::newRow("bad hexadecimal") << QByteArray("0xZZ") << 0;
}

void TestKeyTables::integerForms()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvelle.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Harmonia]\nCor=" + stored + "\n");
    // Closing flushes the text to disk before LocalSettings opens the file.
    file.close();
    QCOMPARE(LocalSettings(path, Folder).FonteHarmonia().Cor, value);
}

QTEST_GUILESS_MAIN(TestKeyTables)
#include "tst_KeyTables.moc"
