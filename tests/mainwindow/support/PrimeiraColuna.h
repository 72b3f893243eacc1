#pragma once

#include "core/db/JetConnection.h"

#include <QStringList>

// The first column of a query's rows, as texts.
inline QStringList PrimeiraColuna(JetConnection &db, const QString &sql)
{
    QStringList values;
    const JetRecordset rows = db.Query(sql);
    for (int r = 0; r < rows.RecordCount(); ++r)
        values << rows.value(r, 0).toString();
    return values;
}
