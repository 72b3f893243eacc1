/*
 * Checks a table or column name against the database's catalogue and hands it back as given, so a
 * call can stand where a statement is built; Campo checks its table through Tabela first.
 */
#include "core/frames/CatalogoVerificado.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"

#include <QStringList>

QString CatalogoVerificado::Tabela(JetConnection &db, const QString &table)
{
    if (!db.TableNames().contains(table, Qt::CaseInsensitive))
        throw DbError(QStringLiteral("A tabela \"%1\" não existe no banco de dados!").arg(table));
    return table;
}

QString CatalogoVerificado::Campo(JetConnection &db, const QString &table, const QString &field)
{
    if (!db.FieldNames(Tabela(db, table)).contains(field, Qt::CaseInsensitive))
        throw DbError(QStringLiteral("O campo \"%1\" não existe na tabela \"%2\"!").arg(field, table));
    return field;
}
