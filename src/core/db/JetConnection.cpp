#include "db/JetConnection.h"

#include "db/DbError.h"
#include "db/JetDdl.h"
#include "db/JetFunctions.h"
#include "db/JetTranslator.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 15000;
constexpr int kCacheLimit = 400;

// SQLite's words for a refused change, in the words the user knows from Jet.
QString userMessage(const QString &detail, int code)
{
    static const QRegularExpression width(QStringLiteral("^CHECK constraint failed: qv_width_(\\d+)_(.+)$"));
    static const QRegularExpression notNull(QStringLiteral("^NOT NULL constraint failed: (.+)$"));
    if (const auto m = width.match(detail); m.hasMatch())
        return QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres.").arg(m.captured(2), m.captured(1));
    if (const auto m = notNull.match(detail); m.hasMatch())
        return QStringLiteral("O campo \"%1\" não pode conter um valor nulo.").arg(m.captured(1));
    if (detail.startsWith(u"UNIQUE constraint failed"))
        return QStringLiteral("As alterações solicitadas na tabela não foram bem-sucedidas porque criariam valores "
                              "duplicados no índice, chave primária ou relacionamento.");
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        return QStringLiteral("O banco de dados está em uso por outra estação. Tente novamente.");
    if ((code & 0xff) == SQLITE_READONLY)
        return QStringLiteral("O banco de dados foi aberto somente para leitura.");
    return detail;
}

[[noreturn]] void fail(sqlite3 *db)
{
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const int code = db ? sqlite3_extended_errcode(db) : 0;
    throw DbError(userMessage(detail, code), code);
}

void bindText(sqlite3 *db, sqlite3_stmt *stmt, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db);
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
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::Long:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QDate:
            return bindText(db, stmt, index, JetFunctions::storedDate(QDateTime(value.toDate(), QTime(0, 0))));
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            const QTime t = dt.time();
            return bindText(db, stmt, index,
                            JetFunctions::storedDate(QDateTime(dt.date(), QTime(t.hour(), t.minute(), t.second()))));
        }
        case QMetaType::QTime:
            return bindText(db, stmt, index,
                            JetFunctions::storedDate(QDateTime(QDate(1899, 12, 30), value.toTime())));
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            return bindText(db, stmt, index, value.toString());
        }
    }
    if (rc != SQLITE_OK)
        fail(db);
}

QVariant columnValue(sqlite3_stmt *stmt, int column, bool dateColumn)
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
    default: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                               sqlite3_column_bytes(stmt, column));
        if (dateColumn) {
            const QDateTime dt = JetFunctions::parseStoredDate(text);
            if (dt.isValid())
                return dt;
        }
        return text;
    }
    }
}

} // namespace

// A prepared statement kept for the next run of the same text.
struct JetConnection::Prepared
{
    sqlite3_stmt *stmt = nullptr;
    QStringList params;  // names without the colon, by position
    QStringList columns;
    QVector<bool> dateColumns;

