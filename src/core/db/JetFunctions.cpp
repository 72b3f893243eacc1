/*
 * Supplies what SQLite needs to run Jet expressions: scalar functions, the First and Last
 * aggregates, LIKE and a text collation. registerAll enters the rows of definitions() under "jet_"
 * names; SQLite then calls callFunction, which checks the argument count, turns the values into
 * Args, runs the row's body and hands back its result. Bodies fail by throwing DbError, which
 * guarded stops at the C boundary and sends on as a marked message that ownErrorMessage can
 * recognise. Registered carries the table row and the stop flag to the calls, so both must outlive
 * the registration. The bodies share conversions such as numberOf and dateOf, which makes Null,
 * wrong types and overflow fail alike.
 */
#include "core/db/JetFunctions.h"

#include "core/db/DbError.h"
#include "core/db/JetTranslator.h"
#include "core/db/StoredDate.h"
#include "core/helpers/ComparadorPtBr.h"
#include "core/helpers/TextoPtBr.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QVariantList>

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <new>

namespace {

// The arguments of one call, and what the call may use besides them: the
// longest text it may build (SQLite's length limit of the connection) and
// the connection's stop request, which long work looks at as it goes.
struct Args : QVariantList
{
    // Holds until argumentsOf puts the connection's own limit here.
    qsizetype maxLength = std::numeric_limits<int>::max();
    // Not owned. Null means that no stop request can come, and checkStop then does nothing.
    const std::atomic<bool> *stop = nullptr;
};
using Function = std::function<QVariant(const Args &)>;

// One row of the function table. Both argument counts are inclusive, and callFunction checks them
// before the body runs, so a body may read its first minArgs arguments without testing the size.
struct FunctionDef
{
    const char *name;
    int minArgs;
    int maxArgs;
    // True lets SQLite reuse a result for equal arguments, so a function that reads the clock,
    // such as Now, must have false here.
    bool deterministic;
    Function body;
};

// Marked noreturn, like the three below, so that callers can go straight on to use the value they
// have just tested.
[[noreturn]] void invalidNull()
{
    throw DbError(QStringLiteral("Uso inválido de Nulo."));
}

[[noreturn]] void typeMismatch()
{
    throw DbError(QStringLiteral("Tipos incompatíveis."));
}

[[noreturn]] void overflow()
{
    throw DbError(QStringLiteral("Estouro: o valor está fora do intervalo permitido."));
}

[[noreturn]] void invalidArgument()
{
    throw DbError(QStringLiteral("Argumento inválido."));
}

const QString &interruptedMessage()
{
    static const QString text = QStringLiteral("A operação no banco de dados foi interrompida.");
    return text;
}

// A relaxed load is enough because the flag is read on its own: no other data is handed over
// through it.
void checkStop(const std::atomic<bool> *stop)
{
    if (stop && stop->load(std::memory_order_relaxed))
        throw DbError(interruptedMessage());
}

// A text of this many characters may be built, or the call fails before it
// asks for the memory.
void checkLength(const Args &a, qlonglong length)
{
    if (length > a.maxLength)
        throw DbError(QStringLiteral("O texto resultante ultrapassa o tamanho máximo de %1 caracteres.")
                          .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qlonglong(a.maxLength))));
}

// In Qt 6 a QVariant that holds a null QString is not itself null. That is why the default of Nz,
// QVariant(QString()), reaches SQL as empty text and not as Null.
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// These are the two numeric types that argument() produces. Text such as "12" is not a number
// here; parseNumber is what reads it.
bool isNumber(const QVariant &v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

QString numberText(double d)
{
    // A whole value prints without decimals or exponent, so 3.0 gives "3". The 1e15 bound also
    // keeps the cast to qlonglong within range.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qlonglong(d));
    return TextoPtBr::Locale().toString(d, 'g', 15);
}

// The text form Jet gives a value when it joins or converts it.
QString textOf(const QVariant &v)
{
    // Doubles need numberText; integers, text and blobs go through QVariant's own conversion.
    if (v.typeId() == QMetaType::Double)
        return numberText(v.toDouble());
    return v.toString();
}

// Numbers typed the Brazilian way ("1.234,5") and stored ("1234.5").
bool parseNumber(const QVariant &v, double &out)
{
    if (isNumber(v)) {
        out = v.toDouble();
        return true;
    }
    // The order of the attempts decides how an ambiguous text is read. The grouped Brazilian
    // locale comes before the C locale, so "1.234" arriving there is 1234 and not 1.234. Empty
    // text returns before out is set, so callers must not read out after a false result.
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    out = TextoPtBr::Locale().toDouble(text, &ok);
    if (!ok) {
        QLocale withGroups(QLocale::Portuguese, QLocale::Brazil);
        out = withGroups.toDouble(text, &ok);
    }
    if (!ok)
        out = QLocale::c().toDouble(text, &ok);
    return ok;
}

// The strict reading of a number: Null, text that is no number and an infinite or NaN value each
// raise an error, so the result is finite.
double numberOf(const QVariant &v)
{
    if (isNull(v))
        invalidNull();
    double d;
    if (!parseNumber(v, d))
        typeMismatch();
    if (!std::isfinite(d))
        overflow();
    return d;
}

qlonglong integerOf(const QVariant &v)
{
    // Integers skip the trip through double, which would lose digits above 2^53.
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    // With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(numberOf(v));
    // 2^63 itself is one past the largest integer.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        overflow();
    return qlonglong(rounded);
}

int intOf(const QVariant &v)
{
    // The range is tested on the 64-bit value, since narrowing first would hide an overflow.
    const qlonglong n = integerOf(v);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        overflow();
    return int(n);
}

// Int and Fix: the whole part, which must fit an integer.
qlonglong wholePart(double value, double (*cut)(double))
{
    // With std::floor -2.5 becomes -3, with std::trunc it becomes -2. The range test is written as
    // a negation so that NaN, which fails both comparisons, ends in overflow too.
    const double whole = cut(value);
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        overflow();
    return qlonglong(whole);
}

// The origin of Jet's day numbers as a date with time, built once. parseDate adds day numbers to
// it and dateDiff measures seconds from it.
const QDateTime &dayZero()
{
    static const QDateTime zero = StoredDate::wallClock(StoredDate::dayZero());
    return zero;
}

// A date typed as d/m/yyyy (or d/m/yy), with or without a time, or a time
// alone; read by fields, so that no time zone can move it.
QDateTime parseTypedDate(const QString &text)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return QDateTime();
    // Seconds are optional: "14:30:05" fits the first pattern and "14:30" the second. Text that
    // fits neither gives an invalid QTime.
    const auto time = [](const QString &t) {
        const QTime full = QTime::fromString(t, QStringLiteral("H:m:s"));
        return full.isValid() ? full : QTime::fromString(t, QStringLiteral("H:m"));
    };
    // A single part without a slash is taken as a time and placed on day zero, as TimeValue does
    // with its result.
    if (parts.size() == 1 && !parts.at(0).contains(u'/'))
        return StoredDate::wallClock(StoredDate::dayZero(), time(parts.at(0)));
    QDate date = QDate::fromString(parts.at(0), QStringLiteral("d/M/yyyy"));
    if (!date.isValid() && parts.size() == 1) {
        // Qt reads "yy" as a year of the 1900s, so 00 to 29 are moved to the 2000s: "5/3/25"
        // becomes 2025 while "5/3/45" stays 1945. A date that could not be read has year 0 and
        // stays invalid after addYears. The short year is tried only when no time follows.
        date = QDate::fromString(parts.at(0), QStringLiteral("d/M/yy"));
        if (date.year() < 1930)
            date = date.addYears(100);
    }
    // No time part means midnight, but a time part that cannot be read makes the whole text fail.
    const QTime t = parts.size() == 2 ? time(parts.at(1)) : QTime(0, 0);
    return t.isValid() ? StoredDate::wallClock(date, t) : QDateTime();
}

