/*
 * Checks that dates keep their calendar fields on the way through StoredDate, a JetConnection, a
 * JetDataset and the date functions of SQL. initTestCase sets the time zone of the process first,
 * since the later tests are meant to run under it. insertPerson stores a value through a bound
 * parameter and storedText fetches the column as plain text, so what was written can be checked
 * apart from the conversion done on reading. The rejection and display tests call the StoredDate
 * functions directly, without a database.
 */
#include "core/db/JetConnection.h"
#include "core/db/JetDataset.h"
#include "core/db/JetDatasetModel.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "support/DbFixture.h"

#include <QTest>

#include <ctime>

// Dates written and read back in São Paulo's time zone, on the days that
// break a conversion through local time: a daylight-saving start (the local
// time never existed), its end (the hour happened twice), 29 February and
// day zero. What comes back is what was stored, to the second.
class TestStoredDate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsBackWhatWasStored_data();
    void readsBackWhatWasStored();
    void datasetWritesTheDateBackUnchanged();
    void typedDatesInFunctions_data();
    void typedDatesInFunctions();
    void rejectsWhatIsNotAStoredDate_data();
    void rejectsWhatIsNotAStoredDate();
    void birthdayOnTheDaylightSavingStart();
    void displayTextAsTheUserReadsIt_data();
    void displayTextAsTheUserReadsIt();
    void displayTextOfStoredBytes_data();
    void displayTextOfStoredBytes();

private:
    static QString storedText(JetConnection &db, int codigo);
};

namespace {

// Clocks in São Paulo jumped from 00:00 to 01:00 on this day, so 00:30 is inside the gap. A
// conversion through local time would have to move it, and the text would no longer match.
const QString kDaylightSavingStart = QStringLiteral("1999-10-03 00:30:00");

int insertPerson(JetConnection &db, const QVariant &date)
{
    // The counter outlives the call, so names go on as "Pessoa 1", "Pessoa 2" and so forth through
    // the whole run, even when each test opens its own database.
    static int n = 0;
    db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome, DataNasc) VALUES (:nome, :data)"),
               {{QStringLiteral("nome"), QStringLiteral("Pessoa %1").arg(++n)}, {QStringLiteral("data"), date}});
    // Has to follow the insert on the same connection, before another insert changes the last
    // code.
    return int(db.LastInsertCode());
}

} // namespace

void TestStoredDate::initTestCase()
{
    // Before any conversion: the time zone where local times go missing.
    qputenv("TZ", "America/Sao_Paulo");
    // The C library may have loaded a zone already; tzset makes it read TZ again.
    tzset();
    // The zone is really in force: local midnight of that day never happened.
    QVERIFY(QDateTime(QDate(2018, 11, 4), QTime(0, 0)).time() != QTime(0, 0)
            || !QDateTime(QDate(2018, 11, 4), QTime(0, 0)).isValid());
}

QString TestStoredDate::storedText(JetConnection &db, int codigo)
{
    // A plain select of this column yields a date value. The cast gives the characters as stored,
    // so a fault in reading cannot hide a fault in writing.
    return db.QuerySqlite(QStringLiteral("SELECT CAST(DataNasc AS TEXT) FROM Pessoas WHERE Codigo = :c"),
                          {{QStringLiteral("c"), codigo}})
        .value(0, 0)
        .toString();
}

void TestStoredDate::readsBackWhatWasStored_data()
{
    QTest::addColumn<QVariant>("bound");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Builds the value from its fields through wallClock. A QDateTime made in local time could not
    // hold 00:30 on the day of the jump.
    const auto wall = [](int y, int m, int d, int h, int n, int s) {
        return QVariant(StoredDate::wallClock(QDate(y, m, d), QTime(h, n, s)));
    };
    QTest::newRow("daylight-saving start: a local time that never existed")
        << wall(1999, 10, 3, 0, 30, 0) << kDaylightSavingStart << "03/10/1999 00:30:00";
    // The type bound is a plain QDate. It is stored with midnight added, yet shown without a time,
    // because a midnight is left out of the shown text.
    QTest::newRow("daylight-saving start at midnight, a date alone")
        << QVariant(QDate(2018, 11, 4)) << "2018-11-04 00:00:00" << "04/11/2018";
    QTest::newRow("daylight-saving end: an hour that happened twice")
        << wall(2000, 2, 26, 23, 30, 0) << "2000-02-26 23:30:00" << "26/02/2000 23:30:00";
    QTest::newRow("29 February") << QVariant(QDate(2008, 2, 29)) << "2008-02-29 00:00:00" << "29/02/2008";
    QTest::newRow("29 February with a time")
        << wall(2000, 2, 29, 13, 45, 10) << "2000-02-29 13:45:10" << "29/02/2000 13:45:10";
    QTest::newRow("day zero") << QVariant(QDate(1899, 12, 30)) << "1899-12-30 00:00:00" << "30/12/1899";
    // The QTime takes the date 1899-12-30. Since 08:15 is not midnight, the shown text has both
    // parts.
    QTest::newRow("a time alone lies on day zero")
        << QVariant(QTime(8, 15, 0)) << "1899-12-30 08:15:00" << "30/12/1899 08:15:00";
    QTest::newRow("the stored text itself") << QVariant(kDaylightSavingStart) << kDaylightSavingStart
                                            << "03/10/1999 00:30:00";
}