    ~Prepared() { sqlite3_finalize(stmt); }
};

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
    m_mode = mode;
    try {
        configure();
        m_lock = std::make_unique<JetLockFile>(path);
        m_lock->Acquire(QSysInfo::machineHostName(), qEnvironmentVariable("USER", QStringLiteral("Admin")));
    } catch (...) {
        Close();
        throw;
    }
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
    JetFunctions::registerAll(m_db);
    if (m_mode == Mode::ReadOnly)
        return;
    // WAL does not work over a shared network folder.
    run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    const QStringList missing = [&] {
        QStringList names;
        for (const QString &sql : JetCatalogue::createStatements()) {
            const QString table = sql.section(u' ', 5, 5);
            if (QuerySqlite(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = :t"), {{QStringLiteral("t"), table}}).IsEmpty())
                names << sql;
        }
        return names;
    }();
    for (const QString &sql : missing)
        run(sql);
}

void JetConnection::Close()
{
    if (!m_db)
        return;
    clearCache();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_lock.reset();
    m_transLevel = 0;
    m_savepoints = 0;
    m_path.clear();
}

void JetConnection::clearCache()
{
    m_statements.clear();
    m_translations.clear();
}

void JetConnection::requireOpen() const
{
    if (!m_db)
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
}

void JetConnection::run(const QString &sqliteSql)
{
    requireOpen();
    char *error = nullptr;
    if (sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        const int code = sqlite3_extended_errcode(m_db);
        throw DbError(userMessage(message, code), code);
    }
}

const QString &JetConnection::translated(const QString &jetSql)
{
    auto it = m_translations.constFind(jetSql);
    if (it != m_translations.constEnd())
        return it.value();
    const QString sql = JetTranslator::translate(jetSql);
    if (m_translations.size() >= kCacheLimit)
        m_translations.clear();
    return m_translations.insert(jetSql, sql).value();
}

JetConnection::PreparedPtr JetConnection::prepared(const QString &sqliteSql)
{
    requireOpen();
    auto it = m_statements.constFind(sqliteSql);
    if (it != m_statements.constEnd() && it.value().use_count() == 1)
        return it.value();
    auto entry = std::make_shared<Prepared>();
    const QByteArray utf8 = sqliteSql.toUtf8();
    const char *tail = nullptr;
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &entry->stmt, &tail)
        != SQLITE_OK)
        fail(m_db);
    if (!entry->stmt)
        throw DbError(QStringLiteral("Instrução SQL vazia."));
    if (tail && QByteArray(tail).trimmed().size() > 0)
        throw DbError(QStringLiteral("Só uma instrução SQL pode ser executada de cada vez."));
    const int count = sqlite3_bind_parameter_count(entry->stmt);
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(entry->stmt, i);
        if (!name || name[0] != ':')
            throw DbError(QStringLiteral("Os parâmetros da instrução SQL devem ter nome (:nome)."));
        entry->params << QString::fromUtf8(name + 1);
    }
    const int columns = sqlite3_column_count(entry->stmt);
    for (int i = 0; i < columns; ++i) {
        entry->columns << QString::fromUtf8(sqlite3_column_name(entry->stmt, i));
        const char *declared = sqlite3_column_decltype(entry->stmt, i);
        entry->dateColumns << (declared && qstricmp(declared, "DATETIME_TEXT") == 0);
    }
    if (m_statements.size() >= kCacheLimit)
        m_statements.clear();
    m_statements.insert(sqliteSql, entry);
    return entry;
}

