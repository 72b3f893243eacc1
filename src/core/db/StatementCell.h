#pragma once

#include "core/db/JetRecordset.h"

#include <QByteArrayView>

struct sqlite3_stmt;
struct sqlite3_value;

// One cell of the row a statement stands on, asked of the statement once:
// its kind, then its number or bytes read where SQLite keeps them, without
// going through the statement (and its lock) again for each. Valid until
// the statement steps on. A connection is used by one thread at a time,
// which reading the cell's value directly relies on.
class StatementCell
{
public:
    StatementCell(sqlite3_stmt *stmt, int column, bool dateColumn);

    JetRecordset::Kind kind() const { return m_kind; }
    qint64 integer() const;
    double real() const;
    // The bytes of a text, date or blob; empty for any other.
    QByteArrayView bytes() const;

private:
    sqlite3_value *m_value;
    JetRecordset::Kind m_kind;
};
