#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

// The rows a query returned, read whole. Columns are found by name without
// regard to case, as Jet finds fields.
class JetRecordset
{
public:
    JetRecordset() = default;
    JetRecordset(QStringList columns, QVector<QVector<QVariant>> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }
    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const;
    QVariant value(int row, int column) const { return m_rows.at(row).at(column); }
    QVariant value(int row, const QString &column) const;
    const QVector<QVariant> &row(int row) const { return m_rows.at(row); }
    const QVector<QVector<QVariant>> &rows() const { return m_rows; }

private:
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
};
