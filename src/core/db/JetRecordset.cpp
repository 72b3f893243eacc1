#include "core/db/JetRecordset.h"

#include "core/db/DbError.h"

int JetRecordset::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant JetRecordset::value(int row, const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw DbError(QStringLiteral("Campo não encontrado: %1").arg(column));
    return value(row, index);
}
