/*
 * Runs Jet SQL on a SQLite file: a text is translated, prepared, bound by parameter name, stepped
 * and turned into a record set or a count of changed rows. Plain statements pass through three
 * caches (translation, SQLite text, Jet text), while DDL and crosstabs take their own way and are
 * told apart before anything is cached. RunGuard marks a statement busy during a run, so a nested
 * use of the same text prepares another one. clearCache raises the generation, by which holders of
 * a statement learn to prepare again. Failures leave as DbError with a Portuguese message.
 */
#include "core/db/JetConnection.h"

#include "core/db/DbError.h"
#include "core/db/JetDdl.h"
#include "core/db/JetFunctions.h"
#include "core/db/StatementCell.h"
#include "core/db/StoredDate.h"
#include "core/db/JetTranslator.h"
#include "core/helpers/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QSysInfo>

#include <sqlite3.h>

#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fifteen seconds of waiting for another station's lock before SQLite reports SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 15000;
// Bounds each of the three caches on its own. A cache that reaches the limit is emptied whole
// before the next insert, so no order of use has to be kept.
constexpr int kCacheLimit = 400;

// SQLite's own message put in the system's Portuguese: no English text of
// the engine ever reaches the user. The SQL errors below can only come from
// a statement of the program itself (the user's text is always bound).
QString sqlErrorMessage(const QString &detail)
{
    struct Rule
    {
        const char *pattern;
        const char *message;
    };
    // Tried from the top, and the first match wins; its first capture fills %1. "no such table:
    // main.Pessoas" gives "Pessoas", because the optional group swallows the schema name.
    static const Rule rules[] = {
        {"^no such table: (?:\\w+\\.)?(.+)$", "A tabela \"%1\" não existe no banco de dados."},
        {"^no such column: (.+)$", "O campo \"%1\" não existe."},
        {"^table (.+) already exists$", "A tabela %1 já existe no banco de dados."},
        {"^index (.+) already exists$", "O índice %1 já existe no banco de dados."},
        {"^duplicate column name: (.+)$", "O campo \"%1\" já existe na tabela."},
        {"^ambiguous column name: (.+)$", "O nome de campo \"%1\" pertence a mais de uma tabela da instrução."},
        {"^no such function: (.+)$", "A função \"%1\" não existe."},
        {"^near \"(.*)\": syntax error$", "Erro de sintaxe na instrução SQL perto de \"%1\"."},
        {"^(incomplete input)$", "A instrução SQL está incompleta."},
        {"^(parser stack overflow|Expression tree is too large.*)$", "A instrução SQL é complexa demais."},
        {"^(.+ values for .+ columns)$", "O número de valores não corresponde ao número de campos da instrução."},
    };
    for (const Rule &rule : rules) {
        const QRegularExpression re(QString::fromUtf8(rule.pattern));
        if (const auto m = re.match(detail); m.hasMatch())
            return QString::fromUtf8(rule.message).arg(m.captured(1));
    }
    return QStringLiteral("Erro na instrução SQL.");
}

// Goes from the most specific to the most general: the program's own function errors, then
// constraints recognised by their text, then the result code, and last the SQL error patterns. The
// text tests must come first, since a width, a null and a duplicate all share the code
// SQLITE_CONSTRAINT and would get its general message.
QString userMessage(const QString &detail, int code)
{
    // The limit and the field are both read from the constraint's name: qv_width_50_Nome gives 50
    // and "Nome", and the message takes them in the opposite order.
    static const QRegularExpression width(QStringLiteral("^CHECK constraint failed: qv_width_(\\d+)_(.+)$"));
    static const QRegularExpression notNull(QStringLiteral("^NOT NULL constraint failed: (.+)$"));
    if (const QString own = JetFunctions::ownErrorMessage(detail); !own.isEmpty())
        return own;
    if (const auto m = width.match(detail); m.hasMatch())
        return QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres.").arg(m.captured(2), m.captured(1));
    if (const auto m = notNull.match(detail); m.hasMatch())
        return QStringLiteral("O campo \"%1\" não pode conter um valor nulo.").arg(m.captured(1));
    if (detail.startsWith(u"UNIQUE constraint failed"))
        return QStringLiteral("As alterações solicitadas na tabela não foram bem-sucedidas porque criariam valores "
                              "duplicados no índice, chave primária ou relacionamento.");
    if ((code & 0xff) == SQLITE_AUTH || detail == u"not authorized" || detail.endsWith(u"is prohibited"))
        return QStringLiteral("Esta consulta não tem permissão para ler ou alterar o que pediu.");
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR. Without the mask the extended variants would miss their cases.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está em uso por outra estação. Tente novamente.");
    case SQLITE_READONLY:
        return QStringLiteral("O banco de dados foi aberto somente para leitura.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo de banco de dados está danificado ou não é um banco de dados do QUORVELLE.");
    case SQLITE_FULL:
        return QStringLiteral("Não há espaço em disco para gravar no banco de dados.");
    case SQLITE_IOERR:
        return QStringLiteral("Houve um erro de leitura ou gravação no arquivo de banco de dados.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Não foi possível abrir o arquivo de banco de dados ou o seu diário de gravação: "
                              "verifique se a pasta existe e se permite gravação.");
    case SQLITE_PERM:
        return QStringLiteral("Não há permissão de acesso ao arquivo de banco de dados.");
    case SQLITE_NOMEM:
        return QStringLiteral("Não há memória suficiente para concluir a operação no banco de dados.");
    case SQLITE_TOOBIG:
        return QStringLiteral("O valor ou a instrução é grande demais para o banco de dados.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("A alteração foi recusada por uma regra do banco de dados.");
    case SQLITE_RANGE:
    case SQLITE_MISMATCH:
        return QStringLiteral("Um valor da instrução SQL não é do tipo esperado.");
    case SQLITE_INTERRUPT:
        return QStringLiteral("A operação no banco de dados foi interrompida.");
    default:
        return sqlErrorMessage(detail);
    }
}

