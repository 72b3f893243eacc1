/*
 * Checks the home list from its parts up to the whole: the people filter, the width and type
 * worked out for a column, then a filled HomeListModel. In the table-driven tests a _data slot
 * lists the cases and the slot of the same name runs them one by one. The model tests draw on
 * pessoas(), which gives the same four people in different storage forms. Fields come from
 * CamposDoResultado and go with the recordset into Preenche, after which the tests read cells,
 * images and the sort state. Where an age matters, today is fixed as 15 January 2026.
 */
#include "core/db/StoredDate.h"
#include "support/PeopleFixture.h"
#include "support/TestDatabase.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/homelist/PeopleListFilter.h"
#include "mainwindow/homelist/U_OV_ListView.h"
#include "core/services/ScriptedMessageService.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

// The home list: the people filter by age band and birthday period, the
// column builder, the computed age, the row images and the column sort.
class tst_HomeList : public QObject
{
    Q_OBJECT

private slots:
    void ageBand_data();
    void ageBand();
    void birthdayPeriod_data();
    void birthdayPeriod();
    void bothFiltersOffAcceptEverybody();
    void columnWidths_data();
    void columnWidths();
    void guessedFieldsOfTheDatabase_data();
    void guessedFieldsOfTheDatabase();
    void rowsShowAgeImagesAndMemo_data();
    void rowsShowAgeImagesAndMemo();
    void sortByColumn();
    void memoColumnIsNotSorted();
};

// Both ends of the band 18 to 30 are inside. On 15 January 2026 someone born 2008-01-15 turns 18
// and is accepted, while one day later means still 17. Born 1995-06-01 is 30 until June. Without a
// birth date there is no age, so an active band refuses the person.
void tst_HomeList::ageBand_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("no birth date") << QDate() << false;
    QTest::newRow("just 18") << QDate(2008, 1, 15) << true;
    QTest::newRow("17, birthday tomorrow") << QDate(2008, 1, 16) << false;
    QTest::newRow("30 at the top") << QDate(1995, 6, 1) << true;
    QTest::newRow("31") << QDate(1994, 6, 1) << false;
}

void tst_HomeList::ageBand()
{
    QFETCH(QDate, nascimento);
    QFETCH(bool, aceita);
    PeopleListFilter f;
    f.FiltraFaixaFiltro = true;
    f.IdadeInicialFiltro = 18;
    f.IdadeFinalFiltro = 30;
    QCOMPARE(f.Aceita(nascimento, QDate(2026, 1, 15)), aceita);
}

// Day and month count, not the year of birth. The period from 1 December to 31 January crosses New
// Year, so comparing month and day with start and end as one plain range would fail: 25 December
// and 10 January are both inside.
void tst_HomeList::birthdayPeriod_data()
{
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<bool>("aceita");
    const QDate dez(2025, 12, 1), jan(2026, 1, 31);
    QTest::newRow("Dec-Jan: Christmas") << dez << jan << QDate(1980, 12, 25) << true;
    QTest::newRow("Dec-Jan: 10 January") << dez << jan << QDate(1990, 1, 10) << true;
    QTest::newRow("Dec-Jan: last day of the period") << dez << jan << QDate(1990, 1, 31) << true;
    QTest::newRow("Dec-Jan: New Year's Eve") << dez << jan << QDate(1990, 12, 31) << true;
    QTest::newRow("Dec-Jan: 1 March") << dez << jan << QDate(1985, 3, 1) << false;
    QTest::newRow("Dec-Jan: 30 November") << dez << jan << QDate(1985, 11, 30) << false;
    QTest::newRow("Dec-Jan: no birth date") << dez << jan << QDate() << false;
    // A 29 February birthday falls on the 28th when the year has no 29th: a period of just 28
    // February 2026 takes it, one from 1 March does not. In 2028 the 29th itself counts.
    QTest::newRow("29 Feb on 28 Feb, non-leap year")
        << QDate(2026, 2, 28) << QDate(2026, 2, 28) << QDate(2004, 2, 29) << true;
    QTest::newRow("29 Feb not on 1 March, non-leap year")
        << QDate(2026, 3, 1) << QDate(2026, 3, 10) << QDate(2004, 2, 29) << false;
    QTest::newRow("29 Feb in a leap year")
        << QDate(2028, 2, 29) << QDate(2028, 2, 29) << QDate(2004, 2, 29) << true;
    QTest::newRow("same year, outside") << QDate(2026, 5, 1) << QDate(2026, 5, 31) << QDate(1970, 6, 1) << false;
    // A reversed period does not filter: the September birthday lies in neither May and is still
    // accepted.
    QTest::newRow("start after end accepts") << QDate(2027, 5, 1) << QDate(2026, 5, 31) << QDate(1970, 9, 1) << true;
}

