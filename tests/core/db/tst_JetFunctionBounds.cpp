/*
 * Feeds the SQL functions and the LIKE matcher with values at and beyond their limits, and checks
 * either the result or the error text. Most checks run a whole query through the fixture's
 * connection; likeMatches calls JetFunctions::like directly. Tests with a _data partner run once
 * for each of its rows, so a new case is usually one more newRow. The interrupt tests run the
 * query on a worker thread and stop it from the main one.
 */
#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "support/DbFixture.h"

#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <thread>

// What a statement typed by a user can ask of the layer's functions: texts
// too long to build, numbers outside every range, patterns that would make
// a naive LIKE search for ever, and long work that a cancel must stop. Each
// ends in the layer's own error, in Portuguese; the program goes on.
class TestJetFunctionBounds : public QObject
{
    Q_OBJECT

private slots:
    void refusedValues_data();
    void refusedValues();
    void valuesAtTheEdge_data();
    void valuesAtTheEdge();
    void textsFollowTheConnectionsLengthLimit();
    void likeMatches_data();
    void likeMatches();
    void likeWithManyWildcardsEndsAtOnce();
    void interruptStopsLongFunctions_data();
    void interruptStopsLongFunctions();
    void connectionRunsOnAfterAnInterrupt();
};

namespace {

// Gives the message of the DbError that the query throws, or an empty string if it succeeds. A
// query that was wrongly accepted therefore fails the caller's check for the expected words. Other
// exceptions are not caught.
QString errorOf(JetConnection &db, const QString &sql, const QVariantMap &params = {})
{
    try {
        db.Query(sql, params);
    } catch (const DbError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

void TestJetFunctionBounds::refusedValues_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    // Only a fragment of each message is compared, so the rest of the wording may change without
    // breaking these tests.
    const QString tooLong = QStringLiteral("ultrapassa o tamanho máximo");
    const QString overflow = QStringLiteral("Estouro");
    const QString invalid = QStringLiteral("Argumento inválido");
    // 1e18 still fits a 64-bit integer, so the count is valid and the length is what gets refused.
    // The 1e300 of the next row fits no integer and fails earlier, as an overflow.
    QTest::newRow("Space of a billion billion") << "SELECT Space(1e18)" << tooLong;
    QTest::newRow("Space past every integer") << "SELECT Space(1e300)" << overflow;
    QTest::newRow("Space of a negative count") << "SELECT Space(-1)" << invalid;
    QTest::newRow("Int past every integer") << "SELECT Int(1e300)" << overflow;
    QTest::newRow("Fix past every integer") << "SELECT Fix(-1e300)" << overflow;
    QTest::newRow("Val of an infinite number") << "SELECT Val('1e99999')" << overflow;
    // The product is already infinite when Format receives it, so the function must check its
    // argument and not only its own arithmetic.
    QTest::newRow("Format of the product of two huge numbers") << "SELECT Format(1e308 * 10, '0.00')" << overflow;
    // 1e307 is a valid double, but percent multiplies it by 100, and 1e309 is beyond the largest
    // double, about 1.8e308.
    QTest::newRow("Format in percent past every double") << "SELECT Format(1e307, '0%')" << overflow;
    QTest::newRow("DateAdd of a billion years") << "SELECT DateAdd('yyyy', 1e9, Now())" << overflow;
    // Three million days are about 8,200 years, which leads from 2020 to beyond the year 10000.
    QTest::newRow("DateAdd past the year 9999") << "SELECT DateAdd('d', 3000000, #2020/1/1#)" << overflow;
    QTest::newRow("DateAdd of months past an integer") << "SELECT DateAdd('m', 1e12, Now())" << overflow;
    QTest::newRow("DateSerial of a huge year") << "SELECT DateSerial(1e9, 1, 1)" << overflow;
    QTest::newRow("CCur past the currency range") << "SELECT CCur(1e300)" << overflow;
    // A Long ends at 2,147,483,647, so 3e9 is refused although a 64-bit integer would hold it.
    QTest::newRow("CLng past its range") << "SELECT CLng(3e9)" << overflow;
    QTest::newRow("Chr of no character") << "SELECT Chr(70000)" << invalid;
    // The count is refused even though the text has only three letters: it must be converted to an
    // integer before it can be compared with the length.
    QTest::newRow("Left of an overflowing count") << "SELECT Left('abc', 1e300)" << overflow;
    QTest::newRow("Weekday with no such first day") << "SELECT Weekday(#2020/1/1#, 9)" << invalid;
}

void TestJetFunctionBounds::refusedValues()
{
    QFETCH(QString, query);
    QFETCH(QString, message);
    DbFixture fixture;
    // The error text is also what a failure prints; if it is empty, the query was accepted.
    const QString error = errorOf(fixture.db(), query);
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestJetFunctionBounds::valuesAtTheEdge_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");
    // The result must be written out in digits, not as 1e+18.
    QTest::newRow("Int of a large whole number") << "SELECT Int(1e18)" << "1000000000000000000";
    // Int goes down to the next whole number and Fix cuts towards zero, so they differ for
    // negative values. rowsText puts "|" between the columns.
    QTest::newRow("Int of a negative fraction") << "SELECT Int(-2.5), Fix(-2.5)" << "-3|-2";
    // 1e308 has 309 digits before the decimal comma; the comma and two decimals make 312
    // characters.
    QTest::newRow("Format of the largest double")
        << "SELECT Len(Format(1e308, '0.00')), Right(Format(1e308, '0.00'), 3)" << "312|,00";
    QTest::newRow("Val of a large exponent") << "SELECT Val('1e300') > 0" << "1";
    QTest::newRow("DateAdd up to the last day") << "SELECT DateAdd('d', 1, #9999/12/30#)" << "9999-12-31 00:00:00";
    // Scaling by ten to the power of 400 would overflow a double, so the value must come back
    // unchanged.
    QTest::newRow("Round with more decimals than a double holds") << "SELECT Round(1.5, 400)" << "1.5";
    QTest::newRow("Space of a small count") << "SELECT '[' & Space(3) & ']'" << "[   ]";
    QTest::newRow("Replace without regard to case") << "SELECT Replace('aXbxc', 'x', '-')" << "a-b-c";
    // An empty search text would match at every position without moving on, so the text must be
    // returned as it is.
    QTest::newRow("Replace of nothing") << "SELECT Replace('abc', '', '-')" << "abc";
}

void TestJetFunctionBounds::valuesAtTheEdge()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    DbFixture fixture;
    QCOMPARE(DbFixture::rowsText(fixture.db().Query(query)), expected);
}

void TestJetFunctionBounds::textsFollowTheConnectionsLengthLimit()
{
    DbFixture fixture;
    // Lowers the limit for this connection only. The functions must ask the connection for its
    // limit and not use a fixed one.
    sqlite3_limit(fixture.db().handle(), SQLITE_LIMIT_LENGTH, 1000);
    // Exactly 1000 is still allowed; one more is the first length refused below.
    QCOMPARE(fixture.db().Scalar(QStringLiteral("SELECT Len(Space(1000))")).toInt(), 1000);
    // Three ways to pass 1000: asking for 1001 directly, 600 spaces that Replace doubles to 1200,
    // and two texts of 600 joined. The message names the limit in force, with a dot between the
    // thousands.
    for (const char *sql : {"SELECT Space(1001)", "SELECT Replace(Space(600), ' ', 'ab')",
                            "SELECT Space(600) & Space(600)"})
        QVERIFY2(errorOf(fixture.db(), QString::fromLatin1(sql)).contains(u"1.000 caracteres"),
                 qPrintable(errorOf(fixture.db(), QString::fromLatin1(sql))));
}

void TestJetFunctionBounds::likeMatches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("escape");
    QTest::addColumn<bool>("matches");
    QTest::newRow("plain") << "João" << "JOÃO" << "" << true;
    QTest::newRow("accents differ") << "coro" << "côro" << "" << false;
    QTest::newRow("% at both ends") << "Saída de coro" << "%de%" << "" << true;
    QTest::newRow("% takes nothing") << "abc" << "a%bc" << "" << true;
    QTest::newRow("runs of %") << "abc" << "%%a%%%c%%" << "" << true;
    // The first b is not the end of the text, so the matcher must go on to the last one.
    QTest::newRow("% must reach the end") << "abcb" << "%b" << "" << true;
    QTest::newRow("last letter missing") << "abcd" << "%b%c" << "" << false;
    QTest::newRow("_ is one character") << "abc" << "a_c" << "" << true;
    QTest::newRow("_ needs a character") << "ac" << "a_c" << "" << false;
    QTest::newRow("% then _") << "abc" << "%_" << "" << true;
    // Accents count, as "accents differ" shows, so a pattern has to list both letters to accept
    // either spelling.
    QTest::newRow("list") << "côro" << "c[oô]ro" << "" << true;
    QTest::newRow("negated list") << "coro" << "c[!o]ro" << "" << false;
    QTest::newRow("range") << "b7" << "[a-c][0-9]" << "" << true;
    // A "[" that is never closed stands for itself instead of making the pattern invalid.
    QTest::newRow("[ without ]") << "a[b" << "a[b" << "" << true;
    // A "]" directly after the opening bracket is a member of the list, and the second one closes
    // it.
    QTest::newRow("] first in a list") << "]" << "[]]" << "" << true;
    QTest::newRow("escaped %") << "50%" << "50!%" << "!" << true;
    QTest::newRow("escaped % is no wildcard") << "50x" << "50!%" << "!" << false;
    QTest::newRow("escape at the end stands for itself") << "a!" << "a!" << "!" << true;
    QTest::newRow("empty pattern") << "" << "" << "" << true;
    QTest::newRow("% matches empty") << "" << "%" << "" << true;
    // The first try matches "aa" and then meets an a where b is needed. The % must take one more
    // letter, after which "aab" fits.
    QTest::newRow("backtrack past a partial match") << "aaab" << "%aab" << "" << true;
    QTest::newRow("backtrack over a list") << "xaxb" << "%a[x]b" << "" << true;
}