// Reads the last error of the connection, so it has to be called before any other SQLite call on
// it. Where a RunGuard is alive, the message is taken before the unwinding resets the statement.
[[noreturn]] void fail(sqlite3 *db)
{
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const int code = db ? sqlite3_extended_errcode(db) : 0;
    throw DbError(userMessage(detail, code), code);
}

// The texts bound for a run of a statement, one per parameter: SQLite reads
// them in place, and each keeps its room for the next run.
using BoundTexts = QVector<QByteArray>;

// SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the buffer must not change
// until the bindings are cleared, which RunGuard does. The index counts from 1 as in SQLite, the
// texts from 0. "José" has 4 units and gets room for 12 bytes; three are copied, "é" is encoded
// into two, and the buffer is cut to 5.
void bindText(sqlite3 *db, sqlite3_stmt *stmt, int index, QStringView text, BoundTexts &texts)
{
    QByteArray &utf8 = texts[index - 1];
    utf8.resize(text.size() * 3); // the most UTF-8 can take for one UTF-16 unit
    char *out = utf8.data();
    // Most text is plain ASCII: copied as it is, the rest encoded.
    qsizetype ascii = 0;
    for (const char16_t *in = text.utf16(); ascii < text.size() && in[ascii] < 0x80; ++ascii)
        out[ascii] = char(in[ascii]);
    // Encoding starts at the first unit that is not ASCII and goes on to the end, ASCII or not;
    // both branches leave out just past the last byte written.
    if (ascii < text.size())
        out = QStringEncoder(QStringConverter::Utf8).appendToBuffer(out + ascii, text.mid(ascii));
    else
        out += ascii;
    utf8.resize(out - utf8.constData());
    if (sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        fail(db);
}

void bindValue(sqlite3 *db, sqlite3_stmt *stmt, int index, const QVariant &value, BoundTexts &texts)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // Jet stores Yes as -1, not 1, so that comparisons with True in translated statements
            // and stored values agree.
            rc = sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
            // Reads the int in place, without a conversion; the type id checked by the case is
            // what makes the cast valid.
            rc = sqlite3_bind_int(stmt, index, *static_cast<const int *>(value.constData()));
            break;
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
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            // Dates are bound as text in the stored form, so they compare with the values of
            // DATETIME_TEXT columns as text.
            return bindText(db, stmt, index, StoredDate::text(StoredDate::wallClock(value)), texts);
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // The local byte array ends with this case, before the statement is stepped, so SQLite
            // has to take its own copy here.
            rc = sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString:
            return bindText(db, stmt, index, *static_cast<const QString *>(value.constData()), texts);
        default:
            return bindText(db, stmt, index, value.toString(), texts);
        }
    }
    if (rc != SQLITE_OK)
        fail(db);
}

// Appends the value of a column to the result as SQLite gives it.
void appendColumn(JetRecordset::Builder &rs, sqlite3_stmt *stmt, int column, bool dateColumn)
{
    const StatementCell cell(stmt, column, dateColumn);
    switch (cell.kind()) {
    case JetRecordset::Kind::Integer:
        return rs.appendInteger(cell.integer());
    case JetRecordset::Kind::Float:
        return rs.appendFloat(cell.real());
    case JetRecordset::Kind::Null:
        return rs.appendNull();
    default:
        return rs.appendText(cell.bytes(), cell.kind());
    }
}

} // namespace