void tst_HomeList::birthdayPeriod()
{
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(QDate, nascimento);
    QFETCH(bool, aceita);
    PeopleListFilter f;
    f.FiltraPeriodoFiltro = true;
    f.DataInicialAniv = QDateTime(inicio, QTime(0, 0));
    f.DataFinalAniv = QDateTime(fim, QTime(0, 0));
    QCOMPARE(f.Aceita(nascimento, QDate(2026, 1, 15)), aceita);
}

// With neither flag set even a missing birth date passes, the value that both filters refuse once
// they are on.
void tst_HomeList::bothFiltersOffAcceptEverybody()
{
    PeopleListFilter f;
    QVERIFY(!f.Ativo());
    QVERIFY(f.Aceita(QDate(), QDate(2026, 1, 15)));
    QVERIFY(f.Aceita(QDate(1950, 1, 1), QDate(2026, 1, 15)));
}

void tst_HomeList::columnWidths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("displayWidth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alignment");
    const int esq = Qt::AlignLeft | Qt::AlignVCenter, dir = Qt::AlignRight | Qt::AlignVCenter,
              centro = Qt::AlignHCenter | Qt::AlignVCenter;
    using T = ListField::Type;
    // width = max(display width, name length) x 8 / 2 + 20, at most 70% of 600
    QTest::newRow("text 50") << int(T::String) << 50 << "Nome" << 220 << esq;
    // The 11 letters of the name beat the width of 5: 11 x 8 / 2 + 20 = 64.
    QTest::newRow("name longer than the field") << int(T::String) << 5 << "Telefone(s)" << 64 << esq;
    QTest::newRow("flag centred") << int(T::String) << 1 << "Sexo" << 36 << centro;
    QTest::newRow("integer right") << int(T::Integer) << 4 << "Codigo" << 44 << dir;
    // 255 is replaced before the formula runs: 10 x 8 / 2 + 20 = 60. Taken as it is, it would give
    // 1040 and be cut to 420.
    QTest::newRow("255 counts as 10") << int(T::String) << 255 << "Obs" << 60 << esq;
    QTest::newRow("cut to 70% of the list") << int(T::String) << 200 << "Endereço" << 420 << esq;
    QTest::newRow("date keeps default") << int(T::Date) << 10 << "Data Nasc" << 60 << esq;
}

void tst_HomeList::columnWidths()
{
    QFETCH(int, type);
    QFETCH(int, displayWidth);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, alignment);
    const auto colunas = U_OV_ListView::CarregaTitulosListView({{name, ListField::Type(type), displayWidth}}, 8, 600);
    QCOMPARE(colunas.size(), 1);
    QCOMPARE(colunas.at(0).caption, name);
    QCOMPARE(colunas.at(0).width, width);
    QCOMPARE(int(colunas.at(0).alignment), alignment);
}

