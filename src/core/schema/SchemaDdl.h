#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ReferenceIndex;

// Jet DDL for the tables and indexes of the schema, written from the
// reference schema so that every step makes a column at the same type.
class SchemaDdl
{
public:
    struct Column
    {
        QString name;
        QString type;     // "Text(50)", "Integer" ...
        bool notNull = false;
    };

    // The reference columns of a table that the step adds (its own columns,
    // for a table the step creates).
    static QList<Column> ReferenceColumns(const QString &table, const QString &step);
    // The reference key of the table, when all its columns come from the step.
    static QStringList ReferenceKey(const QString &table, const QString &step);
    // The reference indexes of the table whose columns all come from the step.
    static QList<const ReferenceIndex *> ReferenceIndexes(const QString &table, const QString &step);

    static QString CreateTable(const QString &table, const QList<Column> &columns,
                               const QStringList &key);
    static QString CreateIndex(const QString &table, const QString &name,
                               const QStringList &columns, bool unique = false);
    static QString CreateIndex(const ReferenceIndex &index);
    // CREATE TABLE and CREATE INDEX statements of a table that the step creates.
    static QStringList CreateReferenceTable(const QString &table, const QString &step);
    static QString Bracketed(const QString &name);
};