void TestStoredDate::readsBackWhatWasStored()
{
    QFETCH(QVariant, bound);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    DbFixture f;
    JetConnection &db = f.db();
    const int codigo = insertPerson(db, bound);
    // The written text is checked before anything is read back as a date, so a wrong write and a
    // wrong read that cancel each other out are still noticed.
    QCOMPARE(storedText(db, codigo), stored);

    const QVariant read = db.Scalar(QStringLiteral("SELECT DataNasc FROM Pessoas WHERE Codigo = :c"),
                                    {{QStringLiteral("c"), codigo}});
    QCOMPARE(read.typeId(), int(QMetaType::QDateTime));
    // Taken from the stored text and not from the bound value, which may be a QDate, a QTime or a
    // string and so does not always hold both a date and a time.
    const QDateTime expected = StoredDate::parse(stored);
    // Date and time are compared apart because QDateTime equality compares instants: equal fields
    // in two different time zones would count as different.
    QCOMPARE(read.toDateTime().date(), expected.date());
    QCOMPARE(read.toDateTime().time(), expected.time());
    QCOMPARE(StoredDate::text(read.toDateTime()), stored);
    QCOMPARE(JetDatasetModel::displayText(read), shown);
    // The list reads the same from the stored bytes.
    QCOMPARE(StoredDate::displayText(stored.toUtf8()), shown);
    QCOMPARE(StoredDate::parseDate(stored.toUtf8()), expected.date());

    // The value read finds its own row again, and the date functions see the same fields.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Count(*) FROM Pessoas WHERE DataNasc = :d"),
                       {{QStringLiteral("d"), read}}).toInt(), 1);
    // Adding zero days makes the function read the date and write it out again, so a detour
    // through local time would show as a shifted hour. In the Jet pattern minutes are nn; in the
    // Qt pattern used below for the same text they are mm, and months are MM.
    const JetRecordset rs = db.Query(
        QStringLiteral("SELECT DateAdd(\"d\", 0, DataNasc), Format(DataNasc, \"dd/mm/yyyy hh:nn:ss\"), "
                       "Hour(DataNasc), Minute(DataNasc), Day(DataNasc) FROM Pessoas WHERE Codigo = :c"),
        {{QStringLiteral("c"), codigo}});
    QCOMPARE(rs.value(0, 0).toString(), stored);
    QCOMPARE(rs.value(0, 1).toString(), expected.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    QCOMPARE(rs.value(0, 2).toInt(), expected.time().hour());
    QCOMPARE(rs.value(0, 3).toInt(), expected.time().minute());
    QCOMPARE(rs.value(0, 4).toInt(), expected.date().day());

    // A date literal in the statement is stored the same way.
    const QDate d = expected.date();
    const QTime t = expected.time();
    // The numbers go in without padding: 1999-10-03 00:30:00 is written as #1999/10/3 0:30:0#. The
    // stored text must still come out with two digits in each part.
    db.Execute(QStringLiteral("UPDATE Pessoas SET DataNasc = #%1/%2/%3 %4:%5:%6# WHERE Codigo = :c")
                   .arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute()).arg(t.second()),
               {{QStringLiteral("c"), codigo}});
    QCOMPARE(storedText(db, codigo), stored);
}

