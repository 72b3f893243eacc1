#pragma once

#include "core/db/JetCatalogue.h"

#include <QString>

class JetConnection;
class DdlCursor;

// Runs Jet DDL: CREATE TABLE with Jet types and CONSTRAINT clauses, ALTER
// TABLE (Add/Alter/Drop Column, ADD CONSTRAINT, ADD PRIMARY KEY, DROP
// CONSTRAINT), CREATE [UNIQUE] INDEX ... WITH ..., DROP INDEX ... ON, DROP
// TABLE. Changes SQLite cannot make in place rebuild the table inside the
// running transaction, keeping its rows, indexes and AutoIncrement counter.
class JetDdl
{
public:
    explicit JetDdl(JetConnection &db) : m_db(db), m_catalogue(db) {}

    void execute(const QString &jetSql);

    // The column as SQLite declares it.
    static QString columnSql(const JetField &field);

    struct ColumnDef;
    struct RebuildColumn;

private:

    void createTable(DdlCursor &c);
    void alterTable(DdlCursor &c);
    void createIndex(DdlCursor &c, bool unique);
    void dropIndex(DdlCursor &c);
    void dropTable(DdlCursor &c);

    void addColumn(const QString &table, const ColumnDef &def);
    void alterColumn(const QString &table, const ColumnDef &def);
    void dropColumn(const QString &table, const QString &column);
    void addConstraint(const QString &table, DdlCursor &c, const QString &name);
    void dropConstraint(const QString &table, const QString &name);

    void makeIndex(const QString &table, const QString &name, const QStringList &columns, bool unique,
                   bool primary, bool ignoreNulls, bool disallowNulls);
    void addRelationship(const QString &name, const QString &table, const QStringList &columns,
                         const QString &referenced, QStringList referencedColumns);
    void columnConstraints(const QString &table, const ColumnDef &def);
    void requireFromNowOn(const QString &table, const QString &column);
    void rebuild(const QString &table, const QVector<RebuildColumn> &columns);
    bool hasNulls(const QString &table, const QString &column) const;

    JetConnection &m_db;
    JetCatalogue m_catalogue;
};