// Each expression becomes a one-column result over three people. A value that does not fit turns
// the column into text, but a null does not count against a type: DataNasc stays a date although
// row 2 has none.
void tst_HomeList::guessedFieldsOfTheDatabase_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("displayWidth");
    using T = ListField::Type;
    // Row 1 is born on 1990-01-16, row 2 has no birth date, row 3 is a legal person born on 1950-05-05.
    QTest::newRow("whole numbers") << "Codigo * 1000" << int(T::Integer) << 4;
    QTest::newRow("negative numbers") << "-Codigo" << int(T::Integer) << 2;
    QTest::newRow("numbers and text") << "CASE Codigo WHEN 1 THEN 5 ELSE 'cinco' END" << int(T::String) << 5;
    QTest::newRow("fractions") << "Codigo / 4.0" << int(T::String) << 4;
    // The width counts UTF-16 units, not stored bytes: this name has 16 units but takes 19 bytes
    // in UTF-8.
    QTest::newRow("accented text") << "CASE Codigo WHEN 2 THEN 'Ângela Conceição' ELSE Nome END" << int(T::String) << 16;
    QTest::newRow("text beyond the basic plane") << "'\U0001D11E' || Nome" << int(T::String) << 16; // two units for the clef, 14 for the name
    QTest::newRow("date column") << "DataNasc" << int(T::Date) << 10;
    // The word in row 3 makes the column text, so its width is the 19 characters of 1990-01-16
    // 00:00:00 and no longer the 10 of a date column.
    QTest::newRow("date column, one not a date") << "CASE Codigo WHEN 3 THEN 'amanhã' ELSE DataNasc END"
                                                 << int(T::String) << 19;
    QTest::newRow("dates as text") << "'2008-03-0' || Codigo || ' 10:00:00'" << int(T::Date) << 10;
    QTest::newRow("dates as text, one with a line break") << "'2008-03-0' || Codigo || ' 10:00:00' || CHAR(10)"
                                                          << int(T::Date) << 10;
    QTest::newRow("a date and a word") << "CASE Codigo WHEN 2 THEN 'ontem' ELSE '2008-03-05 00:00:00' END"
                                       << int(T::String) << 19;
    QTest::newRow("nothing but nulls") << "NULL" << int(T::String) << 0;
    // 200 zero bytes give 400 hex zeros, then 800 letters, cut to 257, 258 and 259 for the three
    // rows. That is beyond 255, so the column is a memo and its width stops at 255.
    QTest::newRow("memo") << "substr(replace(hex(zeroblob(200)), '0', 'ab'), 1, 256 + Codigo)" << int(T::Memo) << 255;
    QTest::newRow("bytes that are no UTF-8") << "CAST(X'41C328' AS TEXT)" << int(T::String) << 3;
    QTest::newRow("blob") << "X'414243'" << int(T::String) << 3;
}

// The guess reads the layer's values from their bytes: it must judge a
// column as it judges the same values given whole.
void tst_HomeList::guessedFieldsOfTheDatabase()
{
    QFETCH(QString, expression);
    QFETCH(int, type);
    QFETCH(int, displayWidth);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(path);
    JetConnection db;
    db.Open(path);
    PeopleFixture::CriaTabelas(db);
    PeopleFixture::Adiciona(db, {1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}});
    PeopleFixture::Adiciona(db, {2, "Ângela", "F", "F", "M", {}, {}});
    PeopleFixture::Adiciona(db, {3, "Igreja Central", "J", "M", "I", "1950-05-05 00:00:00", {}});
    const JetRecordset rs = db.QuerySqlite(
        QStringLiteral("SELECT %1 AS Valor FROM Participantes ORDER BY Codigo").arg(expression));
    QCOMPARE(rs.RecordCount(), 3);
    // The result is judged twice, as it came from the database and rebuilt from its values.
    // Comparing the two guesses before the expected numbers tells a difference between the two
    // ways from a mistake common to both.
    const ListField read = U_OV_ListView::CamposDoResultado(rs).value(0);
    const ListField given = U_OV_ListView::CamposDoResultado(JetRecordset(rs.columns(), rs.rows())).value(0);
    QCOMPARE(read.name, QStringLiteral("Valor"));
    QCOMPARE(int(read.type), int(given.type));
    QCOMPARE(read.displayWidth, given.displayWidth);
    QCOMPARE(int(read.type), type);
    QCOMPARE(read.displayWidth, displayWidth);
}