void TestStoredDate::datasetWritesTheDateBackUnchanged()
{
    DbFixture f;
    JetConnection &db = f.db();
    const int codigo = insertPerson(db, kDaylightSavingStart);
    JetDataset ds(db);
    ds.Open(QStringLiteral("SELECT Codigo, Nome, DataNasc FROM Pessoas WHERE Codigo = :c"),
            {{QStringLiteral("c"), codigo}}, QStringLiteral("Pessoas"));
    const QVariant read = ds.FieldValue(QStringLiteral("DataNasc"));
    // The value just read has to compare equal to the field it came from, or the record could not
    // be found by its own date.
    QVERIFY(ds.Locate(QStringLiteral("DataNasc"), read));
    ds.Edit();
    // Writing back the value read leaves the date as it was.
    ds.SetFieldValue(QStringLiteral("DataNasc"), read);
    // The name really changes, so the record has a change to post even though the date is the same
    // as before.
    ds.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("Outro nome"));
    ds.Post();
    ds.ApplyUpdates();
    QCOMPARE(storedText(db, codigo), kDaylightSavingStart);
    // A second round on the same dataset, after its updates were applied, this time with a date
    // that does differ. It shows that the first result was not due to the date column being left
    // out of the update.
    ds.Edit();
    ds.SetFieldValue(QStringLiteral("DataNasc"), StoredDate::wallClock(QDate(2008, 2, 29), QTime(0, 30)));
    ds.Post();
    ds.ApplyUpdates();
    QCOMPARE(storedText(db, codigo), QStringLiteral("2008-02-29 00:30:00"));
}

void TestStoredDate::typedDatesInFunctions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Typed dates have the day first, so 3/10/1999 is the third of October.
    QTest::newRow("date and time") << "3/10/1999 0:30:00" << kDaylightSavingStart;
    QTest::newRow("date and time without seconds") << "3/10/1999 0:30" << kDaylightSavingStart;
    QTest::newRow("date alone on a daylight-saving start") << "4/11/2018" << "2018-11-04 00:00:00";
    // The two-digit year 08 is read as 2008, which is a leap year, so the 29th is accepted.
    QTest::newRow("two-digit year") << "29/2/08" << "2008-02-29 00:00:00";
    // As with a bound QTime, a time without a date lands on day zero, and the missing seconds
    // become 00.
    QTest::newRow("a time alone") << "0:30" << "1899-12-30 00:30:00";
}

void TestStoredDate::typedDatesInFunctions()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    DbFixture f;
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT CDate(:t)"), {{QStringLiteral("t"), typed}}).toString(), stored);
    // Truth in Jet is -1, not 1, so the number itself is compared.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT IsDate(:t)"), {{QStringLiteral("t"), typed}}).toInt(), -1);
}

void TestStoredDate::rejectsWhatIsNotAStoredDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // 2007 is not a leap year. The text has the right shape, so a check of digits and dashes alone
    // would let it through.
    QTest::newRow("no such day") << "2007-02-29 00:00:00";
    QTest::newRow("no such hour") << "2007-02-28 24:00:00";
    QTest::newRow("letters") << "2007-0a-28 10:00:00";
    QTest::newRow("typed form") << "28/02/2007";
    // The sign takes the place of a digit, so the text is still ten characters long with its
    // dashes in the usual places. Each of the four year positions has to be a digit.
    QTest::newRow("negative year") << "-007-02-28";
    QTest::newRow("no such minute") << "2007-02-28 10:60:00";
    QTest::newRow("year zero") << "0000-02-28";
    // A T is accepted in this place, as a row of displayTextOfStoredBytes_data shows, but an
    // underscore is not.
    QTest::newRow("no blank before the time") << "2007-02-28_10:00:00";
}

void TestStoredDate::rejectsWhatIsNotAStoredDate()
{
    QFETCH(QString, text);
    // Text, bytes and variant are separate ways into StoredDate, and they have to refuse the same
    // input. An invalid result is the sign of refusal.
    QVERIFY(!StoredDate::parse(text).isValid());
    QVERIFY(!StoredDate::parse(text.toUtf8()).isValid());
    QVERIFY(!StoredDate::wallClock(QVariant(text)).isValid());
    QVERIFY(!StoredDate::parseDate(text.toUtf8()).isValid());
    // Refused bytes give a null string and not merely an empty one, so a caller can tell them
    // apart from a text.
    QVERIFY(StoredDate::displayText(text.toUtf8()).isNull());
}

