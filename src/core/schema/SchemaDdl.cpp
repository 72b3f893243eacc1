/*
 * Turns entries of SchemaReference into Jet DDL text; it runs nothing itself. The Reference
 * methods pick what belongs to one step, the Create methods write the statements, and
 * CreateReferenceTable joins both for a whole table. Callers with a different shape can pass their
 * own columns and key to CreateTable.
 */
#include "core/schema/SchemaDdl.h"

#include "core/schema/SchemaReference.h"

namespace {

// Splits on a comma followed by one blank: "A, B" gives two names, while "A,B" would stay one.
QStringList splitColumns(const char *columns)
{
    return QString::fromUtf8(columns).split(QStringLiteral(", "));
}

// True for an empty list, which is why ReferenceKey tests for an empty key first.
bool allFromStep(const QStringList &columns, const QString &table, const QString &step)
{
    for (const QString &column : columns) {
        if (QString::fromUtf8(SchemaReference::Column(table, column).step) != step)
            return false;
    }
    return true;
}

} // namespace

QList<SchemaDdl::Column> SchemaDdl::ReferenceColumns(const QString &table, const QString &step)
{
    QList<Column> columns;
    for (const ReferenceColumn *c : SchemaReference::ColumnsOf(table)) {
        if (QString::fromUtf8(c->step) == step)
            columns.append({QString::fromUtf8(c->name), SchemaReference::TypeText(c->type, c->width),
                            c->notNull});
    }
    return columns;
}

// A key is given only when its columns all belong to the step. An unknown table, a table without a
// key and a key of mixed steps give an empty list.
QStringList SchemaDdl::ReferenceKey(const QString &table, const QString &step)
{
    const ReferenceTable *t = SchemaReference::Table(table);
    const QStringList key = t ? SchemaReference::KeyColumns(*t) : QStringList();
    return !key.isEmpty() && allFromStep(key, table, step) ? key : QStringList();
}

// An index over columns of two steps is returned for neither of them.
QList<const ReferenceIndex *> SchemaDdl::ReferenceIndexes(const QString &table, const QString &step)
{
    QList<const ReferenceIndex *> indexes;
    for (const ReferenceIndex *index : SchemaReference::IndexesOf(table)) {
        if (allFromStep(splitColumns(index->columns), table, step))
            indexes << index;
    }
    return indexes;
}

// Brackets let Jet accept names with blanks or reserved words.
QString SchemaDdl::Bracketed(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString SchemaDdl::CreateTable(const QString &table, const QList<Column> &columns,
                               const QStringList &key)
{
    QStringList parts;
    for (const Column &column : columns) {
        QString part = Bracketed(column.name) + QLatin1Char(' ') + column.type;
        if (column.notNull)
            part += QStringLiteral(" Not Null");
        // A key of one column is written beside that column, matched without regard to case. If
        // the key is not among the columns, the table gets no primary key.
        if (key.size() == 1 && key.first().compare(column.name, Qt::CaseInsensitive) == 0)
            part += QStringLiteral(" CONSTRAINT PrimaryKey PRIMARY KEY");
        parts << part;
    }
    // With the key A and B, the last part becomes CONSTRAINT PrimaryKey PRIMARY KEY ([A], [B]).
    if (key.size() > 1) {
        QStringList keyColumns;
        for (const QString &column : key)
            keyColumns << Bracketed(column);
        parts << QStringLiteral("CONSTRAINT PrimaryKey PRIMARY KEY (%1)")
                     .arg(keyColumns.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Bracketed(table), parts.join(QStringLiteral(", ")));
}

QString SchemaDdl::CreateIndex(const QString &table, const QString &name,
                               const QStringList &columns, bool unique)
{
    QStringList bracketed;
    for (const QString &column : columns)
        bracketed << Bracketed(column);
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), Bracketed(name), Bracketed(table),
             bracketed.join(QStringLiteral(", ")));
}

QString SchemaDdl::CreateIndex(const ReferenceIndex &index)
{
    return CreateIndex(QString::fromUtf8(index.table), QString::fromUtf8(index.name),
                       splitColumns(index.columns), index.unique);
}

// The table comes first, and the statements must run in this order because the indexes name it.
QStringList SchemaDdl::CreateReferenceTable(const QString &table, const QString &step)
{
    QStringList statements{CreateTable(table, ReferenceColumns(table, step), ReferenceKey(table, step))};
    for (const ReferenceIndex *index : ReferenceIndexes(table, step))
        statements << CreateIndex(*index);
    return statements;
}