// A prepared statement kept for the next run of the same text.
struct JetConnection::Prepared
{
    sqlite3_stmt *stmt = nullptr;
    QStringList params;  // names without the colon, by position
    BoundTexts texts;    // one per parameter
    QStringList columns;
    QVector<bool> dateColumns;
    bool busy = false; // running: a nested use prepares a statement of its own
    int reprepares = 0;  // SQLite prepares again after a schema change

    // Reads the columns as the statement has them now. A column that is an expression has no
    // declared type (a null pointer) and so is not taken for a date. The count of repreparations
    // is remembered last, so that firstStep can see when this description has gone stale.
    void describe()
    {
        columns.clear();
        dateColumns.clear();
        const int count = sqlite3_column_count(stmt);
        for (int i = 0; i < count; ++i) {
            columns << QString::fromUtf8(sqlite3_column_name(stmt, i));
            const char *declared = sqlite3_column_decltype(stmt, i);
            dateColumns << (declared && qstricmp(declared, "DATETIME_TEXT") == 0);
        }
        reprepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    }

    ~Prepared() { sqlite3_finalize(stmt); }
};

JetConnection::JetConnection() : m_busyTimeoutMs(kBusyTimeoutMs) {}

JetConnection::~JetConnection()
{
    Close();
}

namespace {

// What opening the file would do wrong, or an empty text when it is a
// database: SQLite takes an empty file for a new database and would write its
// tables into it, and a file of another kind is left as it is.
QString refusedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Não foi possível ler o arquivo de banco de dados \"%1\": verifique se há permissão "
                              "de acesso a ele.").arg(path);
    if (file.size() == 0)
        return QStringLiteral("O arquivo de banco de dados \"%1\" está vazio. Ele não foi alterado; restaure o "
                              "banco de dados a partir de um backup.").arg(path);
    // The text has 15 characters, and the length 16 takes in the literal's ending zero, which is
    // part of the header on disk. A file shorter than 16 bytes reads short, differs and is refused
    // too.
    static const QByteArray header("SQLite format 3", 16); // with its ending zero
    if (file.read(header.size()) != header)
        return QStringLiteral("O arquivo \"%1\" não é um banco de dados do QUORVELLE ou está danificado. Ele não "
                              "foi alterado; verifique o caminho do banco de dados na configuração ou restaure-o a "
                              "partir de um backup.").arg(path);
    return QString();
}

// Writing needs the file and its folder (where the journal of every change
// is made) to allow it. A file or folder marked read-only for everybody
// counts as such even for a user the system would let write anyway.
bool writable(const QString &path)
{
    // Both tests are needed: access answers for the current user, and root passes it even on a
    // file of mode 0444, where none of the three write bits is set and the second test says no.
    const auto allows = [](const QString &name, int access) {
        const QByteArray native = QFile::encodeName(name);
        struct stat info;
        return ::access(native.constData(), access) == 0 && ::stat(native.constData(), &info) == 0
               && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    };
    // Creating a journal beside the file takes both write and search permission on the folder.
    return allows(path, W_OK) && allows(QFileInfo(path).absolutePath(), W_OK | X_OK);
}

// Before the library's first connection: the journals of statements and of
// the savepoints of nested transactions stay in memory however large they
// grow (the upgrade steps open one per statement), while sorts and temporary
// tables keep SQLite's own way, their rows packed in blocks and a large sort
// spilled to a temporary file. Kept in memory by the temporary store, a sort
// of 100,000 people made one allocation per row. Had another part of the
// program started the library first, a large journal would spill to a
// temporary file: slower, as safe.
void configureLibrary()
{
    static std::once_flag once;
    // SQLite accepts sqlite3_config only before it is initialised, which the first open does;
    // hence the call at the head of Open and CreateDatabase. The value -1 means a statement
    // journal never spills to a file.
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1); });
}

} // namespace

