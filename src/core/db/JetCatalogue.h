#pragma once

#include "core/db/JetColumnType.h"

#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;

// One field of a table as the upgrade steps see it.
struct JetField
{
    QString name;
    JetColumnType type;
    bool notNull = false;       // refused by SQLite itself
    bool requiredForNew = false; // NOT NULL added over rows that hold Nulls: new values only
    QString defaultSql;

    bool required() const { return notNull || requiredForNew; }
};

// One index of a table, under its Jet name (private to the table).
struct JetIndex
{
    QString name;
    QString sqliteName;
    QStringList columns;
    bool unique = false;
    bool primary = false;
};

// The tables that stand in for Jet's system tables: MSysIndexes maps each
// (table, Jet index name) to the SQLite index, MSysRelationships keeps the
// relationships old databases carry. Neither shows among the table names.
class JetCatalogue
{
public:
    explicit JetCatalogue(JetConnection &db) : m_db(db) {}

    static QStringList createStatements();
    static bool isInternalTable(const QString &name);
    static QString sqliteIndexName(const QString &table, const QString &index);

    bool tableExists(const QString &table) const;
    // The table's name as stored; a DbError when there is no such table.
    QString tableName(const QString &table) const;
    QVector<JetField> fields(const QString &table) const;
    QVector<JetIndex> indexes(const QString &table) const;
    bool hasRows(const QString &table) const;

    void addIndex(const QString &table, const QString &name, const QString &sqliteName, bool primary);
    void removeIndex(const QString &table, const QString &name);
    void removeTable(const QString &table);

private:
    JetConnection &m_db;
};
