#include "db/JetConnection.h"

#include "db/DbError.h"

#include <QDateTime>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kBusyTimeoutMs = 15000;

[[noreturn]] void fail(sqlite3 *db, const QString &context)
{
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    throw DbError(context.isEmpty() ? detail : context + QStringLiteral(": ") + detail,
                  db ? sqlite3_extended_errcode(db) : 0);
}

struct StatementDeleter
{
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        fail(db, QString());
    return Statement(stmt);
}

void bindValue(sqlite3 *db, sqlite3_stmt *stmt, int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Char:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QDate:
            rc = sqlite3_bind_text(stmt, index,
                                   value.toDate().toString(u"yyyy-MM-dd 00:00:00").toUtf8().constData(),
                                   -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(stmt, index,
                                   value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss").toUtf8().constData(),
                                   -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            rc = sqlite3_bind_text(stmt, index, value.toString().toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
        }
    }
    if (rc != SQLITE_OK)
        fail(db, QString());
}

void bindAll(sqlite3 *db, sqlite3_stmt *stmt, const QVariantMap &params)
{
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(stmt, i);
        const QString key = name ? QString::fromUtf8(name + 1) : QString();
        auto it = params.constFind(key);
        if (it == params.constEnd()) {
            // Parameter names are matched without regard to case, as ADO does.
            for (it = params.constBegin(); it != params.constEnd(); ++it) {
                if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                    break;
            }
        }
        if (it == params.constEnd())
            throw DbError(QStringLiteral("Parâmetro sem valor: %1").arg(key));
        bindValue(db, stmt, i, it.value());
    }
}

QVariant columnValue(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    }
}

} // namespace

JetConnection::JetConnection() = default;

JetConnection::~JetConnection()
{
    Close();
}

void JetConnection::Open(const QString &path, Mode mode)
{
    Close();
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Não foi possível encontrar o arquivo \"%1\".").arg(path));
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
                      | SQLITE_OPEN_FULLMUTEX;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                          .arg(path, message));
    }
    m_db = db;
    m_path = path;
    configure();
}

void JetConnection::CreateDatabase(const QString &path)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA user_version=0;", nullptr, nullptr, nullptr);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Não foi possível criar o banco de dados \"%1\": %2")
                          .arg(path, message));
}

void JetConnection::configure()
{
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // A double-quoted text the translator missed must fail, not read a column.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // WAL does not work over a shared network folder.
    run(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

void JetConnection::Close()
{
    if (!m_db)
        return;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_transLevel = 0;
    m_path.clear();
}

void JetConnection::run(const QString &sqliteSql)
{
    if (!m_db)
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
    char *error = nullptr;
    if (sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw DbError(message, sqlite3_extended_errcode(m_db));
    }
}

int JetConnection::Execute(const QString &jetSql, const QVariantMap &params)
{
    if (!m_db)
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
    Statement stmt = prepare(m_db, jetSql);
    bindAll(m_db, stmt.get(), params);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(m_db, QString());
    return sqlite3_changes(m_db);
}

JetRecordset JetConnection::Query(const QString &jetSql, const QVariantMap &params)
{
    if (!m_db)
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
    Statement stmt = prepare(m_db, jetSql);
    bindAll(m_db, stmt.get(), params);
    const int columnCount = sqlite3_column_count(stmt.get());
    QStringList columns;
    for (int i = 0; i < columnCount; ++i)
        columns << QString::fromUtf8(sqlite3_column_name(stmt.get(), i));
    QVector<QVector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        QVector<QVariant> row(columnCount);
        for (int i = 0; i < columnCount; ++i)
            row[i] = columnValue(stmt.get(), i);
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE)
        fail(m_db, QString());
    return JetRecordset(std::move(columns), std::move(rows));
}

QVariant JetConnection::Scalar(const QString &jetSql, const QVariantMap &params)
{
    const JetRecordset rs = Query(jetSql, params);
    return rs.IsEmpty() || rs.columns().isEmpty() ? QVariant() : rs.value(0, 0);
}

qint64 JetConnection::LastInsertCode() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

void JetConnection::BeginTrans()
{
    run(m_transLevel == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                          : QStringLiteral("SAVEPOINT jet_level_%1").arg(m_transLevel));
    ++m_transLevel;
}

void JetConnection::CommitTrans()
{
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("Não há transação em andamento."));
    --m_transLevel;
    run(m_transLevel == 0 ? QStringLiteral("COMMIT")
                          : QStringLiteral("RELEASE jet_level_%1").arg(m_transLevel));
}

void JetConnection::RollbackTrans()
{
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("Não há transação em andamento."));
    --m_transLevel;
    if (m_transLevel == 0) {
        run(QStringLiteral("ROLLBACK"));
    } else {
        run(QStringLiteral("ROLLBACK TO jet_level_%1; RELEASE jet_level_%1").arg(m_transLevel));
    }
}

QStringList JetConnection::TableNames() const
{
    QStringList names;
    const JetRecordset rs = const_cast<JetConnection *>(this)->Query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    for (const auto &row : rs.rows())
        names << row.at(0).toString();
    return names;
}

QStringList JetConnection::FieldNames(const QString &table) const
{
    QStringList names;
    const JetRecordset rs = const_cast<JetConnection *>(this)->Query(
        QStringLiteral("SELECT name FROM pragma_table_info(:t)"), {{QStringLiteral("t"), table}});
    for (const auto &row : rs.rows())
        names << row.at(0).toString();
    return names;
}