// Any connection already open is closed first, so after a failed Open the object is closed, not
// still on the earlier file. The file checks come before SQLite opens anything.
void JetConnection::Open(const QString &path, Mode mode)
{
    configureLibrary();
    Close();
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Não foi possível encontrar o arquivo \"%1\".").arg(path));
    if (const QString refusal = refusedFile(path); !refusal.isEmpty())
        throw DbError(refusal);
    // A file that cannot be written is still opened when ReadWrite was asked for, only with the
    // read-only flag. m_mode keeps what was asked, and m_readOnlyFile records the difference.
    const bool readOnlyFile = mode == Mode::ReadWrite && !writable(path);
    // SQLITE_OPEN_CREATE is left out, so a file that vanishes after the check gives an error and
    // not a new empty database.
    const int flags = (mode == Mode::ReadOnly || readOnlyFile ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
                      | SQLITE_OPEN_FULLMUTEX;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        // Even a failed open normally leaves a handle that carries the error: its message is read
        // first, then the handle is closed.
        const QString message = userMessage(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
        sqlite3_close(db);
        throw DbError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                          .arg(path, message));
    }
    // The members are set before the try block because configure works through m_db, and Close,
    // called on failure, returns at once when m_db is null and would leave the handle open.
    m_db = db;
    m_path = path;
    m_mode = mode;
    m_readOnlyFile = readOnlyFile;
    try {
        configure();
        // The lock is taken only after configure has read the file, so a damaged database fails
        // before this station is entered as a user of it.
        m_lock = std::make_unique<JetLockFile>(path);
        m_lock->Acquire(QSysInfo::machineHostName(), qEnvironmentVariable("USER", QStringLiteral("Admin")));
    } catch (...) {
        Close();
        throw;
    }
}

// Works on a handle of its own and leaves the new database closed; Open has to be called to use
// it.
void JetConnection::CreateDatabase(const QString &path)
{
    configureLibrary();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite creates the file with no bytes in it and writes the first page with the first change.
    // Setting user_version is that change; Open would refuse a file left empty.
    if (rc == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA user_version=0;", nullptr, nullptr, nullptr);
    const QString message = userMessage(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Não foi possível criar o banco de dados \"%1\": %2")
                          .arg(path, message));
}

