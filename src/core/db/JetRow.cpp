/*
 * Reads cells of the row a statement stands on by building a StatementCell for each call, so no
 * cell is kept between calls. The cell's kind picks which field goes to JetRecordset::valueOf, the
 * conversion that results read whole share.
 */
#include "core/db/JetRow.h"

JetRow::JetRow(sqlite3_stmt *stmt, const QStringList &columns, const QVector<bool> &dateColumns)
    : m_stmt(stmt), m_columns(columns), m_dateColumns(dateColumns)
{
}

int JetRow::columnIndex(const QString &name) const
{
    return JetRecordset::columnIndexIn(m_columns, name);
}

StatementCell JetRow::cell(int column) const
{
    return StatementCell(m_stmt, column, m_dateColumns.at(column));
}

JetRecordset::Kind JetRow::kind(int column) const
{
    return cell(column).kind();
}

bool JetRow::isNull(int column) const
{
    return kind(column) == JetRecordset::Kind::Null;
}

QByteArrayView JetRow::bytes(int column) const
{
    return cell(column).bytes();
}

QVariant JetRow::value(int column) const
{
    const StatementCell c = cell(column);
    switch (c.kind()) {
    case JetRecordset::Kind::Integer:
        return JetRecordset::valueOf(c.kind(), c.integer(), 0.0, {});
    case JetRecordset::Kind::Float:
        return JetRecordset::valueOf(c.kind(), 0, c.real(), {});
    default:
        return JetRecordset::valueOf(c.kind(), 0, 0.0, c.bytes());
    }
}

QString JetRow::text(int column) const
{
    const StatementCell c = cell(column);
    switch (c.kind()) {
    case JetRecordset::Kind::Null:
        return QString();
    // Plain text skips the QVariant; dates, numbers and blobs go through value, so they read as
    // its toString does, and null gives a null QString.
    case JetRecordset::Kind::Text:
        return QString::fromUtf8(c.bytes());
    default:
        return value(column).toString();
    }
}
