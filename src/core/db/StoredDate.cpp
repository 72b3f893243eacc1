/*
 * Converts between date-time values and the fixed-width text the database holds. Reading goes
 * through fieldsOf, which checks length, separators and ranges before parseText, parseDate or
 * displayText uses the numbers; writing fills a character buffer with put. The wallClock overloads
 * bring other values to UTC with their fields unchanged, and dateOf takes just the date. Nothing
 * is shared between calls, and input that is not a date comes back as an empty text or an invalid
 * value.
 */
#include "core/db/StoredDate.h"

#include <optional>

namespace {

// These two overloads let the templates below read UTF-16 text and UTF-8 bytes with the same code.
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return char16_t(static_cast<unsigned char>(c)); }

// The number written by `count` digits from `from`; -1 when one is not a digit.
template <typename Text>
int number(Text s, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = unit(s[i]);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Fills from the right with leading zeros: 7 in width 2 gives 07. Digits beyond the width are
// dropped, so callers keep the year within four.
void put(char *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
}

// The fields of stored text, checked: a real date and, when written, a real time.
struct Campos
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

template <typename Text>
std::optional<Campos> fieldsOf(Text s)
{
    // The length comes first because the fixed positions read below exist only at these sizes.
    if (s.size() != 10 && s.size() != 19)
        return std::nullopt;
    if (unit(s[4]) != u'-' || unit(s[7]) != u'-')
        return std::nullopt;
    Campos c{number(s, 0, 4), number(s, 5, 2), number(s, 8, 2)};
    // number() marks a bad digit with -1, and QDate::isValid accepts negative years, so the year
    // needs its own test.
    if (c.year <= 0 || !QDate::isValid(c.year, c.month, c.day))
        return std::nullopt;
    if (s.size() == 10)
        return c;
    if ((unit(s[10]) != u' ' && unit(s[10]) != u'T') || unit(s[13]) != u':' || unit(s[16]) != u':')
        return std::nullopt;
    c.hour = number(s, 11, 2);
    c.minute = number(s, 14, 2);
    c.second = number(s, 17, 2);
    // A -1 from a bad digit fails here too.
    if (!QTime::isValid(c.hour, c.minute, c.second))
        return std::nullopt;
    return c;
}

template <typename Text>
QDateTime parseText(Text s)
{
    const std::optional<Campos> c = fieldsOf(s);
    return c ? StoredDate::wallClock(QDate(c->year, c->month, c->day), QTime(c->hour, c->minute, c->second))
             : QDateTime();
}

// "dd/MM/yyyy", with " HH:mm:ss" when asked.
QString display(const Campos &c, bool withTime)
{
    // The separators are already in place, and the first ten characters form the date alone.
    char out[19] = {0, 0, '/', 0, 0, '/', 0, 0, 0, 0, ' ', 0, 0, ':', 0, 0, ':', 0, 0};
    put(out, c.day, 2);
    put(out + 3, c.month, 2);
    put(out + 6, c.year, 4);
    if (!withTime)
        return QString::fromLatin1(out, 10);
    put(out + 11, c.hour, 2);
    put(out + 14, c.minute, 2);
    put(out + 17, c.second, 2);
    return QString::fromLatin1(out, sizeof out);
}

} // namespace

namespace StoredDate {

QDate dayZero()
{
    return QDate(1899, 12, 30);
}

QString text(const QDate &date, const QTime &time)
{
    // Year 12024 would come out as 2024 in four digits, so years outside 1 to 9999 give a null
    // text.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return QString();
    char out[19] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0, ' ', 0, 0, ':', 0, 0, ':', 0, 0};
    put(out, date.year(), 4);
    put(out + 5, date.month(), 2);
    put(out + 8, date.day(), 2);
    // An invalid time is stored as midnight.
    const QTime t = time.isValid() ? time : QTime(0, 0);
    put(out + 11, t.hour(), 2);
    put(out + 14, t.minute(), 2);
    put(out + 17, t.second(), 2);
    return QString::fromLatin1(out, sizeof out);
}

QString text(const QDateTime &value)
{
    return value.isValid() ? text(value.date(), value.time()) : QString();
}

QString displayText(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    const bool withTime = time != QTime(0, 0);
    // Years that do not fit the four-digit buffer are left to Qt's own formatting.
    if (!value.isValid() || date.year() < 1 || date.year() > 9999)
        return value.toString(withTime ? QStringLiteral("dd/MM/yyyy HH:mm:ss") : QStringLiteral("dd/MM/yyyy"));
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return display({year, month, day, time.hour(), time.minute(), time.second()}, withTime);
}

QString displayText(QByteArrayView utf8)
{
    const std::optional<Campos> c = fieldsOf(utf8);
    return c ? display(*c, c->hour != 0 || c->minute != 0 || c->second != 0) : QString();
}

QDate parseDate(QByteArrayView utf8)
{
    const std::optional<Campos> c = fieldsOf(utf8);
    return c ? QDate(c->year, c->month, c->day) : QDate();
}

QDateTime parse(QStringView text)
{
    return parseText(text);
}

QDateTime parse(QByteArrayView text)
{
    return parseText(text);
}

QDateTime wallClock(const QDate &date, const QTime &time)
{
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

QDateTime wallClock(const QDateTime &value)
{
    // A value already in UTC, or invalid, is returned as it came.
    return value.timeSpec() == Qt::UTC || !value.isValid() ? value : wallClock(value.date(), value.time());
}

QDateTime wallClock(const QVariant &value)
{
    // The exact type decides, so a number is not taken for a date.
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return wallClock(value.toDateTime());
    case QMetaType::QDate:
        return wallClock(value.toDate());
    case QMetaType::QTime:
        return wallClock(dayZero(), value.toTime());
    case QMetaType::QString:
        return parse(value.toString());
    default:
        return QDateTime();
    }
}

QDate dateOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QDate:
        return value.toDate();
    default:
        // Text and times go through wallClock, so a QTime gives 1899-12-30.
        return wallClock(value).date();
    }
}

} // namespace StoredDate