// A date from what a column or an argument holds: stored text, a date typed
// as dd/mm/yyyy, or Jet's day number.
bool parseDate(const QVariant &v, QDateTime &out)
{
    // The whole part counts days from day zero and the fraction is the time of day: 2.25 is two
    // days later at 06:00, since 0.25 * 86400 is 21600 seconds. Rounding to whole seconds is
    // needed because a double cannot hold most times of day exactly.
    if (isNumber(v)) {
        const double days = v.toDouble();
        const double whole = std::floor(days);
        out = dayZero().addDays(qint64(whole)).addMSecs(qint64(std::llround((days - whole) * 86400.0) * 1000));
        return true;
    }
    const QString text = v.toString().trimmed();
    // The stored form is tried first; the typed form is the fallback.
    out = StoredDate::parse(text);
    if (!out.isValid())
        out = parseTypedDate(text);
    return out.isValid();
}

// The strict reading of a date. A caller that wants Null to pass through must test for it first,
// as nullOr and dateText do.
QDateTime dateOf(const QVariant &v)
{
    if (isNull(v))
        invalidNull();
    QDateTime dt;
    if (!parseDate(v, dt))
        typeMismatch();
    return dt;
}

// Dates go back to SQL as StoredDate's text, the form parseDate tries first when the result
// becomes the argument of another call.
QVariant dateResult(const QDateTime &dt)
{
    return StoredDate::text(dt);
}

QVariant dateResult(const QDate &date, const QTime &time = QTime(0, 0))
{
    return StoredDate::text(date, time);
}

// Jet's rounding: halves go to the even neighbour.
double bankersRound(double value, int digits)
{
    if (digits < 0)
        invalidArgument();
    // For 0.125 and two digits the value scales to 12.5, goes to the even 12 and comes back as
    // 0.12.
    const double scale = std::pow(10.0, digits);
    // A large digits makes the scale infinite. The product is then infinite, or NaN for a value of
    // 0, and in both cases the value is returned unchanged.
    const double scaled = value * scale;
    // More decimals than a double holds leave it as it is.
    if (!std::isfinite(scaled))
        return value;
    const double rounded = std::nearbyint(scaled); // FE_TONEAREST: ties to even
    return rounded / scale;
}

QVariant checkedInteger(double value, qlonglong min, qlonglong max)
{
    // The range is tested after rounding, so for CInt 32767.4 gives 32767, while 32767.5 rounds to
    // 32768 and overflows.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(min) && rounded <= double(max)))
        overflow();
    return qlonglong(rounded);
}

// Currency keeps four decimals within the range Jet's Currency holds.
double currency(double value)
{
    // The range is tested before rounding, and the negation sends NaN to overflow as well.
    if (!(std::fabs(value) <= 922337203685477.5807))
        overflow();
    return bankersRound(value, 4);
}

// Jet's dates run from the year 100 to the year 9999.
QDateTime checkedDate(const QDateTime &dt)
{
    // Needed on computed dates, since QDate itself goes far beyond these years in both directions.
    if (!dt.isValid() || dt.date().year() < 100 || dt.date().year() > 9999)
        overflow();
    return dt;
}

QString foldCase(const QString &text)
{
    return text.toCaseFolded();
}

// Reads the optional first day of the week at position index. A missing or Null argument and 0 all
// give 1, Sunday; anything else outside 1 to 7 is an error.
int firstDayShift(const Args &a, int index)
{
    // vbSunday (1) is the default first day of the week.
    const int day = a.size() > index && !isNull(a.at(index)) ? intOf(a.at(index)) : 1;
    if (day < 0 || day > 7)
        invalidArgument();
    return day == 0 ? 1 : day;
}

int weekday(const QDate &date, int firstDay)
{
    // Qt numbers the days from Monday 1 to Sunday 7; the remainder turns Sunday into 0, so that
    // Sunday becomes 1 and Monday 2.
    const int sundayBased = date.dayOfWeek() % 7 + 1; // 1 = Sunday
    // Adding 7 keeps the remainder from going negative. With firstDay 2 a Sunday gives (1 - 2 + 7)
    // % 7 + 1 = 7 and a Monday gives 1.
    return (sundayBased - firstDay + 7) % 7 + 1;
}

// How many of each interval the whole range of Jet's dates holds: more can
// only fall outside it (and would overflow Qt's arithmetic on the way).
qlonglong intervalsInRange(const QString &i)
{
    constexpr qlonglong days = 3652059;
    // The years 100 to 9999 are 9900; quarters and months are that times 4 and 12.
    static const QHash<QString, qlonglong> counts = {
        {QStringLiteral("yyyy"), 9900}, {QStringLiteral("q"), 39600}, {QStringLiteral("m"), 118800},
        {QStringLiteral("y"), days},    {QStringLiteral("d"), days},  {QStringLiteral("w"), days},
        {QStringLiteral("ww"), days / 7 + 1}, {QStringLiteral("h"), days * 24}, {QStringLiteral("n"), days * 1440},
        {QStringLiteral("s"), days * 86400}};
    // An unknown interval gives -1, which makes dateAdd skip the limit and reach its own error
    // about the interval.
    return counts.value(i, -1);
}

QDateTime dateAdd(const QString &interval, qlonglong n, const QDateTime &dt)
{
    const QString i = interval.toLower();
    // This test must come before the arithmetic below: it keeps the casts to int and the
    // multiplications in range. The largest quarter count, 39600, becomes 118800 months, which
    // still fits an int.
    const qlonglong most = intervalsInRange(i);
    if (most >= 0 && (n > most || n < -most))
        overflow();
    if (i == u"yyyy")
        return dt.addYears(int(n));
    if (i == u"q")
        return dt.addMonths(int(n * 3));
    // Qt moves a day that the target month lacks back to its last day, so 31 January plus one
    // month is 28 or 29 February.
    if (i == u"m")
        return dt.addMonths(int(n));
    // These three letters all step by single days here; whole weeks are "ww".
    if (i == u"y" || i == u"d" || i == u"w")
        return dt.addDays(n);
    if (i == u"ww")
        return dt.addDays(n * 7);
    if (i == u"h")
        return dt.addSecs(n * 3600);
    if (i == u"n")
        return dt.addSecs(n * 60);
    if (i == u"s")
        return dt.addSecs(n);
    throw DbError(QStringLiteral("Intervalo de data inválido: %1").arg(interval));
}