namespace {

// How the test's people are given: their dates as text or as the database
// layer reads them, given whole; or read from a database, each cell as
// SQLite keeps it.
enum class Forma { Texto, DatasDoBanco, LidasDoBanco };

// The statics are filled on the first call alone, so later calls do not insert the people again.
// The database is declared before the recordset and is therefore destroyed after it. Column names
// and order must match the table in pessoas(), since the tests address columns by number.
JetRecordset lidasDoBanco()
{
    static TestDatabase t;
    static const JetRecordset rs = [] {
        PeopleFixture::CriaTabelas(t.db);
        using P = PeopleFixture::Pessoa;
        PeopleFixture::Adiciona(t.db, P{1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}});
        PeopleFixture::Adiciona(t.db, P{2, "Ângela", "F", "F", "M", {}, "2020-03-01 00:00:00"});
        PeopleFixture::Adiciona(t.db, P{3, "Igreja Central", "J", "", "I", "1950-05-05 00:00:00", {}});
        PeopleFixture::Adiciona(t.db, P{4, "bruno", "F", "M", "V", "2000-01-15 00:00:00", {}});
        t.db.Execute("UPDATE Participantes SET Obs = 'x' WHERE Codigo = 1");
        t.db.Execute("UPDATE Participantes SET Sexo = NULL WHERE Codigo = 3");
        return t.db.Query(
            "SELECT Nome, NULL AS Idade, DataNasc AS [Data Nasc], "
            "IIf(Sexo = 'F', 'Feminino', IIf(Sexo = 'M', 'Masculino', Null)) AS Sexo, "
            "IIf(TipoPessoa = 'F', 'Física', 'Jurídica') AS Tipo, CodVinculo, DataFalec AS [Data Falec], Obs "
            "FROM Participantes ORDER BY Codigo");
    }();
    return rs;
}

// Counted on 15 January 2026, Ana turns 36 the next day and bruno has his birthday that day.
// Ângela has a death date but no birth date, and Igreja Central is a legal person without a sex.
// Idade stays null because the model computes it.
JetRecordset pessoas(Forma forma = Forma::Texto)
{
    if (forma == Forma::LidasDoBanco)
        return lidasDoBanco();
    const auto data = [forma](const char *texto) {
        return forma == Forma::DatasDoBanco ? QVariant(StoredDate::parse(QString::fromLatin1(texto))) : QVariant(texto);
    };
    return JetRecordset({"Nome", "Idade", "Data Nasc", "Sexo", "Tipo", "CodVinculo", "Data Falec", "Obs"},
                        {{"Ana", QVariant(), data("1990-01-16 00:00:00"), "Feminino", "Física", "M", QVariant(), "x"},
                         {"Ângela", QVariant(), QVariant(), "Feminino", "Física", "M", data("2020-03-01 00:00:00"), QVariant()},
                         {"Igreja Central", QVariant(), data("1950-05-05 00:00:00"), QVariant(), "Jurídica", "I", QVariant(), QVariant()},
                         {"bruno", QVariant(), data("2000-01-15 00:00:00"), "Masculino", "Física", "V", QVariant(), QVariant()}});
}

} // namespace

void tst_HomeList::rowsShowAgeImagesAndMemo_data()
{
    QTest::addColumn<Forma>("forma");
    QTest::newRow("dates as text") << Forma::Texto;
    QTest::newRow("dates as the database layer reads them") << Forma::DatasDoBanco;
    QTest::newRow("read from the database, cells as SQLite keeps them") << Forma::LidasDoBanco;
}

void tst_HomeList::rowsShowAgeImagesAndMemo()
{
    QFETCH(Forma, forma);
    ScriptedMessageService messages;
    HomeListModel lista(messages);
    // The tester follows the model through each fill and sort, and reports broken index or signal
    // rules as test failures.
    QAbstractItemModelTester tester(&lista, QAbstractItemModelTester::FailureReportingMode::QtTest);
    lista.SetHoje(QDate(2026, 1, 15));
    // The caller has to declare Obs a memo, as its one short value does not show it. The dates get
    // no such help and must be recognised in all three forms, plain text included.
    QVector<ListField> campos = U_OV_ListView::CamposDoResultado(pessoas(forma), {{"Obs", ListField::Type::Memo, 10}});
    QCOMPARE(campos.at(2).type, ListField::Type::Date);
    QCOMPARE(campos.at(6).type, ListField::Type::Date);
    // An icon of -1 leaves the image to each row's own data, so four people show four images. The
    // fill further down passes 3, and row 1 then shows 3.
    lista.Preenche("Pessoas cadastradas", pessoas(forma), campos, -1);
    QCOMPARE(lista.rowCount(), 4);
    QCOMPARE(lista.TituloComContagem(), QStringLiteral("Pessoas cadastradas (4)"));
    QCOMPARE(lista.Texto(0, 1), QStringLiteral("35"));   // birthday tomorrow
    QCOMPARE(lista.Texto(3, 1), QStringLiteral("26"));
    QCOMPARE(lista.Texto(1, 1), QString());              // no birth date
    QCOMPARE(lista.Texto(0, 2), QStringLiteral("16/01/1990"));
    QCOMPARE(lista.Texto(0, 7), QStringLiteral("(Memo)"));
    QCOMPARE(lista.Imagem(0), 89);
    QCOMPARE(lista.Imagem(1), 95);  // deceased
    QCOMPARE(lista.Imagem(2), 53);  // a church
    QCOMPARE(lista.Imagem(3), 7);

    QCOMPARE(lista.Texto(1, 6), QStringLiteral("01/03/2020"));
    // What the spreadsheet export reads: the age a number, the date as the database gave it.
    QCOMPARE(lista.data(lista.index(0, 1), Qt::EditRole), QVariant(35));
    QVERIFY(lista.data(lista.index(1, 1), Qt::EditRole).isNull());
    QCOMPARE(lista.data(lista.index(0, 2), Qt::EditRole), pessoas(forma).value(0, 2));
    // The predicate gets the source recordset and a row number in it. Ângela has no birth date and
    // drops out, which leaves three rows with Igreja Central as row 1.
    lista.Preenche("Filtrada", pessoas(forma), campos, 3, [](const JetRecordset &r, int row) {
        return !r.value(row, "Data Nasc").isNull();
    });
    QCOMPARE(lista.rowCount(), 3);
    QCOMPARE(lista.Imagem(1), 3);
}

