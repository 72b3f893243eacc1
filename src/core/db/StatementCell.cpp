/*
 * Reads one result cell through the sqlite3_value that the constructor takes from the statement.
 * The kind is worked out once, there, and bytes() follows it to choose between the blob and text
 * calls. integer() and real() read the value without looking at the kind.
 */
#include "core/db/StatementCell.h"

#include <sqlite3.h>

#include <new>

namespace {

JetRecordset::Kind kindOf(sqlite3_value *value, bool dateColumn)
{
    using Kind = JetRecordset::Kind;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return Kind::Integer;
    case SQLITE_FLOAT:
        return Kind::Float;
    case SQLITE_BLOB:
        return Kind::Blob;
    case SQLITE_NULL:
        return Kind::Null;
    default:
        // SQLite has no date type, so the caller's flag tells a date from other text.
        return dateColumn ? Kind::Date : Kind::Text;
    }
}

} // namespace

// kindOf reads m_value, so m_value must stay declared before m_kind.
StatementCell::StatementCell(sqlite3_stmt *stmt, int column, bool dateColumn)
    : m_value(sqlite3_column_value(stmt, column)), m_kind(kindOf(m_value, dateColumn))
{
}

qint64 StatementCell::integer() const
{
    return sqlite3_value_int64(m_value);
}

double StatementCell::real() const
{
    return sqlite3_value_double(m_value);
}

QByteArrayView StatementCell::bytes() const
{
    switch (m_kind) {
    case JetRecordset::Kind::Blob: {
        const void *blob = sqlite3_value_blob(m_value);
        return QByteArrayView(static_cast<const char *>(blob), sqlite3_value_bytes(m_value));
    }
    case JetRecordset::Kind::Text:
    case JetRecordset::Kind::Date: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(m_value));
        // A text always has its bytes; none means SQLite ran out of memory making them.
        if (!text)
            throw std::bad_alloc();
        // Asked after the text call, which may convert the value to UTF-8 and so change its
        // length.
        return QByteArrayView(text, sqlite3_value_bytes(m_value));
    }
    default:
        return {};
    }
}