qlonglong floorDiv(qlonglong a, qlonglong b)
{
    // C++ division cuts toward zero, so a quotient with a remainder and operands of different sign
    // needs one less: floorDiv(-1, 3600) is -1 and not 0. Without this the hours on either side of
    // day zero would share one number.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Counts the boundaries crossed from a to b for most intervals, not the time elapsed: "yyyy" from
// 31 December to 1 January is 1. The result is negative when b lies before a. Only "ww" uses
// firstDay.
qlonglong dateDiff(const QString &interval, const QDateTime &a, const QDateTime &b, int firstDay)
{
    const QString i = interval.toLower();
    const qlonglong days = a.date().daysTo(b.date());
    const qlonglong secsA = dayZero().secsTo(a), secsB = dayZero().secsTo(b);
    if (i == u"yyyy")
        return b.date().year() - a.date().year();
    // Numbers the quarters in one unbroken series, so November 2023 (8095) to January 2024 (8096)
    // is 1.
    if (i == u"q")
        return (b.date().year() * 4 + (b.date().month() - 1) / 3) - (a.date().year() * 4 + (a.date().month() - 1) / 3);
    if (i == u"m")
        return (b.date().year() * 12 + b.date().month()) - (a.date().year() * 12 + a.date().month());
    if (i == u"y" || i == u"d")
        return days;
    // Unlike "ww", this counts full spans of seven days between the two dates, whatever weekday
    // they start on.
    if (i == u"w")
        return days / 7;
    if (i == u"ww") {
        // Weeks: how many first days of the week lie after a, up to b.
        const qlonglong startA = dayZero().date().daysTo(a.date()) - (weekday(a.date(), firstDay) - 1);
        const qlonglong startB = dayZero().date().daysTo(b.date()) - (weekday(b.date(), firstDay) - 1);
        // Both starts are the first day of their week, so the difference is a multiple of 7 and
        // the division is exact. From a Saturday to the next day, with Sunday first, the starts
        // lie 7 days apart and the result is 1.
        return (startB - startA) / 7;
    }
    // Each instant is cut down to its hour before subtracting, so 10:59 to 11:01 is 1 although two
    // minutes passed.
    if (i == u"h")
        return floorDiv(secsB, 3600) - floorDiv(secsA, 3600);
    if (i == u"n")
        return floorDiv(secsB, 60) - floorDiv(secsA, 60);
    if (i == u"s")
        return secsB - secsA;
    throw DbError(QStringLiteral("Intervalo de data inválido: %1").arg(interval));
}

// firstDay matters only for "w" and "ww"; the other intervals ignore it.
qlonglong datePart(const QString &interval, const QDateTime &dt, int firstDay)
{
    const QString i = interval.toLower();
    const QDate d = dt.date();
    if (i == u"yyyy")
        return d.year();
    if (i == u"q")
        return (d.month() - 1) / 3 + 1;
    if (i == u"m")
        return d.month();
    if (i == u"y")
        return d.dayOfYear();
    if (i == u"d")
        return d.day();
    if (i == u"w")
        return weekday(d, firstDay);
    if (i == u"ww") {
        const QDate jan1(d.year(), 1, 1);
        // The week that holds 1 January is week 1, however short. With Sunday first, 1 January
        // 2022 is a Saturday, weekday 7: that day gives (0 + 7 - 1) / 7 + 1 = 1 and the next day
        // (1 + 7 - 1) / 7 + 1 = 2.
        return (jan1.daysTo(d) + weekday(jan1, firstDay) - 1) / 7 + 1;
    }
    if (i == u"h")
        return dt.time().hour();
    if (i == u"n")
        return dt.time().minute();
    if (i == u"s")
        return dt.time().second();
    throw DbError(QStringLiteral("Intervalo de data inválido: %1").arg(interval));
}

// Format with a date pattern of Jet's letters (d m y h n s, "mm" after an
// hour meaning minutes).
QString formatDate(const QDateTime &dt, const QString &format)
{
    QString out;
    // True while the last pattern letter was an hour, which decides whether "m" or "mm" means
    // minutes or the month.
    bool afterHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i).toLower();
        // A run of the same letter, in either case, is read as one unit, and its length chooses
        // the form: "d" is 5, "dd" is 05, three letters are the short day name and more the long
        // one.
        int run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == c)
            ++run;
        const QLocale &l = TextoPtBr::Locale();
        if (c == u'd') {
            if (run == 1) out += QString::number(dt.date().day());
            else if (run == 2) out += QStringLiteral("%1").arg(dt.date().day(), 2, 10, QLatin1Char('0'));
            else if (run == 3) out += l.dayName(dt.date().dayOfWeek(), QLocale::ShortFormat);
            else out += l.dayName(dt.date().dayOfWeek(), QLocale::LongFormat);
        } else if (c == u'm' && afterHour && run <= 2) {
            out += run == 1 ? QString::number(dt.time().minute())
                            : QStringLiteral("%1").arg(dt.time().minute(), 2, 10, QLatin1Char('0'));
        } else if (c == u'm') {
            if (run == 1) out += QString::number(dt.date().month());
            else if (run == 2) out += QStringLiteral("%1").arg(dt.date().month(), 2, 10, QLatin1Char('0'));
            else if (run == 3) out += l.monthName(dt.date().month(), QLocale::ShortFormat);
            else out += l.monthName(dt.date().month(), QLocale::LongFormat);
        } else if (c == u'y') {
            // One or two letters give the last two digits of the year, longer runs the full year.
            out += run <= 2 ? QStringLiteral("%1").arg(dt.date().year() % 100, 2, 10, QLatin1Char('0'))
                            : QString::number(dt.date().year());
        } else if (c == u'h' || c == u'n' || c == u's') {
            const int value = c == u'h' ? dt.time().hour() : c == u'n' ? dt.time().minute() : dt.time().second();
            out += run == 1 ? QString::number(value) : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
        } else if (c == u'"') {
            // Quoted text is copied without its quotes, so its letters are not taken for date
            // parts. If the closing quote is missing, the text runs to the end of the pattern.
            const int end = format.indexOf(u'"', i + 1);
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? int(format.size()) : end + 1;
            continue;
        } else if (c == u'\\' && i + 1 < format.size()) {
            out += format.at(i + 1);
            i += 2;
            continue;
        } else {
            // Copied from format and not from c, which was lowered, so the case of other letters
            // is kept.
            out += format.mid(i, run);
        }
        // Separators leave the flag alone, so in "hh:mm" the "mm" still counts as following the
        // hour. Another letter clears it: in "hh:nn mm" the "mm" is the month.
        if (c.isLetter())
            afterHour = c == u'h';
        i += run;
    }
    return out;
}

