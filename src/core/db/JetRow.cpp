#include "core/db/JetRow.h"

#include <sqlite3.h>

JetRow::JetRow(sqlite3_stmt *stmt, const QStringList &columns, const QVector<bool> &dateColumns)
    : m_stmt(stmt), m_columns(columns), m_dateColumns(dateColumns)
{
}

int JetRow::columnIndex(const QString &name) const
{
    return JetRecordset::columnIndexIn(m_columns, name);
}

JetRecordset::Kind JetRow::kind(int column) const
{
    using Kind = JetRecordset::Kind;
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Kind::Integer;
    case SQLITE_FLOAT:
        return Kind::Float;
    case SQLITE_BLOB:
        return Kind::Blob;
    case SQLITE_NULL:
        return Kind::Null;
    default:
        return m_dateColumns.at(column) ? Kind::Date : Kind::Text;
    }
}

bool JetRow::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QByteArrayView JetRow::bytes(int column) const
{
    switch (kind(column)) {
    case JetRecordset::Kind::Blob: {
        const void *blob = sqlite3_column_blob(m_stmt, column);
        return QByteArrayView(static_cast<const char *>(blob), sqlite3_column_bytes(m_stmt, column));
    }
    case JetRecordset::Kind::Text:
    case JetRecordset::Kind::Date: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QByteArrayView(text, sqlite3_column_bytes(m_stmt, column));
    }
    default:
        return {};
    }
}

QVariant JetRow::value(int column) const
{
    const JetRecordset::Kind k = kind(column);
    switch (k) {
    case JetRecordset::Kind::Integer:
        return JetRecordset::valueOf(k, sqlite3_column_int64(m_stmt, column), 0.0, {});
    case JetRecordset::Kind::Float:
        return JetRecordset::valueOf(k, 0, sqlite3_column_double(m_stmt, column), {});
    default:
        return JetRecordset::valueOf(k, 0, 0.0, bytes(column));
    }
}

QString JetRow::text(int column) const
{
    switch (kind(column)) {
    case JetRecordset::Kind::Null:
        return QString();
    case JetRecordset::Kind::Text:
        return QString::fromUtf8(bytes(column));
    default:
        return value(column).toString();
    }
}