// Sorting the same column again turns the direction round, and another column starts ascending.
// Field and direction outlive Preenche, so the first sort by Data Nasc after the refill counts as
// a repeat and comes out descending.
void tst_HomeList::sortByColumn()
{
    ScriptedMessageService messages;
    HomeListModel lista(messages);
    QAbstractItemModelTester tester(&lista, QAbstractItemModelTester::FailureReportingMode::QtTest);
    lista.Preenche("Pessoas", pessoas(), U_OV_ListView::CamposDoResultado(pessoas()), -1);
    QVERIFY(lista.Ordena(0));
    // Plain code point order would give Ana, Igreja Central, bruno, Ângela: capitals first, then
    // small letters, then accented ones.
    QStringList nomes;
    for (int i = 0; i < lista.rowCount(); ++i)
        nomes << lista.Texto(i, 0);
    // Portuguese order: accents and case do not put a name apart.
    QCOMPARE(nomes, (QStringList{"Ana", "Ângela", "bruno", "Igreja Central"}));
    QVERIFY(!lista.OrdemDescendente());
    QVERIFY(lista.Ordena(0));
    QVERIFY(lista.OrdemDescendente());
    QCOMPARE(lista.Texto(0, 0), QStringLiteral("Igreja Central"));
    QVERIFY(lista.Ordena(0));
    QVERIFY(!lista.OrdemDescendente());
    QVERIFY(lista.Ordena(2));  // another column starts ascending
    QVERIFY(!lista.OrdemDescendente());
    QCOMPARE(lista.Texto(0, 0), QStringLiteral("Ângela"));  // nulls first
    QCOMPARE(lista.Texto(1, 0), QStringLiteral("Igreja Central"));
    // The remembered field survives a refill.
    lista.Preenche("Pessoas", pessoas(), U_OV_ListView::CamposDoResultado(pessoas()), -1);
    QCOMPARE(lista.UltimoCampoOrdenado(), QStringLiteral("Data Nasc"));
    QVERIFY(lista.Ordena(2));
    QVERIFY(lista.OrdemDescendente());
}

void tst_HomeList::memoColumnIsNotSorted()
{
    ScriptedMessageService messages;
    HomeListModel lista(messages);
    QAbstractItemModelTester tester(&lista, QAbstractItemModelTester::FailureReportingMode::QtTest);
    lista.Preenche("Pessoas", pessoas(), U_OV_ListView::CamposDoResultado(pessoas(), {{"Obs", ListField::Type::Memo, 10}}), -1);
    // Column 7 is Obs. A refused sort returns false, tells the user through the message service
    // and leaves the first row where it was.
    QVERIFY(!lista.Ordena(7));
    QCOMPARE(messages.lastText(), QStringLiteral("Você não pode ordenar por um campo memo."));
    QCOMPARE(lista.Texto(0, 0), QStringLiteral("Ana"));
}

// These tests create no widget, so a core application is enough. The .moc include is needed
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(tst_HomeList)
#include "tst_HomeList.moc"