void TestJetFunctionBounds::likeMatches()
{
    QFETCH(QString, value);
    QFETCH(QString, pattern);
    QFETCH(QString, escape);
    QFETCH(bool, matches);
    // An empty escape column is passed as a null QChar, which stands for no escape character.
    QCOMPARE(JetFunctions::like(value, pattern, escape.isEmpty() ? QChar() : escape.at(0)), matches);
}

// Fifty letters, each after a "%", against a text that nearly matches: a
// matcher that tries every "%" again takes longer than the universe has.
void TestJetFunctionBounds::likeWithManyWildcardsEndsAtOnce()
{
    DbFixture fixture;
    // The fifty a's find a place in the sixty of the text in a vast number of ways, but there is
    // no b, so every way fails at the very end. No time is measured: a matcher that backtracks
    // over all of them would simply hang here.
    const QString pattern = QStringLiteral("%a").repeated(50) + QStringLiteral("%b");
    const QString value = QStringLiteral("a").repeated(60);
    QVERIFY(!JetFunctions::like(value, pattern));
    // The same pattern goes through a query as well, so the LIKE operator must not take a slower
    // path than the direct call.
    QCOMPARE(fixture.db()
                 .Scalar(QStringLiteral("SELECT Count(*) FROM Pessoas WHERE Nome LIKE :p"), {{QStringLiteral("p"), pattern}})
                 .toInt(),
             0);
}

