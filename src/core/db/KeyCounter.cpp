/*
 * Raises a table's counter and reads it back through a single UPDATE ... RETURNING.
 */
#include "core/db/KeyCounter.h"

#include "core/db/JetConnection.h"

qint64 KeyCounter::Next(JetConnection &db, const QString &table)
{
    const QVariant code = db.Scalar(
        QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = UltimoCodigo + 1 WHERE Tabela = :tabela "
                       "RETURNING UltimoCodigo"),
        {{QStringLiteral("tabela"), table}});
    // With no row matched the result is invalid.
    return code.isValid() ? code.toLongLong() : 0;
}
