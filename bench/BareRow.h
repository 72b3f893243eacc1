#pragma once

// What a bare reader of SQLite does with a row: every column read as SQLite
// gives it, summed so that the compiler cannot leave the reads out.

#include <sqlite3.h>

#include <QtGlobal>

inline qint64 ReadBareRow(sqlite3_stmt *stmt)
{
    qint64 seen = 0;
    for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER: seen += sqlite3_column_int64(stmt, c); break;
        case SQLITE_FLOAT: seen += qint64(sqlite3_column_double(stmt, c)); break;
        case SQLITE_NULL: break;
        default: seen += *sqlite3_column_text(stmt, c) + sqlite3_column_bytes(stmt, c); break;
        }
    }
    return seen;
}