void JetConnection::configure()
{
    // Comes first, so that the statements below already wait for a busy file.
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    // A double-quoted text the translator missed must fail, not read a column.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The functions get the address of the interrupt flag, so a long call can notice Interrupt;
    // the flag must live as long as the connection, which a member does.
    JetFunctions::registerAll(m_db, &m_interrupted);
    if (m_mode == Mode::ReadOnly)
        sqlite3_set_authorizer(m_db, authorize, this);
    // The rest of the method writes, so a read-only connection leaves here after its trial read.
    if (IsReadOnly()) {
        // Reading the first page tells a damaged file now, not at the first list.
        QuerySqlite(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return;
    }
    // WAL does not work over a shared network folder.
    run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // The names are looked up first and only the absent tables created, so opening a database that
    // has them all runs no CREATE and asks for no write lock on their account.
    const QStringList missing = [&] {
        QStringList names;
        for (const QString &sql : JetCatalogue::createStatements()) {
            // The sixth word, counted from 0 as 5, is the table name in "CREATE TABLE IF NOT
            // EXISTS Name (...)". A statement worded or spaced otherwise would be looked up under
            // the wrong word.
            const QString table = sql.section(u' ', 5, 5);
            if (QuerySqlite(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = :t"), {{QStringLiteral("t"), table}}).IsEmpty())
                names << sql;
        }
        return names;
    }();
    for (const QString &sql : missing)
        run(sql);
}

// Does nothing on a closed connection, so Open, the destructor and a failed Open can all call it
// freely.
void JetConnection::Close()
{
    if (!m_db)
        return;
    clearCache();
    // A JetCommand may still hold a statement of this connection. sqlite3_close_v2 allows that:
    // the handle lingers until the last statement is finalized, where sqlite3_close would refuse
    // with SQLITE_BUSY.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // Given up only after the database handle has been closed.
    m_lock.reset();
    m_transLevel = 0;
    m_path.clear();
    m_readOnlyFile = false;
}

// The raised generation tells a JetCommand that its statement belongs to an earlier state. A
// statement in the middle of a run lives on through its shared pointer and is finalized when the
// run lets go.
void JetConnection::clearCache()
{
    ++m_generation;
    m_jetStatements.clear();
    m_statements.clear();
    m_translations.clear();
}

void JetConnection::requireOpen() const
{
    if (!m_db)
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
}

// Clears the flag left by an earlier Interrupt, which would otherwise stop the functions of the
// new run as well.
void JetConnection::startRun()
{
    requireOpen();
    m_interrupted = false;
}

// Two signals for two places: the flag for the program's own functions, sqlite3_interrupt for
// SQLite's stepping, which then ends with SQLITE_INTERRUPT.
void JetConnection::Interrupt()
{
    m_interrupted = true;
    if (m_db)
        sqlite3_interrupt(m_db);
}

// For texts without parameters or results, used by the transactions and the set-up. Unlike
// prepared, it takes several statements separated by semicolons, which RollbackTrans relies on,
// and it keeps nothing in the caches.
void JetConnection::run(const QString &sqliteSql)
{
    requireOpen();
    char *error = nullptr;
    if (sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated this text: it is copied into a QString before being freed.
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        const int code = sqlite3_extended_errcode(m_db);
        throw DbError(userMessage(message, code), code);
    }
}

// The reference points into the cache and holds only until the next insert or clear. preparedJet
// hands it straight to prepared, which leaves this cache alone.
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

// A statement that is running cannot be bound again, so a busy entry counts as a miss. The new
// statement then takes its place in the cache, and the old one stays with its runner. An entry is
// stored only after every check has passed.
JetConnection::PreparedPtr JetConnection::prepared(const QString &sqliteSql)
{
    requireOpen();
    auto it = m_statements.constFind(sqliteSql);
    if (it != m_statements.constEnd() && !it.value()->busy)
        return it.value();
    auto entry = std::make_shared<Prepared>();
    const QByteArray utf8 = sqliteSql.toUtf8();
    const char *tail = nullptr;
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &entry->stmt, &tail)
        != SQLITE_OK)
        fail(m_db);
    // A text of blanks or comments alone prepares without error but yields no statement.
    if (!entry->stmt)
        throw DbError(QStringLiteral("Instrução SQL vazia."));
    // SQLite compiles the first statement and points to the rest. "SELECT 1; " leaves only a blank
    // and passes; "SELECT 1; SELECT 2" is refused, since its second half would silently never run.
    if (tail && QByteArray(tail).trimmed().size() > 0)
        throw DbError(QStringLiteral("Só uma instrução SQL pode ser executada de cada vez."));
    const int count = sqlite3_bind_parameter_count(entry->stmt);
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(entry->stmt, i);
        // A bare ? has no name, and @x or $x start with another sign; all are refused, because
        // values are found by name. A name used twice in the text is one parameter with one
        // position.
        if (!name || name[0] != ':')
            throw DbError(QStringLiteral("Os parâmetros da instrução SQL devem ter nome (:nome)."));
        entry->params << QString::fromUtf8(name + 1);
    }
    // Sized once here, before any run: bindText writes to the element at index - 1 without growing
    // the list.
    entry->texts.resize(count);
    entry->describe();
    if (m_statements.size() >= kCacheLimit)
        m_statements.clear();
    m_statements.insert(sqliteSql, entry);
    return entry;
}

