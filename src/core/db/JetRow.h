#pragma once

#include "core/db/JetRecordset.h"
#include "core/db/StatementCell.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

// The row a running query stands on, read where SQLite keeps it: a value
// becomes a QVariant or QString only when the caller reads its column, and
// nothing of the row is kept once the query steps on. Every column reads as
// the same cell of a JetRecordset would.
class JetRow
{
public:
    JetRow(sqlite3_stmt *stmt, const QStringList &columns, const QVector<bool> &dateColumns);

    const QStringList &columns() const { return m_columns; }
    // The column of a name, without regard to case; -1 when there is none.
    int columnIndex(const QString &name) const;
    JetRecordset::Kind kind(int column) const;
    bool isNull(int column) const;
    QVariant value(int column) const;
    QString text(int column) const;
    // The bytes of a text, date or blob; empty for any other.
    QByteArrayView bytes(int column) const;

private:
    StatementCell cell(int column) const;

    sqlite3_stmt *m_stmt;
    const QStringList &m_columns;
    const QVector<bool> &m_dateColumns;
};