// Format with a number pattern of 0, # , . % (shown with Brazilian separators).
QString formatNumber(double value, const QString &pattern)
{
    // Sections are parted by ";": the first is the general one, the second for negative values,
    // the third for zero. An empty or missing section falls back to the first.
    const QStringList sections = pattern.split(u';');
    QString format = sections.at(0);
    if (value < 0 && sections.size() > 1 && !sections.at(1).isEmpty()) {
        format = sections.at(1);
        // The negative section shows its own sign, so the value loses its minus: -5 with "0;(0)"
        // gives "(5)".
        value = -value;
    } else if (value == 0 && sections.size() > 2 && !sections.at(2).isEmpty()) {
        format = sections.at(2);
    }
    // The percent sign scales the value and stays in the text: 0.125 with "0.0%" gives "12,5%".
    if (format.contains(u'%'))
        value *= 100;
    if (!std::isfinite(value))
        overflow();
    const int point = format.indexOf(u'.');
    const QString intPart = point < 0 ? format : format.left(point);
    const QString fracPart = point < 0 ? QString() : format.mid(point + 1);
    // Both "0" and "#" allow a decimal place, but only "0" demands one. With "0.0#" the value 1.5
    // is first written "1.50" and then loses its last zero, but would not lose the 5 or a zero in
    // the first place.
    const int decimals = int(fracPart.count(u'0') + fracPart.count(u'#'));
    const int minDecimals = int(fracPart.count(u'0'));
    const int minDigits = int(intPart.count(u'0'));
    const bool grouping = intPart.contains(u',');

    // Beyond what a double scales without overflow, its own decimal digits are exact enough.
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    // Halves go away from zero here, unlike in bankersRound: 2.5 with "0" shows 3. The absolute
    // value is used because the sign is added at the end.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / std::pow(10.0, decimals) : std::fabs(value);
    QString digits = QString::number(rounded, 'f', decimals);
    QString whole = digits.section(u'.', 0, 0);
    QString frac = decimals > 0 ? digits.section(u'.', 1, 1) : QString();
    while (frac.size() > minDecimals && frac.endsWith(u'0'))
        frac.chop(1);
    // Without a "0" before the point no leading zero is shown: 0.5 with "#.00" gives ",50".
    if (whole == u"0" && minDigits == 0)
        whole.clear();
    while (whole.size() < minDigits)
        whole.prepend(u'0');
    if (grouping) {
        // Works from the right so that an insertion does not shift the places still to come:
        // "1234567" becomes "1234.567" and then "1.234.567".
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    }
    QString number = whole + (frac.isEmpty() ? QString() : QStringLiteral(",") + frac);
    // A negative value that rounds to zero shows no minus: -0.001 with "0.00" gives "0,00".
    if (value < 0 && rounded != 0)
        number.prepend(u'-');
    // Literal text around the placeholders stays where it was.
    const int firstPlaceholder = int(format.indexOf(QRegularExpression(QStringLiteral("[0#]"))));
    const int lastPlaceholder = int(format.lastIndexOf(QRegularExpression(QStringLiteral("[0#]"))));
    // A section without placeholders is plain text and is returned in place of the number.
    if (firstPlaceholder < 0)
        return format;
    QString prefix = format.left(firstPlaceholder);
    QString suffix = format.mid(lastPlaceholder + 1);
    prefix.remove(u'"');
    suffix.remove(u'"');
    return prefix + number + suffix;
}

