#pragma once

#include "core/db/JetConnection.h"
#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaReference.h"

#include <QStringList>

// Tables of a test database made as the schema declares them after the whole
// chain of steps (every column at its Jet type and width, the key and the
// indexes), so that a fixture reads back what the program's own database gives.
class ReferenceTables
{
public:
    static QStringList Statements(const QString &table)
    {
        QList<SchemaDdl::Column> columns;
        for (const ReferenceColumn *c : SchemaReference::ColumnsOf(table))
            columns.append({QString::fromUtf8(c->name), SchemaReference::TypeText(c->type, c->width), c->notNull});
        const ReferenceTable *reference = SchemaReference::Table(table);
        QStringList statements{SchemaDdl::CreateTable(
            table, columns, reference ? SchemaReference::KeyColumns(*reference) : QStringList())};
        for (const ReferenceIndex *index : SchemaReference::IndexesOf(table))
            statements << SchemaDdl::CreateIndex(*index);
        return statements;
    }

    static void Create(JetConnection &db, const QStringList &tables)
    {
        for (const QString &table : tables) {
            for (const QString &statement : Statements(table))
                db.Execute(statement);
        }
    }
};
