#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVariant>

// Dates and times as the database keeps them: 'YYYY-MM-DD HH:MM:SS' text, a
// date alone with a zero time, a time alone on 1899-12-30 (day zero).
//
// They carry no time zone, so none is ever consulted: read back they are
// QDateTime in UTC, which Qt never converts, and a value of any kind is
// written by its own date and time fields. A local time that a change to
// daylight-saving time skipped (1999-10-03 00:30 in São Paulo) reads back as
// it was written, and reading 50,000 dates asks nothing of the system's
// time-zone files.
namespace StoredDate {

// Day zero: a time alone lies on it.
QDate dayZero();

// The stored text of a date and time (milliseconds left out).
QString text(const QDate &date, const QTime &time = QTime(0, 0));
// The stored text of a date-time by its own fields, whatever its Qt::TimeSpec.
QString text(const QDateTime &value);

// The zone-less date-time of stored text ('YYYY-MM-DD HH:MM:SS',
// 'YYYY-MM-DD' or 'YYYY-MM-DDTHH:MM:SS'); invalid for any other text.
QDateTime parse(QStringView text);
QDateTime parse(QByteArrayView utf8);
// The date of stored text, the same as parse(utf8).date(), without making the date-time.
QDate parseDate(QByteArrayView utf8);

// A date as the user reads it: "dd/MM/yyyy", with " HH:mm:ss" when its time
// is not midnight; empty for an invalid one. Written by its own fields.
QString displayText(const QDateTime &value);
// The same of stored text, read from its bytes; null for text that is not a stored date.
QString displayText(QByteArrayView utf8);

// A date and time as the system compares them: in UTC, never converted.
QDateTime wallClock(const QDate &date, const QTime &time = QTime(0, 0));
// The same date and time in UTC, by its own fields: no conversion.
QDateTime wallClock(const QDateTime &value);
// The zone-less date-time of a QDateTime (its own fields), a QDate, a QTime
// (on day zero) or stored text; invalid for anything else.
QDateTime wallClock(const QVariant &value);
// The date of such a value; invalid for anything else.
QDate dateOf(const QVariant &value);

} // namespace StoredDate