QVariant format(const Args &a)
{
    const QVariant &value = a.at(0);
    if (isNull(value))
        return QVariant();
    const QString fmt = a.size() > 1 && !isNull(a.at(1)) ? a.at(1).toString() : QString();
    const QString named = fmt.toLower();
    QDateTime dt;
    double number;
    // The number reading has priority, and a date is tried only when it fails, so at most one of
    // the two flags is true. number and dt hold a usable value only with their flag set.
    const bool numeric = parseNumber(value, number);
    const bool dateValue = !numeric && parseDate(value, dt);
    if (fmt.isEmpty() || named == u"general number") {
        // A date at midnight is shown without its time.
        if (dateValue)
            return dt.time() == QTime(0, 0) ? formatDate(dt, QStringLiteral("dd/mm/yyyy"))
                                            : formatDate(dt, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        return numeric ? QVariant(numberText(number)) : value.toString();
    }
    static const QHash<QString, QString> dateNames = {
        {QStringLiteral("short date"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("medium date"), QStringLiteral("dd-mmm-yy")},
        {QStringLiteral("long date"), QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy")},
        {QStringLiteral("general date"), QStringLiteral("dd/mm/yyyy hh:nn:ss")},
        {QStringLiteral("short time"), QStringLiteral("hh:nn")},
        {QStringLiteral("medium time"), QStringLiteral("hh:nn AM/PM")},
        {QStringLiteral("long time"), QStringLiteral("hh:nn:ss")}};
    static const QHash<QString, QString> numberNames = {
        {QStringLiteral("fixed"), QStringLiteral("0.00")},
        {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
        {QStringLiteral("currency"), QStringLiteral("\"R$ \"#,##0.00")},
        {QStringLiteral("percent"), QStringLiteral("0.00%")}};
    if (dateNames.contains(named) || (!numeric && dateValue)) {
        // Reached without dateValue when a named date format meets a number, which parseDate then
        // reads as a day number, or a text that is no date, which is returned unchanged.
        if (!dateValue && !parseDate(value, dt))
            return value.toString();
        // The fallback is fmt and not its lowered copy, so that quoted text in a custom pattern
        // keeps its case.
        return formatDate(dt, dateNames.value(named, fmt));
    }
    if (named == u"yes/no" || named == u"true/false" || named == u"on/off") {
        // Any number but zero is on, so -1 and 1 give the same word.
        const bool on = numeric && number != 0;
        const QStringList words = named == u"yes/no" ? QStringList{QStringLiteral("Sim"), QStringLiteral("Não")}
                                  : named == u"true/false" ? QStringList{QStringLiteral("Verdadeiro"), QStringLiteral("Falso")}
                                                           : QStringList{QStringLiteral("Ativado"), QStringLiteral("Desativado")};
        return on ? words.at(0) : words.at(1);
    }
    if (!numeric)
        return value.toString();
    return formatNumber(number, numberNames.value(named, fmt));
}

QVariant instr(const Args &a)
{
    // InStr([start,] text, sought [, compare])
    int start = 1;
    int at = 0;
    // Three arguments can mean start, text, sought or text, sought, compare. A number in first
    // place decides for the former, and at then skips it.
    if (a.size() >= 3 && isNumber(a.at(0))) {
        start = intOf(a.at(0));
        at = 1;
    }
    const QVariant &text = a.at(at), &sought = a.at(at + 1);
    if (isNull(text) || isNull(sought))
        return QVariant();
    // Only a compare argument of 0 asks for an exact match; a missing or Null one ignores case.
    const bool binary = a.size() > at + 2 && !isNull(a.at(at + 2)) && integerOf(a.at(at + 2)) == 0;
    if (start < 1)
        invalidArgument();
    // Jet counts characters from 1 and Qt from 0, hence start - 1 here and pos + 1 below. "n" in
    // "banana" is found at 2 and reported as 3; not found is -1 and so becomes 0.
    const qsizetype pos = textOf(text).indexOf(textOf(sought), start - 1,
                                               binary ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return qlonglong(pos + 1);
}

// Reads the longest number at the beginning of the text and ignores the rest; text that does not
// begin with a number gives 0. Blanks are removed first, so "12 34abc" gives 1234.
QVariant val(const QString &text)
{
    QString s = text;
    s.remove(u' ');
    s.remove(u'\t');
    // Hexadecimal text must be valid to its end: "&H1F" gives 31, while "&H1G" gives 0.
    if (s.startsWith(u"&h", Qt::CaseInsensitive)) {
        bool ok = false;
        const qlonglong v = s.mid(2).toLongLong(&ok, 16);
        return ok ? v : 0LL;
    }
    int end = 0;
    if (end < s.size() && (s.at(end) == u'-' || s.at(end) == u'+'))
        ++end;
    while (end < s.size() && s.at(end).isDigit())
        ++end;
    if (end < s.size() && s.at(end) == u'.') {
        ++end;
        while (end < s.size() && s.at(end).isDigit())
            ++end;
    }
    // The exponent is taken only if a digit follows it, so "12e" reads as 12 and "1e3x" as 1000.
    // Including a lone "e" would make the conversion below fail.
    if (end < s.size() && (s.at(end) == u'e' || s.at(end) == u'E')) {
        int e = end + 1;
        if (e < s.size() && (s.at(e) == u'-' || s.at(e) == u'+'))
            ++e;
        if (e < s.size() && s.at(e).isDigit()) {
            while (e < s.size() && s.at(e).isDigit())
                ++e;
            end = e;
        }
    }
    // The C locale makes the point the decimal mark, whatever the user's settings.
    const double d = QLocale::c().toDouble(s.left(end));
    if (!std::isfinite(d))
        overflow();
    // Whole results become integers; from 1e15 on they stay doubles, which keeps the cast in
    // range.
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return qlonglong(d);
    return d;
}

QString cstr(const QVariant &v)
{
    // textOf would turn Null into empty text, so it has to be refused here.
    if (isNull(v))
        invalidNull();
    return textOf(v);
}

QVariant dateText(const QVariant &v)
{
    return isNull(v) ? QVariant() : dateResult(dateOf(v));
}

// Wraps a body so that Null in the first argument gives Null without running it. Later arguments
// are not looked at: a Null there reaches the body, where integerOf, for one, raises an error.
template <typename F>
Function nullOr(F f)
{
    return [f](const Args &a) -> QVariant { return isNull(a.at(0)) ? QVariant() : QVariant(f(a)); };
}

// start counts from 1. A start past the end gives empty text, and a length past the end takes what
// is left.
QString midText(const QString &text, qlonglong start, qlonglong length)
{
    if (start < 1 || length < 0)
        invalidArgument();
    return text.mid(qsizetype(start - 1), qsizetype(length));
}

QString space(const Args &a, qlonglong n)
{
    if (n < 0)
        invalidArgument();
    // Must come before the QString is built, while n is still 64 bits wide, so that a huge count
    // fails without asking for memory.
    checkLength(a, n);
    return QString(qsizetype(n), u' ');
}

// Replace without regard to case, built piece by piece so that a result too
// long fails before it is made and a stop request is heard on the way.
QString replace(const Args &a, const QString &text, const QString &sought, const QString &with)
{
    // Empty text is found at every position without moving from forward, so the loop below would
    // not end.
    if (sought.isEmpty())
        return text;
    QString out;
    qsizetype from = 0;
    qsizetype at = text.indexOf(sought, from, Qt::CaseInsensitive);
    for (int found = 1; at >= 0; ++found) {
        // The length the result would have if this were the last match: what is built, the text up
        // to the match, the replacement and the rest. Replacing "a" by "xx" in "banana" asks for 0
        // + 1 + 2 + 4 = 7 at the first match.
        checkLength(a, qlonglong(out.size()) + (at - from) + with.size() + (text.size() - at - sought.size()));
        out += QStringView(text).mid(from, at - from);
        out += with;
        // The search goes on after the match in the original text, so a replacement that contains
        // the sought text is not replaced again.
        from = at + sought.size();
        if (found % 4096 == 0)
            checkStop(a.stop);
        at = text.indexOf(sought, from, Qt::CaseInsensitive);
    }
    out += QStringView(text).mid(from);
    return out;
}

const QVector<FunctionDef> &definitions()
{
    // Built once and then left alone: Registered keeps pointers to its elements, which a change to
    // the vector would leave dangling. A row without nullOr decides for itself what Null does: Nz
    // replaces it, IsNumeric answers 0 and CInt raises an error.
    static const QVector<FunctionDef> defs = {
        {"Nz", 1, 2, true, [](const Args &a) { return !isNull(a.at(0)) ? a.at(0) : a.size() > 1 ? a.at(1) : QVariant(QString()); }},
        {"Year", 1, 1, true, nullOr([](const Args &a) { return qlonglong(dateOf(a.at(0)).date().year()); })},
        {"Month", 1, 1, true, nullOr([](const Args &a) { return qlonglong(dateOf(a.at(0)).date().month()); })},
        {"Day", 1, 1, true, nullOr([](const Args &a) { return qlonglong(dateOf(a.at(0)).date().day()); })},
        {"Hour", 1, 1, true, nullOr([](const Args &a) { return qlonglong(dateOf(a.at(0)).time().hour()); })},
        {"Minute", 1, 1, true, nullOr([](const Args &a) { return qlonglong(dateOf(a.at(0)).time().minute()); })},
        {"Second", 1, 1, true, nullOr([](const Args &a) { return qlonglong(dateOf(a.at(0)).time().second()); })},
        {"Weekday", 1, 2, true, nullOr([](const Args &a) { return qlonglong(weekday(dateOf(a.at(0)).date(), firstDayShift(a, 1))); })},
        {"DateValue", 1, 1, true, nullOr([](const Args &a) { return dateResult(dateOf(a.at(0)).date()); })},
        {"TimeValue", 1, 1, true, nullOr([](const Args &a) { return dateResult(StoredDate::dayZero(), dateOf(a.at(0)).time()); })},
        {"CDate", 1, 1, true, [](const Args &a) { if (isNull(a.at(0))) invalidNull(); return dateText(a.at(0)); }},
        {"Date", 0, 0, false, [](const Args &) { return dateResult(QDate::currentDate()); }},
        {"Time", 0, 0, false, [](const Args &) { return dateResult(StoredDate::dayZero(), QTime::currentTime()); }},
        {"Now", 0, 0, false, [](const Args &) { return dateResult(QDateTime::currentDateTime()); }},
        {"DateSerial", 3, 3, true, [](const Args &a) {
             const int year = intOf(a.at(0)), month = intOf(a.at(1)), day = intOf(a.at(2));
             // Month and day may lie outside the calendar, but these bounds keep the additions
             // below within what QDate can compute.
             if (year < 100 || year > 9999 || std::abs(month) > 120000 || std::abs(day) > 3652059)
                 overflow();
             // Counting on from 1 January lets parts roll over. For year 2024, month 14 and day 0,
             // 13 months lead to 1 February 2025 and minus one day to 31 January 2025.
             const QDate d = QDate(year, 1, 1).addMonths(month - 1).addDays(qint64(day) - 1);
             // Rolling over can leave the range even if the year was inside it, so the result is
             // checked again.
             return dateResult(checkedDate(QDateTime(d, QTime(0, 0))).date()); }},
        {"DateAdd", 3, 3, true, [](const Args &a) -> QVariant {
             // Only a Null date gives Null; a Null count raises an error in integerOf.
             if (isNull(a.at(2))) return QVariant();
             return dateResult(checkedDate(dateAdd(a.at(0).toString(), integerOf(a.at(1)), dateOf(a.at(2))))); }},
        {"DateDiff", 3, 4, true, [](const Args &a) -> QVariant {
             if (isNull(a.at(1)) || isNull(a.at(2))) return QVariant();
             return dateDiff(a.at(0).toString(), dateOf(a.at(1)), dateOf(a.at(2)), firstDayShift(a, 3)); }},
        {"DatePart", 2, 3, true, [](const Args &a) -> QVariant {
             if (isNull(a.at(1))) return QVariant();
             return datePart(a.at(0).toString(), dateOf(a.at(1)), firstDayShift(a, 2)); }},
        {"Format", 1, 2, true, format},
        {"Mid", 2, 3, true, nullOr([](const Args &a) { return midText(textOf(a.at(0)), integerOf(a.at(1)), a.size() > 2 && !isNull(a.at(2)) ? integerOf(a.at(2)) : std::numeric_limits<int>::max()); })},
        {"Left", 2, 2, true, nullOr([](const Args &a) { return midText(textOf(a.at(0)), 1, integerOf(a.at(1))); })},
        {"Right", 2, 2, true, nullOr([](const Args &a) { const qlonglong n = integerOf(a.at(1)); if (n < 0) invalidArgument(); return textOf(a.at(0)).right(qsizetype(n)); })},
        {"Len", 1, 1, true, nullOr([](const Args &a) { return qlonglong(textOf(a.at(0)).size()); })},
        {"InStr", 2, 4, true, instr},
        {"UCase", 1, 1, true, nullOr([](const Args &a) { return textOf(a.at(0)).toUpper(); })},
        {"LCase", 1, 1, true, nullOr([](const Args &a) { return textOf(a.at(0)).toLower(); })},
        {"Trim", 1, 1, true, nullOr([](const Args &a) { QString s = textOf(a.at(0)); while (s.startsWith(u' ')) s.remove(0, 1); while (s.endsWith(u' ')) s.chop(1); return s; })},
        {"LTrim", 1, 1, true, nullOr([](const Args &a) { QString s = textOf(a.at(0)); while (s.startsWith(u' ')) s.remove(0, 1); return s; })},
        {"RTrim", 1, 1, true, nullOr([](const Args &a) { QString s = textOf(a.at(0)); while (s.endsWith(u' ')) s.chop(1); return s; })},
        {"Space", 1, 1, true, [](const Args &a) { return space(a, integerOf(a.at(0))); }},
        {"Replace", 3, 3, true, nullOr([](const Args &a) { return replace(a, textOf(a.at(0)), textOf(a.at(1)), textOf(a.at(2))); })},
        {"StrComp", 2, 3, true, [](const Args &a) -> QVariant {
             if (isNull(a.at(0)) || isNull(a.at(1))) return QVariant();
             const int c = JetFunctions::compareText(textOf(a.at(0)), textOf(a.at(1)));
             // Only the sign of the comparison is passed on, as -1, 0 or 1.
             return qlonglong(c < 0 ? -1 : c > 0 ? 1 : 0); }},
        {"Val", 1, 1, true, [](const Args &a) { if (isNull(a.at(0))) invalidNull(); return isNumber(a.at(0)) ? a.at(0) : val(a.at(0).toString()); }},
        {"Str", 1, 1, true, nullOr([](const Args &a) { const double d = numberOf(a.at(0)); const QString t = QLocale::c().toString(d, 'g', 15); return d >= 0 ? QLatin1Char(' ') + t : t; })},
        {"CStr", 1, 1, true, [](const Args &a) { return cstr(a.at(0)); }},
        {"CInt", 1, 1, true, [](const Args &a) { return checkedInteger(numberOf(a.at(0)), -32768, 32767); }},
        {"CLng", 1, 1, true, [](const Args &a) { return checkedInteger(numberOf(a.at(0)), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()); }},
        {"CDbl", 1, 1, true, [](const Args &a) { return numberOf(a.at(0)); }},
        {"CSng", 1, 1, true, [](const Args &a) { return double(float(numberOf(a.at(0)))); }},
        {"CCur", 1, 1, true, [](const Args &a) { return currency(numberOf(a.at(0))); }},
        {"CBool", 1, 1, true, [](const Args &a) { return qlonglong(numberOf(a.at(0)) != 0 ? -1 : 0); }},
        {"Int", 1, 1, true, nullOr([](const Args &a) { return wholePart(numberOf(a.at(0)), std::floor); })},
        {"Fix", 1, 1, true, nullOr([](const Args &a) { return wholePart(numberOf(a.at(0)), std::trunc); })},
        {"Abs", 1, 1, true, nullOr([](const Args &a) { return a.at(0).typeId() == QMetaType::LongLong ? QVariant(qAbs(a.at(0).toLongLong())) : QVariant(std::fabs(numberOf(a.at(0)))); })},
        {"Sgn", 1, 1, true, nullOr([](const Args &a) { const double d = numberOf(a.at(0)); return qlonglong(d > 0 ? 1 : d < 0 ? -1 : 0); })},
        {"Sqr", 1, 1, true, nullOr([](const Args &a) { return std::sqrt(numberOf(a.at(0))); })},
        {"Round", 1, 2, true, nullOr([](const Args &a) { return bankersRound(numberOf(a.at(0)), a.size() > 1 ? intOf(a.at(1)) : 0); })},
        {"Asc", 1, 1, true, nullOr([](const Args &a) { const QString s = textOf(a.at(0)); if (s.isEmpty()) invalidArgument(); return qlonglong(s.at(0).unicode()); })},
        {"Chr", 1, 1, true, [](const Args &a) { const qlonglong c = integerOf(a.at(0)); if (c < 0 || c > 0xFFFF) invalidArgument(); return QString(QChar(char16_t(c))); }},
        {"IsNumeric", 1, 1, true, [](const Args &a) { double d; return qlonglong(!isNull(a.at(0)) && parseNumber(a.at(0), d) ? -1 : 0); }},
        {"IsDate", 1, 1, true, [](const Args &a) { QDateTime d; return qlonglong(!isNull(a.at(0)) && !isNumber(a.at(0)) && parseDate(a.at(0), d) ? -1 : 0); }},
        {"Concat", 0, 255, true, [](const Args &a) -> QVariant {
             QString out;
             // Tells "nothing but Nulls" from an empty result: "" with Null gives empty text,
             // while Null with Null, or no argument at all, gives Null.
             bool any = false;
             for (const QVariant &v : a) {
                 if (isNull(v))
                     continue;
                 const QString part = textOf(v);
                 checkLength(a, qlonglong(out.size()) + part.size());
                 out += part;
                 any = true;
             }
             return any ? QVariant(out) : QVariant(); }},
    };
    return defs;
}

QVariant argument(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        // The type must be exactly LongLong, since isNumber and integerOf test for it.
        return QVariant::fromValue<qlonglong>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_BLOB:
        // Copies the bytes, because SQLite's buffer belongs to the value and does not last beyond
        // the call.
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    }
}

void result(sqlite3_context *context, const QVariant &value)
{
    if (isNull(value)) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        sqlite3_result_int64(context, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(context, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, as bytes ends with this block.
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // Whatever has no case above leaves as text. A body must therefore return its truth values as
    // qlonglong, since a bool would arrive in SQL as a word.
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

// Tells our messages from SQLite's own. resultError puts it in front and ownErrorMessage takes it
// off.
const QString kOwnErrorMark = QStringLiteral("\u001Fqv:");

void resultError(sqlite3_context *context, const QString &message)
{
    // SQLite copies the message, so the temporary may end here; -1 means it runs up to its
    // terminating zero.
    sqlite3_result_error(context, (kOwnErrorMark + message).toUtf8().constData(), -1);
}

// What a registered function carries: its definition (none for LIKE) and
// the stop request of the connection it was registered on.
struct Registered
{
    // Points into the table of definitions() and is not owned.
    const FunctionDef *def;
    // Not owned either; it must stay valid as long as the connection can call the function.
    const std::atomic<bool> *stop;
};

// SQLite calls this when a function is replaced or its connection closes, and also if registering
// it fails. Each registration therefore needs a Registered of its own, or one would be deleted
// twice.
void forget(void *registered)
{
    delete static_cast<Registered *>(registered);
}

// Runs work for SQLite, which is C: nothing may be thrown through it. Our
// own errors carry their message; running out of memory or any other
// failure is reported as an error of the statement.
template <typename Work>
void guarded(sqlite3_context *context, Work work)
{
    try {
        work();
    } catch (const DbError &e) {
        resultError(context, e.message());
    } catch (const std::bad_alloc &) {
        resultError(context, QStringLiteral("Não há memória suficiente para calcular o valor pedido."));
    } catch (...) {
        resultError(context, QStringLiteral("Não foi possível calcular o valor pedido."));
    }
}

Args argumentsOf(sqlite3_context *context, const Registered &registered, int argc, sqlite3_value **argv)
{
    Args args;
    // A limit of -1 only asks for the current value. It is read on each call, so a change on the
    // connection takes effect at once.
    args.maxLength = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
    args.stop = registered.stop;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args.append(argument(argv[i]));
    return args;
}

void callFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto &registered = *static_cast<const Registered *>(sqlite3_user_data(context));
    const FunctionDef *def = registered.def;
    // The functions are registered for any number of arguments, so the count has to be checked
    // here before the body indexes its list.
    if (argc < def->minArgs || argc > def->maxArgs) {
        resultError(context, QStringLiteral("Número de argumentos errado na função %1.")
                                 .arg(QString::fromLatin1(def->name)));
        return;
    }
    // The conversion of the arguments runs inside guarded too, because it allocates and so can
    // throw.
    guarded(context, [&] { result(context, def->body(argumentsOf(context, registered, argc, argv))); });
}

// First and Last: the value of the first (last) row of the group.
struct Edge
{
    // Needed because the first row may hold Null: without it First would take that for "no row
    // yet" and go on to the next value.
    bool seen = false;
    QVariant value;
};

template <bool Last>
void edgeStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    // SQLite hands out zeroed memory for each group and later frees it without running
    // destructors. So it holds only a pointer, and the Edge with its QVariant is made with new and
    // deleted in edgeFinal.
    auto **slot = static_cast<Edge **>(sqlite3_aggregate_context(context, sizeof(Edge *)));
    if (!slot)
        return;
    guarded(context, [&] {
        if (!*slot)
            *slot = new Edge;
        // Last overwrites the value on every row; First keeps the one from the row that set seen.
        if (Last || !(*slot)->seen) {
            (*slot)->value = argument(argv[0]);
            (*slot)->seen = true;
        }
    });
}

void edgeFinal(sqlite3_context *context)
{
    // Size 0 asks for the group's memory without creating it, so a group without rows gives a null
    // pointer and the result Null.
    auto **slot = static_cast<Edge **>(sqlite3_aggregate_context(context, 0));
    if (!slot || !*slot) {
        sqlite3_result_null(context);
        return;
    }
    guarded(context, [&] { result(context, (*slot)->value); });
    // Reached even if handing over the result fails, since guarded lets no exception out.
    delete *slot;
}

int collate(void *comparador, int lengthA, const void *a, int lengthB, const void *b)
{
    // The lengths are in bytes and the texts need not end in a zero, so views carry both without a
    // copy.
    return static_cast<const ComparadorPtBr *>(comparador)->Compara(QByteArrayView(static_cast<const char *>(a), lengthA),
                                               QByteArrayView(static_cast<const char *>(b), lengthB));
}

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // like(pattern, value [, escape]) is how SQLite calls "value LIKE pattern".
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto &registered = *static_cast<const Registered *>(sqlite3_user_data(context));
    guarded(context, [&] {
        // Stays the null character when no ESCAPE is given, which likeTokens reads as "no escape".
        QChar escape;
        if (argc == 3) {
            const QString e = argument(argv[2]).toString();
            if (e.size() != 1)
                throw DbError(QStringLiteral("ESCAPE deve ser um só caractere."));
            escape = e.at(0);
        }
        const bool match = JetFunctions::like(textOf(argument(argv[1])), textOf(argument(argv[0])), escape,
                                              registered.stop);
        sqlite3_result_int(context, match ? 1 : 0);
    });
}

// [abc], [!abc], [a-z] at pattern[i]; returns the index after ']' or -1.
int matchClass(const QString &pattern, int i, QChar c, bool &matched)
{
    int j = i + 1;
    bool negate = false;
    if (j < pattern.size() && pattern.at(j) == u'!') {
        negate = true;
        ++j;
    }
    bool found = false;
    // A "]" in first place, also right after "!", belongs to the list and does not close it:
    // "[]a]" takes "]" or "a".
    bool first = true;
    while (j < pattern.size() && (pattern.at(j) != u']' || first)) {
        const QChar lo = pattern.at(j);
        // A hyphen makes a range only with a character other than "]" after it, so in "[a-]" it
        // stands for itself.
        if (j + 2 < pattern.size() && pattern.at(j + 1) == u'-' && pattern.at(j + 2) != u']') {
            const QChar hi = pattern.at(j + 2);
            found = found || (c >= lo && c <= hi);
            j += 3;
        } else {
            found = found || c == lo;
            ++j;
        }
        first = false;
    }
    // The list is not closed; matched is left as it was.
    if (j >= pattern.size())
        return -1;
    // Turns the finding around for a negated list: "d" against "[!a-c]" is not found and so
    // matches.
    matched = found != negate;
    return j + 1;
}

// One place of a LIKE pattern: a character, "_", a [list] or "%".
struct LikeToken
{
    enum class Kind { Character, AnyOne, List, AnyRun } kind;
    // Set only for the kind Character; listAt below has a meaning only for List.
    QChar character;
    int listAt = 0;  // where the [list] starts in the pattern
};

QVector<LikeToken> likeTokens(const QString &p, QChar escape)
{
    QVector<LikeToken> tokens;
    for (int pi = 0; pi < p.size();) {
        const QChar pc = p.at(pi);
        bool unused = false;
        // The character after the escape is taken literally. An escape at the very end has nothing
        // to protect and is read like any other character.
        if (!escape.isNull() && pc == escape && pi + 1 < p.size()) {
            tokens.append({LikeToken::Kind::Character, p.at(pi + 1)});
            pi += 2;
        } else if (pc == u'%') {
            // Neighbouring "%" mean the same as one, so "a%%b" gives three tokens and not four.
            if (tokens.isEmpty() || tokens.last().kind != LikeToken::Kind::AnyRun)
                tokens.append({LikeToken::Kind::AnyRun, {}});
            ++pi;
        } else if (pc == u'_') {
            tokens.append({LikeToken::Kind::AnyOne, {}});
            ++pi;
        } else if (const int next = pc == u'[' ? matchClass(p, pi, QChar(), unused) : -1; next >= 0) {
            // matchClass served here only to find the end of the list. The token keeps the
            // position of "[", so matching must use the very pattern the tokens were made from.
            tokens.append({LikeToken::Kind::List, {}, pi});
            pi = next;
        } else {
            tokens.append({LikeToken::Kind::Character, pc});  // a "[" without its "]" too
            ++pi;
        }
    }
    return tokens;
}

bool matchesOne(const LikeToken &t, const QString &p, QChar c)
{
    switch (t.kind) {
    case LikeToken::Kind::Character:
        return c == t.character;
    case LikeToken::Kind::AnyOne:
        return true;
    case LikeToken::Kind::List: {
        bool matched = false;
        matchClass(p, t.listAt, c, matched);
        return matched;
    }
    case LikeToken::Kind::AnyRun:
        break;
    }
    // A "%" takes no single character; likeTokensMatch deals with it before asking here.
    return false;
}

// Every place but "%" takes one character, so only the last "%" seen needs
// trying again on a mismatch: at most pattern times text steps, never the
// exponential search that trying every "%" again would be.
bool likeTokensMatch(const QString &v, const QString &p, const QVector<LikeToken> &tokens,
                     const std::atomic<bool> *stop)
{
    const qsizetype n = v.size(), m = tokens.size();
    // vi and ti are the places in the text and in the tokens. runAt is the last "%" met, or -1,
    // and runFrom the place in the text from which the tokens after it were last tried.
    qsizetype vi = 0, ti = 0, runAt = -1, runFrom = 0;
    for (quint32 steps = 1; vi < n; ++steps) {
        if (steps % 65536 == 0)
            checkStop(stop);
        if (ti < m && tokens.at(ti).kind == LikeToken::Kind::AnyRun) {
            // A "%" begins by taking nothing; the branch for a mismatch lengthens it.
            runAt = ti++;
            runFrom = vi;
        } else if (ti < m && matchesOne(tokens.at(ti), p, v.at(vi))) {
            ++ti;
            ++vi;
        } else if (runAt >= 0) {
            // Lets the last "%" take one character more and starts again behind it. For "%ab" on
            // "aab" the "b" fails at the second "a", runFrom goes to 1, and "ab" then matches up
            // to the end.
            ti = runAt + 1;
            vi = ++runFrom;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern may only be "%", which can match
    // nothing.
    while (ti < m && tokens.at(ti).kind == LikeToken::Kind::AnyRun)
        ++ti;
    return ti == m;
}

} // namespace

namespace JetFunctions {

// To be called for each connection that runs translated SQL. The functions keep the stop pointer,
// so the flag must outlive them.
void registerAll(sqlite3 *db, const std::atomic<bool> *stop)
{
    for (const FunctionDef &def : definitions()) {
        const QByteArray name = sqliteName(QString::fromLatin1(def.name)).toUtf8();
        const int flags = SQLITE_UTF8 | (def.deterministic ? SQLITE_DETERMINISTIC : 0);
        // &def may be kept because the table is static; -1 accepts any number of arguments and
        // leaves the check to callFunction.
        sqlite3_create_function_v2(db, name.constData(), -1, flags, new Registered{&def, stop}, callFunction, nullptr,
                                   nullptr, forget);
    }
    // First and Last depend on the order in which rows arrive and are not marked deterministic.
    // They need no Registered, as they neither look up a definition nor test for a stop.
    sqlite3_create_function_v2(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, edgeStep<false>, edgeFinal, nullptr);
    sqlite3_create_function_v2(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, edgeStep<true>, edgeFinal, nullptr);
    // SQLite calls the form with three arguments when ESCAPE is given, so both have to be replaced
    // for LIKE to behave alike.
    for (int argc : {2, 3})
        sqlite3_create_function_v2(db, "like", argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new Registered{nullptr, stop},
                                   likeFunction, nullptr, nullptr, forget);
    // The cast is needed only because the C interface takes a plain void pointer; collate makes it
    // const again.
    sqlite3_create_collation_v2(db, JetTranslator::kCollation, SQLITE_UTF8,
                                const_cast<ComparadorPtBr *>(&ComparadorPtBr::Instancia()), collate, nullptr);
}

bool isJetFunction(const QString &name)
{
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const FunctionDef &def : definitions())
            set.insert(QString::fromLatin1(def.name).toLower());
        // First and Last are aggregates registered apart from the table, so they are added by
        // hand.
        set.insert(QStringLiteral("first"));
        set.insert(QStringLiteral("last"));
        // Concat is registered for SQLite but does not count as a function name of Jet.
        set.remove(QStringLiteral("concat"));
        return set;
    }();
    return names.contains(name.toLower());
}

QString sqliteName(const QString &jetName)
{
    // The prefix keeps these functions from replacing SQLite's own, such as date, replace or
    // round.
    return QStringLiteral("jet_") + jetName.toLower();
}

int compareText(const QString &a, const QString &b)
{
    return TextoPtBr::Compara(a, b);
}

bool like(const QString &value, const QString &pattern, QChar escape, const std::atomic<bool> *stop)
{
    // Both sides are folded once here, so the matching can compare characters exactly.
    const QString v = foldCase(value);
    const QString p = foldCase(pattern);
    // The escape is folded as well, since it is looked for in the folded pattern; a letter used as
    // escape would otherwise not be found.
    return likeTokensMatch(v, p, likeTokens(p, escape.isNull() ? escape : escape.toCaseFolded()), stop);
}

// Makes a pattern for "begins with text". It protects special characters with a backslash, so the
// LIKE that uses it must name the backslash as its ESCAPE: "50%" becomes "50\%%".
QString likeBeginning(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

QString ownErrorMessage(const QString &sqliteMessage)
{
    // An empty result tells the caller that the message is not one of ours.
    return sqliteMessage.startsWith(kOwnErrorMark) ? sqliteMessage.mid(kOwnErrorMark.size()) : QString();
}

} // namespace JetFunctions
