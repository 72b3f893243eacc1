#pragma once

#include "core/db/JetCatalogue.h"
#include "core/db/JetLockFile.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetRow.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The one connection to the database file. Statements are written in Jet SQL
// and translated before SQLite sees them; values are always bound, named
// ":name" in the statement and given without the colon in the map. A
// statement run many times is translated and prepared once; one run in a
// loop can skip even the map of values (JetCommand).
class JetConnection
{
public:
    enum class Mode { ReadWrite, ReadOnly };

    JetConnection();
    ~JetConnection();
    JetConnection(const JetConnection &) = delete;
    JetConnection &operator=(const JetConnection &) = delete;

    // Opens an existing database; a missing file is an error, never created,
    // and an empty file or one that is no database is refused untouched. A
    // file that the station may not write (the file or its folder is
    // read-only) opens read-only: IsReadOnly tells the caller so.
    void Open(const QString &path, Mode mode = Mode::ReadWrite);
    // Makes a new, empty database file (only the schema builder does this).
    static void CreateDatabase(const QString &path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    Mode mode() const { return m_mode; }
    // No change can be written: asked for, or the file allows none.
    bool IsReadOnly() const { return m_mode == Mode::ReadOnly || m_readOnlyFile; }

    // Runs a statement that returns no rows; returns the rows it changed.
    int Execute(const QString &jetSql, const QVariantMap &params = {});
    JetRecordset Query(const QString &jetSql, const QVariantMap &params = {});
    // Runs a query and hands each row to `each` as SQLite steps to it, read
    // where SQLite keeps it and kept nowhere: a list of every person holds
    // what it shows and no copy of the rows. Plain statements only (no DDL,
    // no crosstab); the number of rows.
    int QueryEach(const QString &jetSql, const QVariantMap &params, const std::function<void(const JetRow &)> &each);
    // The first column of the first row, or an invalid QVariant.
    QVariant Scalar(const QString &jetSql, const QVariantMap &params = {});
    // The code the last INSERT on this connection gave its row.
    qint64 LastInsertCode() const;

    // Statements already in SQLite's dialect (the layer's own, never user text).
    int ExecuteSqlite(const QString &sqliteSql, const QVariantMap &params = {});
    JetRecordset QuerySqlite(const QString &sqliteSql, const QVariantMap &params = {});

    // Stops the statement another thread runs on this connection: SQLite's
    // own work and the layer's long functions (a LIKE on a long text, a
    // Replace) end with the interrupted error. The next statement runs anew.
    void Interrupt();

    // How long a statement waits for another station's write before it gives
    // up with the busy message (15 seconds unless set).
    void SetBusyTimeout(int milliseconds);

    // Transactions are opened through JetTransaction only; they nest, the
    // outermost a BEGIN IMMEDIATE, the inner ones savepoints.
    int TransLevel() const { return m_transLevel; }
    bool InTransaction() const { return m_transLevel > 0; }

    // An online copy of the open database (SQLite's backup, never a file
    // copy of a file another station may be writing), written to a temporary
    // file and renamed into place.
    void BackupTo(const QString &path);

    // A query on this connection reads at most this many rows (0: all of
    // them); the caller asks one more than it shows to tell that more exist.
    void SetRowLimit(int rows) { m_rowLimit = rows; }

    // Columns no statement on this connection may read ("Usuarios.Senha"):
    // for the connection that runs the user's own saved queries.
    void SetProtectedColumns(const QStringList &tableDotColumns);

    QStringList TableNames() const;
    QStringList FieldNames(const QString &table) const;
    QVector<JetField> Fields(const QString &table) const;
    QVector<JetIndex> IndexList(const QString &table) const;

    // The entry of this station in the lock file beside the database, held
    // while the connection is open.
    const JetLockFile *LockFile() const { return m_lock.get(); }

    sqlite3 *handle() const { return m_db; }

private:
    friend class JetCommand;
    friend class JetTransaction;
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    struct Prepared;
    struct RunGuard;
    using PreparedPtr = std::shared_ptr<Prepared>;

    void configure();
    void run(const QString &sqliteSql);
    void requireOpen() const;
    // Every statement from outside begins here: open, and no stop pending.
    void startRun();
    const QString &translated(const QString &jetSql);
    PreparedPtr prepared(const QString &sqliteSql);
    // The prepared statement of a Jet statement already run, or null.
    PreparedPtr cachedJet(const QString &jetSql) const;
    PreparedPtr preparedJet(const QString &jetSql);
    int executeOn(const PreparedPtr &p, const QVariantMap &params);
    int stepToEnd(Prepared &p);
    // What a command needs: its statement, the positions of its names, a run.
    PreparedPtr commandStatement(const QString &jetSql);
    static QVector<int> parameterIndexes(const PreparedPtr &p, const QStringList &names);
    int executeBound(const PreparedPtr &p, const QVector<int> &indexes, const QVariant *values, qsizetype count);
    // Changes whenever prepared statements are dropped: a command prepares again.
    quint64 generation() const { return m_generation; }
    // Binds the values and steps to the first row; SQLite's code.
    int firstStep(Prepared &p, const QVariantMap &params);
    JetRecordset queryOn(const PreparedPtr &p, const QVariantMap &params);
    JetRecordset crosstab(const QString &jetSql, const QVariantMap &params);
    void clearCache();
    static int authorize(void *self, int action, const char *a, const char *b, const char *, const char *);

    sqlite3 *m_db = nullptr;
    QString m_path;
    Mode m_mode = Mode::ReadWrite;
    bool m_readOnlyFile = false;
    int m_busyTimeoutMs;
    int m_rowLimit = 0;
    int m_transLevel = 0;
    std::atomic<bool> m_interrupted{false};
    quint64 m_generation = 0;
    std::unique_ptr<JetLockFile> m_lock;
    QStringList m_protected;
    QHash<QString, QString> m_translations;
    QHash<QString, PreparedPtr> m_statements;
    QHash<QString, PreparedPtr> m_jetStatements;
};
