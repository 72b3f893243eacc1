/*
 * Looks a name up in the connection's lists by a scan that ignores case, and returns the entry
 * found there instead of the caller's text. Column resolves its table through Table first, so an
 * unknown table throws before any field is read. The bracketed forms only wrap these results.
 */
#include "core/db/CheckedNames.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"

namespace CheckedNames {

QString Table(JetConnection &db, const QString &table)
{
    for (const QString &name : db.TableNames()) {
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return name;
    }
    throw DbError(QStringLiteral("Tabela desconhecida: \"%1\".").arg(table));
}

QString Column(JetConnection &db, const QString &table, const QString &column)
{
    for (const QString &name : db.FieldNames(Table(db, table))) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return name;
    }
    throw DbError(QStringLiteral("Campo desconhecido: \"%1\" na tabela \"%2\".").arg(column, table));
}

QString BracketedTable(JetConnection &db, const QString &table)
{
    return QLatin1Char('[') + Table(db, table) + QLatin1Char(']');
}

QString BracketedColumn(JetConnection &db, const QString &table, const QString &column)
{
    return QLatin1Char('[') + Column(db, table, column) + QLatin1Char(']');
}

} // namespace CheckedNames
