#pragma once

#include "db/JetRecordset.h"

#include <QString>
#include <QVariantMap>

struct sqlite3;

// The one connection to the database file. Statements are written in Jet SQL
// and translated before SQLite sees them; values are always bound, named
// ":name" in the statement and given without the colon in the map.
class JetConnection
{
public:
    enum class Mode { ReadWrite, ReadOnly };

    JetConnection();
    ~JetConnection();
    JetConnection(const JetConnection &) = delete;
    JetConnection &operator=(const JetConnection &) = delete;

    // Opens an existing database; a missing file is an error, never created.
    void Open(const QString &path, Mode mode = Mode::ReadWrite);
    // Makes a new, empty database file (only the schema builder does this).
    static void CreateDatabase(const QString &path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Runs a statement that returns no rows; returns the rows it changed.
    int Execute(const QString &jetSql, const QVariantMap &params = {});
    JetRecordset Query(const QString &jetSql, const QVariantMap &params = {});
    // The first column of the first row, or an invalid QVariant.
    QVariant Scalar(const QString &jetSql, const QVariantMap &params = {});
    // The code the last INSERT on this connection gave its row.
    qint64 LastInsertCode() const;

    // Nested transactions: the outermost is BEGIN IMMEDIATE, inner ones are savepoints.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int TransLevel() const { return m_transLevel; }
    bool InTransaction() const { return m_transLevel > 0; }

    QStringList TableNames() const;
    QStringList FieldNames(const QString &table) const;

    sqlite3 *handle() const { return m_db; }

private:
    void configure();
    void run(const QString &sqliteSql);

    sqlite3 *m_db = nullptr;
    QString m_path;
    int m_transLevel = 0;
};