namespace {

// The position of a parameter, found by name without regard to case as ADO does.
int parameterIndex(const QStringList &names, const QString &name)
{
    // An exact match is preferred, so names that differ only in case still find their own; -1
    // means the statement has no such parameter.
    const int exact = int(names.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Binds every parameter, found by name without regard to case as ADO does.
void bindAll(sqlite3 *db, sqlite3_stmt *stmt, const QStringList &names, const QVariantMap &params, BoundTexts &texts)
{
    // Driven by the statement's names, so every parameter must have a value, while surplus entries
    // in the map are ignored. That lets crosstab pass one map to two different statements.
    for (int i = 0; i < names.size(); ++i) {
        const QString &key = names.at(i);
        auto it = params.constFind(key);
        if (it == params.constEnd()) {
            // The keyed lookup is tried first; only when it misses is the map scanned without
            // regard to case, and the first match in key order is taken.
            for (it = params.constBegin(); it != params.constEnd(); ++it) {
                if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                    break;
            }
        }
        if (it == params.constEnd())
            throw DbError(QStringLiteral("Parâmetro sem valor: %1").arg(key));
        bindValue(db, stmt, i + 1, it.value(), texts);
    }
}

} // namespace

// Leaves the statement ready for its next run, whatever happens.
struct JetConnection::RunGuard
{
    Prepared &p;
    explicit RunGuard(Prepared &prepared) : p(prepared) { p.busy = true; }
    ~RunGuard()
    {
        sqlite3_reset(p.stmt);
        sqlite3_clear_bindings(p.stmt);
        p.busy = false;
    }
};

// Gives null for an unknown text and also for a busy statement; the caller then goes on to
// preparedJet, which makes a second one.
JetConnection::PreparedPtr JetConnection::cachedJet(const QString &jetSql) const
{
    const auto it = m_jetStatements.constFind(jetSql);
    return it != m_jetStatements.constEnd() && !it.value()->busy ? it.value() : PreparedPtr();
}

JetConnection::PreparedPtr JetConnection::preparedJet(const QString &jetSql)
{
    PreparedPtr p = prepared(translated(jetSql));
    if (m_jetStatements.size() >= kCacheLimit)
        m_jetStatements.clear();
    m_jetStatements.insert(jetSql, p);
    return p;
}

int JetConnection::executeOn(const PreparedPtr &p, const QVariantMap &params)
{
    // Set up before the binding, so that a missing or refused value also leaves no half-bound
    // statement behind.
    RunGuard guard(*p);
    bindAll(m_db, p->stmt, p->params, params, p->texts);
    return stepToEnd(*p);
}

int JetConnection::stepToEnd(Prepared &p)
{
    int rc;
    // Rows are stepped over and dropped: a statement that returns rows does its work only when run
    // to SQLITE_DONE.
    while ((rc = sqlite3_step(p.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(m_db);
    return sqlite3_changes(m_db);
}

JetConnection::PreparedPtr JetConnection::commandStatement(const QString &jetSql)
{
    requireOpen();
    if (const PreparedPtr p = cachedJet(jetSql))
        return p;
    // The kind is worked out only for a text not yet translated. Translations are stored here only
    // on the way of plain statements, so a known one needs no second look. DDL and crosstabs are
    // refused because they are more than one prepared statement.
    if (!m_translations.contains(jetSql) && JetTranslator::kind(jetSql) != JetTranslator::Kind::Plain)
        throw DbError(QStringLiteral("Esta instrução SQL não pode ser preparada para repetir."));
    return preparedJet(jetSql);
}

// Turns names into positions once, so that the runs bind without looking up. For the names
// {"nome", "valor"} and a statement that uses :valor and then :nome the result is {1, 0}. A name
// the statement does not use stays as -1 to keep the places of the values after it.
QVector<int> JetConnection::parameterIndexes(const PreparedPtr &p, const QStringList &names)
{
    QVector<int> indexes;
    for (const QString &name : names)
        indexes << parameterIndex(p->params, name);
    // The check in the other direction: each parameter must be among the names, or it would run as
    // NULL without notice.
    for (int i = 0; i < p->params.size(); ++i) {
        if (!indexes.contains(i))
            throw DbError(QStringLiteral("Parâmetro sem valor: %1").arg(p->params.at(i)));
    }
    return indexes;
}

int JetConnection::executeBound(const PreparedPtr &p, const QVector<int> &indexes, const QVariant *values,
                                qsizetype count)
{
    // The values come as a bare pointer, so this check is what keeps the loop below from reading
    // past their end.
    if (count != indexes.size())
        throw DbError(QStringLiteral("A instrução SQL esperava %1 valores e recebeu %2.")
                          .arg(indexes.size())
                          .arg(count));
    RunGuard guard(*p);
    const QVariant *value = values;
    for (const int index : indexes) {
        if (index >= 0)
            bindValue(m_db, p->stmt, index + 1, *value, p->texts);
        // Moves on even for a name that was skipped, since values and indexes run in step.
        ++value;
    }
    return stepToEnd(*p);
}

int JetConnection::firstStep(Prepared &p, const QVariantMap &params)
{
    bindAll(m_db, p.stmt, p.params, params, p.texts);
    const int rc = sqlite3_step(p.stmt);
    // "SELECT *" after the table changed: the columns are the new ones.
    if (sqlite3_stmt_status(p.stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != p.reprepares)
        p.describe();
    return rc;
}

JetRecordset JetConnection::queryOn(const PreparedPtr &p, const QVariantMap &params)
{
    RunGuard guard(*p);
    int rc = firstStep(*p, params);
    const int columnCount = int(p->columns.size());
    JetRecordset::Builder rs(p->columns);
    // A limit of 0 means none. With a limit of 2 and five rows, two are appended, a third is
    // stepped to but left out, and the loop ends with rc still SQLITE_ROW; that is why SQLITE_ROW
    // counts as success below.
    for (; rc == SQLITE_ROW && (m_rowLimit == 0 || rs.RecordCount() < m_rowLimit); rc = sqlite3_step(p->stmt)) {
        for (int i = 0; i < columnCount; ++i)
            appendColumn(rs, p->stmt, i, p->dateColumns.at(i));
        rs.endRow();
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(m_db);
    return rs.finish();
}

// Hands over rows as they are stepped, without building a record set; DDL and crosstabs are
// refused by commandStatement. The statement stays busy while each runs, so the callback may use
// the same SQL and gets a statement of its own. If it throws, the guard still resets the
// statement.
int JetConnection::QueryEach(const QString &jetSql, const QVariantMap &params,
                            const std::function<void(const JetRow &)> &each)
{
    const PreparedPtr p = commandStatement(jetSql);
    RunGuard guard(*p);
    int rc = firstStep(*p, params);
    // Built after the first step, when the columns are known to be current, and used for every
    // row: it works on the statement itself, so the callback should not keep it.
    const JetRow row(p->stmt, p->columns, p->dateColumns);
    int rows = 0;
    for (; rc == SQLITE_ROW && (m_rowLimit == 0 || rows < m_rowLimit); rc = sqlite3_step(p->stmt), ++rows)
        each(row);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(m_db);
    return rows;
}

// Tries the ready statement first, then the known translation, and only for a new text asks the
// translator for its kind. DDL and crosstabs return 0, as they have no count of changed rows to
// give.
int JetConnection::Execute(const QString &jetSql, const QVariantMap &params)
{
    startRun();
    if (const PreparedPtr p = cachedJet(jetSql))
        return executeOn(p, params);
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
    return executeOn(preparedJet(jetSql), params);
}

// The same way as Execute, but with the rows kept: DDL gives an empty record set and a crosstab
// its result.
JetRecordset JetConnection::Query(const QString &jetSql, const QVariantMap &params)
{
    startRun();
    if (const PreparedPtr p = cachedJet(jetSql))
        return queryOn(p, params);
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
    return queryOn(preparedJet(jetSql), params);
}

// Runs in two passes: the first query finds the values that become column headings, and the second
// is built from them. An empty first text means there is nothing to look up. The final text
// depends on the data, so it goes through prepared and never into the cache of Jet texts.
JetRecordset JetConnection::crosstab(const QString &jetSql, const QVariantMap &params)
{
    QVariantList values;
    const QString valuesSql = JetTranslator::crosstabValuesSql(jetSql);
    if (!valuesSql.isEmpty()) {
        const JetRecordset rs = queryOn(prepared(valuesSql), params);
        for (const auto &row : rs.rows())
            values << row.at(0);
    }
    // A copy, since the translator is handed the map that the second query is then bound with,
    // while the caller's map stays as it was.
    QVariantMap all = params;
    const QString sql = JetTranslator::crosstabSql(jetSql, values, all);
    return queryOn(prepared(sql), all);
}

// Gives an invalid QVariant when there is no row, so a caller can tell that from a stored value.
// The whole result is read before its first cell is taken.
QVariant JetConnection::Scalar(const QString &jetSql, const QVariantMap &params)
{
    const JetRecordset rs = Query(jetSql, params);
    return rs.IsEmpty() || rs.columns().isEmpty() ? QVariant() : rs.value(0, 0);
}

// Takes SQLite's own SQL, past the translator and its caches; the statement is still cached under
// its text.
int JetConnection::ExecuteSqlite(const QString &sqliteSql, const QVariantMap &params)
{
    startRun();
    return executeOn(prepared(sqliteSql), params);
}

JetRecordset JetConnection::QuerySqlite(const QString &sqliteSql, const QVariantMap &params)
{
    startRun();
    return queryOn(prepared(sqliteSql), params);
}

qint64 JetConnection::LastInsertCode() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

// Kept in the member as well, so it also holds for a connection opened later.
void JetConnection::SetBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

void JetConnection::BeginTrans()
{
    // IMMEDIATE takes the write lock at once, so waiting for another station happens here and not
    // halfway through the work. Three calls in a row run BEGIN, SAVEPOINT jet_level_1 and
    // SAVEPOINT jet_level_2, and leave the level at 3.
    run(m_transLevel == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                          : QStringLiteral("SAVEPOINT jet_level_%1").arg(m_transLevel));
    ++m_transLevel;
}

// A level is counted off only once its statement has run: a COMMIT that
// another station kept busy leaves the transaction open, and the caller's
// RollbackTrans must still find it to undo it.
void JetConnection::CommitTrans()
{
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("Não há transação em andamento."));
    // SQLite undoes the whole transaction by itself after some failures
    // (disk full, an interrupted write): committing now would report as
    // saved what is gone.
    if (sqlite3_get_autocommit(m_db))
        throw DbError(QStringLiteral("A gravação foi interrompida e nada foi gravado. Tente novamente."));
    const int level = m_transLevel - 1;
    // From level 3 this releases jet_level_2, the savepoint opened last; only from level 1 is
    // anything committed to the file.
    run(level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE jet_level_%1").arg(level));
    m_transLevel = level;
}

void JetConnection::RollbackTrans()
{
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("Não há transação em andamento."));
    --m_transLevel;
    if (sqlite3_get_autocommit(m_db)) {
        // SQLite has rolled the whole transaction back itself (a full disk,
        // an interrupted statement): every level is gone.
        m_transLevel = 0;
    } else if (m_transLevel == 0) {
        run(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be released as
        // well. From level 3 the count is now 2, which names jet_level_2; arg fills both places of
        // %1.
        run(QStringLiteral("ROLLBACK TO jet_level_%1; RELEASE jet_level_%1").arg(m_transLevel));
    }
}

// SQLite calls this while it prepares a statement, not for each row. For SQLITE_READ, a is the
// table and b the column, joined as "Pessoas.Nome" to match the protected list. A denial makes the
// preparation fail, which userMessage turns into the message about permission. Protected columns
// are tested before the mode, so they hold on a writable connection too.
int JetConnection::authorize(void *self, int action, const char *a, const char *b, const char *, const char *)
{
    const auto *connection = static_cast<const JetConnection *>(self);
    if (action == SQLITE_READ && a && b) {
        const QString column = QString::fromUtf8(a) + QLatin1Char('.') + QString::fromUtf8(b);
        if (connection->m_protected.contains(column, Qt::CaseInsensitive))
            return SQLITE_DENY;
    }
    if (connection->m_mode != Mode::ReadOnly)
        return SQLITE_OK;
    // A read-only connection (opened read-only, so SQLite refuses every
    // write) attaches no other file and changes none of its settings.
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_PRAGMA: {
        // The lists of fields and indexes, never a setting.
        static const QStringList lists = {QStringLiteral("table_info"), QStringLiteral("table_xinfo"),
                                          QStringLiteral("index_list"), QStringLiteral("index_info"),
                                          QStringLiteral("index_xinfo")};
        return a && lists.contains(QString::fromUtf8(a), Qt::CaseInsensitive) ? SQLITE_OK : SQLITE_DENY;
    }
    default:
        return SQLITE_OK;
    }
}

// Replaces the earlier list as a whole. Entries are written "Table.Field" and compared without
// regard to case.
void JetConnection::SetProtectedColumns(const QStringList &tableDotColumns)
{
    requireOpen();
    m_protected = tableDotColumns;
    clearCache(); // statements prepared before must be authorised again
    sqlite3_set_authorizer(m_db, authorize, this);
}

// The copy is made in a temporary file and put under its final name only by Commit, so a failure
// on the way does not leave half a database at the path.
void JetConnection::BackupTo(const QString &path)
{
    requireOpen();
    AtomicFileWriter copy(path);
    const QString temporary = copy.TemporaryPath();
    sqlite3 *target = nullptr;
    // An empty temporary path means the writer could not make its file; target then stays null,
    // and the message comes from the writer.
    int rc = temporary.isEmpty() ? SQLITE_CANTOPEN
                                 : sqlite3_open_v2(QFile::encodeName(temporary).constData(), &target,
                                                   SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", m_db, "main");
        if (backup) {
            // All pages in one step, under one read lock: the copy is of one
            // moment, and other stations' writes wait for it (their busy
            // timeout) instead of making it start over again and again, which
            // never ends while someone keeps writing.
            do {
                // -1 asks for all remaining pages. Success is SQLITE_DONE, which ends the loop, as
                // does any real error.
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    QThread::msleep(20);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
        }
        // The backup leaves its errors on the target connection, including a failed
        // sqlite3_backup_init, so this one read covers both ways.
        rc = sqlite3_errcode(target);
    }
    const QString message = target ? userMessage(QString::fromUtf8(sqlite3_errmsg(target)),
                                                 sqlite3_extended_errcode(target))
                                   : copy.ErrorString();
    // Closed before Commit, so that SQLite has let go of the temporary file when it is put in
    // place; the message was taken above because it belongs to the handle.
    sqlite3_close(target);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Não foi possível copiar o banco de dados para \"%1\": %2").arg(path, message));
    if (!copy.Commit())
        throw DbError(QStringLiteral("Não foi possível gravar a cópia do banco de dados em \"%1\": %2")
                          .arg(path, copy.ErrorString()));
}

QStringList JetConnection::TableNames() const
{
    QStringList names;
    // A query fills the caches and so is not const, although to the caller nothing changes; the
    // methods below cast for the same reason.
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