void TestJetFunctionBounds::interruptStopsLongFunctions_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("length");
    // Each runs for seconds on the bound text of "a"s if nothing stops it.
    QTest::newRow("Replace of a long text") << "SELECT Len(Replace(:t, 'a', 'bc'))" << 50000000;
    // Every starting point matches 200 letters before the missing b shows, so a plain search makes
    // about four billion comparisons in a single call of the matcher.
    QTest::newRow("LIKE over a long text")
        << "SELECT :t LIKE '%" + QStringLiteral("a").repeated(200) + "b'" << 20000000;
}

void TestJetFunctionBounds::interruptStopsLongFunctions()
{
    QFETCH(QString, query);
    QFETCH(int, length);
    DbFixture fixture;
    const QVariantMap params{{QStringLiteral("t"), QString(length, u'a')}};
    // Set by the worker and polled here, so it has to be atomic.
    std::atomic<bool> started{false};
    QString error;
    std::thread worker([&] {
        started = true;
        error = errorOf(fixture.db(), query, params);
    });
    while (!started)
        std::this_thread::yield();
    // The flag only tells that the thread runs. The wait gives the query time to get into the long
    // function, as an interrupt that comes before it would stop nothing.
    QTest::qWait(300);
    fixture.db().Interrupt();
    // The join must come before error is read, since the worker writes it, and before the check,
    // which returns on failure and would destroy a thread that is still joinable.
    worker.join();
    QVERIFY2(error.contains(u"interrompida"), qPrintable(error));
}

void TestJetFunctionBounds::connectionRunsOnAfterAnInterrupt()
{
    DbFixture fixture;
    // With no statement running, the interrupt must not be kept for the next one. Replace and LIKE
    // are tried because both have to notice interrupts.
    fixture.db().Interrupt();
    QCOMPARE(fixture.db().Scalar(QStringLiteral("SELECT Replace('abc', 'b', 'x')")).toString(), QStringLiteral("axc"));
    QCOMPARE(fixture.db().Scalar(QStringLiteral("SELECT 'abc' LIKE '%b%'")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestJetFunctionBounds)
#include "tst_JetFunctionBounds.moc"