namespace {

// Binds every parameter, found by name without regard to case as ADO does.
void bindAll(sqlite3 *db, sqlite3_stmt *stmt, const QStringList &names, const QVariantMap &params)
{
    for (int i = 0; i < names.size(); ++i) {
        const QString &key = names.at(i);
        auto it = params.constFind(key);
        if (it == params.constEnd()) {
            for (it = params.constBegin(); it != params.constEnd(); ++it) {
                if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                    break;
            }
        }
        if (it == params.constEnd())
            throw DbError(QStringLiteral("Parâmetro sem valor: %1").arg(key));
        bindValue(db, stmt, i + 1, it.value());
    }
}

// Leaves the statement ready for its next run, whatever happens.
struct ResetGuard
{
    sqlite3_stmt *stmt;
    ~ResetGuard()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

int JetConnection::executePrepared(const QString &sqliteSql, const QVariantMap &params)
{
    const PreparedPtr p = prepared(sqliteSql);
    ResetGuard guard{p->stmt};
    bindAll(m_db, p->stmt, p->params, params);
    int rc;
    while ((rc = sqlite3_step(p->stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(m_db);
    return sqlite3_changes(m_db);
}

JetRecordset JetConnection::queryPrepared(const QString &sqliteSql, const QVariantMap &params)
{
    const PreparedPtr p = prepared(sqliteSql);
    ResetGuard guard{p->stmt};
    bindAll(m_db, p->stmt, p->params, params);
    const int columnCount = int(p->columns.size());
    QVector<QVector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(p->stmt)) == SQLITE_ROW) {
        QVector<QVariant> row(columnCount);
        for (int i = 0; i < columnCount; ++i)
            row[i] = columnValue(p->stmt, i, p->dateColumns.at(i));
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE)
        fail(m_db);
    return JetRecordset(p->columns, std::move(rows));
}

int JetConnection::Execute(const QString &jetSql, const QVariantMap &params)
{
    requireOpen();
    if (!m_translations.contains(jetSql)) {
        switch (JetTranslator::kind(jetSql)) {
        case JetTranslator::Kind::Ddl:
            JetDdl(*this).execute(jetSql);
            return 0;
        case JetTranslator::Kind::Crosstab:
            crosstab(jetSql, params);
            return 0;
        case JetTranslator::Kind::Plain:
            break;
        }
    }
    return executePrepared(translated(jetSql), params);
}

JetRecordset JetConnection::Query(const QString &jetSql, const QVariantMap &params)
{
    requireOpen();
    if (!m_translations.contains(jetSql)) {
        switch (JetTranslator::kind(jetSql)) {
        case JetTranslator::Kind::Ddl:
            JetDdl(*this).execute(jetSql);
            return JetRecordset();
        case JetTranslator::Kind::Crosstab:
            return crosstab(jetSql, params);
        case JetTranslator::Kind::Plain:
            break;
        }
    }
    return queryPrepared(translated(jetSql), params);
}

JetRecordset JetConnection::crosstab(const QString &jetSql, const QVariantMap &params)
{
    QVariantList values;
    const QString valuesSql = JetTranslator::crosstabValuesSql(jetSql);
    if (!valuesSql.isEmpty()) {
        const JetRecordset rs = queryPrepared(valuesSql, params);
        for (const auto &row : rs.rows())
            values << row.at(0);
    }
    QVariantMap all = params;
    const QString sql = JetTranslator::crosstabSql(jetSql, values, all);
    return queryPrepared(sql, all);
}

QVariant JetConnection::Scalar(const QString &jetSql, const QVariantMap &params)
{
    const JetRecordset rs = Query(jetSql, params);
    return rs.IsEmpty() || rs.columns().isEmpty() ? QVariant() : rs.value(0, 0);
}

int JetConnection::ExecuteSqlite(const QString &sqliteSql, const QVariantMap &params)
{
    return executePrepared(sqliteSql, params);
}

JetRecordset JetConnection::QuerySqlite(const QString &sqliteSql, const QVariantMap &params)
{
    return queryPrepared(sqliteSql, params);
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

void JetConnection::InSavepoint(const std::function<void()> &work)
{
    const QString name = QStringLiteral("qv_work_%1").arg(m_savepoints);
    run(QStringLiteral("SAVEPOINT ") + name);
    ++m_savepoints;
    try {
        work();
    } catch (...) {
        --m_savepoints;
        run(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name));
        throw;
    }
    --m_savepoints;
    run(QStringLiteral("RELEASE ") + name);
}

QStringList JetConnection::TableNames() const
{
    QStringList names;
    const JetRecordset rs = const_cast<JetConnection *>(this)->QuerySqlite(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const auto &row : rs.rows()) {
        const QString name = row.at(0).toString();
        if (!JetCatalogue::isInternalTable(name))
            names << name;
    }
    return names;
}

QStringList JetConnection::FieldNames(const QString &table) const
{
    QStringList names;
    const JetRecordset rs = const_cast<JetConnection *>(this)->QuerySqlite(
        QStringLiteral("SELECT name FROM pragma_table_info(:t)"), {{QStringLiteral("t"), table}});
    for (const auto &row : rs.rows())
        names << row.at(0).toString();
    return names;
}

QVector<JetField> JetConnection::Fields(const QString &table) const
{
    return JetCatalogue(*const_cast<JetConnection *>(this)).fields(table);
}

QVector<JetIndex> JetConnection::IndexList(const QString &table) const
{
    return JetCatalogue(*const_cast<JetConnection *>(this)).indexes(table);
}