void TestStoredDate::birthdayOnTheDaylightSavingStart()
{
    // The birthday in a year is the same day and midnight, even where that
    // midnight never happened; 29 February falls on the 28th of a common year.
    const QDateTime b = U_OV_VarConversion::DataSem2902(2018, 11, 4, 0, 0, 0, 0);
    QCOMPARE(StoredDate::text(b), QStringLiteral("2018-11-04 00:00:00"));
    // The day is brought down from 29 to 28 because 2007 has no 29 February; the time of 00:30
    // goes through unchanged.
    QCOMPARE(StoredDate::text(U_OV_VarConversion::DataSem2902(2007, 2, 29, 0, 30, 0, 0)),
             QStringLiteral("2007-02-28 00:30:00"));
}

void TestStoredDate::displayTextAsTheUserReadsIt_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");
    // UTC has no clock changes, so a QDateTime made this way keeps exactly the fields it is given.
    const auto utc = [](QDate d, QTime t) { return QDateTime(d, t, Qt::UTC); };
    QTest::newRow("midnight: the date alone") << utc({2008, 3, 5}, {0, 0}) << "05/03/2008";
    QTest::newRow("with its time") << utc({2008, 3, 5}, {14, 7, 9}) << "05/03/2008 14:07:09";
    // The time is left out only at exact midnight. One millisecond later it is shown, although it
    // prints as zeros.
    QTest::newRow("a millisecond after midnight") << utc({2008, 3, 5}, {0, 0, 0, 1}) << "05/03/2008 00:00:00";
    QTest::newRow("29 February") << utc({2024, 2, 29}, {23, 59, 59}) << "29/02/2024 23:59:59";
    QTest::newRow("day zero") << utc({1899, 12, 30}, {0, 0}) << "30/12/1899";
    // The year is padded to four digits, while the year 12000 below keeps its five.
    QTest::newRow("year 5") << utc({5, 1, 2}, {0, 0}) << "02/01/0005";
    QTest::newRow("skipped local time, as stored") << utc({1999, 10, 3}, {0, 30}) << "03/10/1999 00:30:00";
    // The fields are shown as they stand. Turned into UTC first, this value would read 03/10/1999
    // 02:30:00, three hours later.
    QTest::newRow("local time keeps its fields") << QDateTime(QDate(1999, 10, 2), QTime(23, 30), Qt::LocalTime)
                                                 << "02/10/1999 23:30:00";
    QTest::newRow("year 12000") << utc({12000, 6, 1}, {0, 0}) << "01/06/12000";
    QTest::newRow("invalid") << QDateTime() << "";
}

// The list, the crosstab captions and the record grids show dates this way.
void TestStoredDate::displayTextAsTheUserReadsIt()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    QCOMPARE(StoredDate::displayText(value), text);
    // An invalid value has a null time, which is not equal to midnight, so it takes the long
    // pattern; toString then gives an empty string, as the row expects.
    const bool midnight = value.time() == QTime(0, 0);
    QCOMPARE(StoredDate::displayText(value),
             value.toString(midnight ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

void TestStoredDate::displayTextOfStoredBytes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    // A stored date without a time counts as midnight, so this row and the next show the same
    // text.
    QTest::newRow("a date alone") << "2008-03-05" << "05/03/2008";
    QTest::newRow("midnight") << "2008-03-05 00:00:00" << "05/03/2008";
    QTest::newRow("a second after midnight") << "2008-03-05 00:00:01" << "05/03/2008 00:00:01";
    QTest::newRow("written with a T") << "2008-03-05T14:07:09" << "05/03/2008 14:07:09";
    QTest::newRow("year 5") << "0005-01-02 00:00:00" << "02/01/0005";
}

// The list shows a stored date from its bytes as it would from the date read.
void TestStoredDate::displayTextOfStoredBytes()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QCOMPARE(StoredDate::displayText(stored.toUtf8()), text);
    // The route through a parsed QDateTime must agree with the direct route from the bytes, so
    // that a date looks the same whichever overload shows it.
    QCOMPARE(StoredDate::displayText(StoredDate::parse(stored)), text);
    QCOMPARE(StoredDate::parseDate(stored.toUtf8()), StoredDate::parse(stored).date());
}

QTEST_GUILESS_MAIN(TestStoredDate)
#include "tst_StoredDate.moc"
