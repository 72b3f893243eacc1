/*
 * Builds a disposable installation for tests of TdmSeguranca: a folder with local and shared
 * settings, a database with the security tables, and fakes for the services the module needs. The
 * constructor leaves a state in which the upgrade steps are marked as done, and tests then add
 * users, teams and permissions. Those helpers go to the database file through short SQLite
 * connections of their own, apart from the module under test. module() connects a new TdmSeguranca
 * with the fakes, and loggedModule() also takes it through the login.
 */
#include "SecurityFixture.h"

#include "ReferenceTables.h"
#include "core/db/JetFunctions.h"

#include "core/schema/UpgradeStep.h"
#include "core/security/AbortFlag.h"
#include "core/security/PasswordDigest.h"
#include "core/security/dtmSeguranca.h"
#include "core/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace {

// The security tables and those the first run writes, as the schema makes them.
const QStringList kTables = {
    QStringLiteral("Participantes"), QStringLiteral("Usuarios"), QStringLiteral("Grupos"),
    QStringLiteral("GruposXUsuarios"), QStringLiteral("Permissoes"), QStringLiteral("GruposXPermissoes"),
    QStringLiteral("Equipes"), QStringLiteral("CentroDeCusto"), QStringLiteral("PlanoDeContas"),
    QStringLiteral("ValoresChave"),
};

// Owns one raw SQLite connection for the length of a helper call. Failures end the test program
// through qFatal, since a broken fixture would make later results meaningless.
struct Db
{
    // The default flags leave out SQLITE_OPEN_CREATE, so a wrong path is an error and not a new
    // empty database.
    explicit Db(const QString &path, int flags = SQLITE_OPEN_READWRITE)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
        // The text columns compare with the layer's collation.
        JetFunctions::registerAll(handle);
    }
    // A statement has to be finalized before this runs: sqlite3_close refuses with SQLITE_BUSY
    // while one is open, and the connection would stay.
    ~Db() { sqlite3_close(handle); }

    // Returns a statement with its values bound, which the caller has to finalize. Only the first
    // statement in the text is compiled.
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &values) const
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(handle));
        // SQLite numbers parameters from 1 and the list counts from 0, hence i + 1. Types other
        // than the two integer ones are bound as text.
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull())
                sqlite3_bind_null(stmt, i + 1);
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
            else
                sqlite3_bind_text(stmt, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        return stmt;
    }

    sqlite3 *handle = nullptr;
};

} // namespace

// Stands in for the steps before the login: it notes the call, reports progress once, and either
// fails with a message or sets the BD1 flag.
bool FakeUpgradeRunner::RunBeforeLogin(UpgradeContext &context)
{
    ran << QStringLiteral("before");
    if (context.progress)
        context.progress(QStringLiteral("BD1"), 1, 1);
    // Read while the run is going on, because a test could not see afterwards whether the mark was
    // set at this moment.
    sawUpgradingMark = context.shared.ReadBool(QStringLiteral("Atualizacoes"),
                                               QStringLiteral("BDSendoAtualizado"), false);
    if (failBefore) {
        context.messages.ShowMessage(QStringLiteral("Erro na conversão do banco de dados(BD1). "
                                                    "As alterações não puderam ser realizadas: x"));
        // Returns before the flag is written, so a failed run leaves BD1 pending.
        return false;
    }
    context.shared.WriteBool(QStringLiteral("Correcoes"), QStringLiteral("BD1"), true);
    return true;
}

bool FakeUpgradeRunner::RunAfterLogin(UpgradeContext &context)
{
    ran << QStringLiteral("after");
    context.shared.WriteBool(QStringLiteral("Correcoes"), QStringLiteral("Versao203"), true);
    return true;
}

bool FakeLockProbe::CopyHolders(const QString &, const QString &copyPath)
{
    // Fails before the file is created, so no copy is left at the path.
    if (!copyWorks)
        return false;
    QFile file(copyPath);
    return file.open(QIODevice::WriteOnly) && file.write("ESTACAO2 admin\r\n") > 0;
}

SecurityFixture::SecurityFixture(const QString &folderName)
{
    // The abort flag is static and outlives a fixture. It is cleared here and again in the
    // destructor, so that one test's abort does not reach the next.
    AbortFlag::Clear();
    m_folder = m_dir.filePath(folderName) + QLatin1Char('/');
    // The folder has to exist before the settings files are written into it.
    QDir().mkpath(m_folder);
    writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), dbPath());
    writeShared(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Igreja"));
    // The same salt goes into the settings and into digest(), so the passwords stored by addUser
    // match what is computed for this installation.
    writeShared(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao"), kSalInstalacao);
    setStepsDone(true);
    createDatabase(dbPath());
}

SecurityFixture::~SecurityFixture()
{
    AbortFlag::Clear();
}

void SecurityFixture::writeLocal(const QString &section, const QString &key, const QString &value)
{
    IniFile(localIni()).WriteString(section, key, value);
}

void SecurityFixture::writeShared(const QString &section, const QString &key, const QString &value)
{
    IniFile(sharedIni()).WriteString(section, key, value);
}

// Sets or clears the flags of all steps the fake runner names. Passing false makes the
// installation look as if its upgrades were still to come.
void SecurityFixture::setStepsDone(bool done)
{
    for (const QString &key : upgrades.FlagKeys())
        IniFile(sharedIni()).WriteBool(QStringLiteral("Correcoes"), key, done);
}

void SecurityFixture::createDatabase(const QString &path)
{
    JetConnection::CreateDatabase(path);
    JetConnection db;
    db.Open(path);
    ReferenceTables::Create(db, kTables);
}

// For statements that return no rows: one that yields a row stops at SQLITE_ROW, not SQLITE_DONE,
// and is treated as an error.
void SecurityFixture::exec(const QString &sql, const QVariantList &values) const
{
    Db db(dbPath());
    sqlite3_stmt *stmt = db.prepare(sql, values);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(db.handle));
}

// Returns the first column of the first row. No row and a null value both give an invalid
// QVariant, so toInt() on it is 0. Integers keep their type and other values come back as text.
QVariant SecurityFixture::scalar(const QString &sql, const QVariantList &values) const
{
    Db db(dbPath());
    sqlite3_stmt *stmt = db.prepare(sql, values);
    QVariant result;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
        result = sqlite3_column_type(stmt, 0) == SQLITE_INTEGER
                     ? QVariant(qlonglong(sqlite3_column_int64(stmt, 0)))
                     : QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))));
    }
    // Finalizing comes after the conversion, because the text pointer belongs to the statement and
    // is no longer valid afterwards.
    sqlite3_finalize(stmt);
    return result;
}

// An empty start version is stored as null, not as an empty text.
void SecurityFixture::addPermission(int code, const QString &name, const QString &aPartirDe)
{
    exec(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, APartirDe, Habilitada) VALUES (?, ?, ?, 'S')"),
         {code, name, aPartirDe.isEmpty() ? QVariant() : QVariant(aPartirDe)});
}

int SecurityFixture::addUser(const QString &userName, const QString &password, bool blocked)
{
    // The people table takes its codes from the program.
    const int code = scalar(QStringLiteral("SELECT Coalesce(Max(Codigo), 0) + 1 FROM Participantes")).toInt();
    // The person comes first, as the user row refers to it by code. That code is also what the
    // caller gets back.
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (?, ?, 'F')"),
         {code, QStringLiteral("Pessoa ") + userName});
    exec(QStringLiteral("INSERT INTO Usuarios (CodParticipante, UserName, Senha, Bloqueado, DataCriacao) "
                        "VALUES (?, ?, ?, ?, '2026-01-01 08:00:00')"),
         {code, userName, digest().Digest(userName, password), QString::fromLatin1(blocked ? "S" : "N")});
    return code;
}

const QString SecurityFixture::kSalInstalacao = QStringLiteral("sal-da-igreja-de-teste");

PasswordDigest SecurityFixture::digest()
{
    return PasswordDigest(PasswordDigest::kDefaultSalt, kSalInstalacao);
}

// Replaces the password with a digest made without passing the installation's salt. The user has
// to exist: an UPDATE that matches no row passes without an error.
void SecurityFixture::setFormerDigest(const QString &userName, const QString &password)
{
    exec(QStringLiteral("UPDATE Usuarios SET Senha = ? WHERE UserName = ?"),
         {PasswordDigest().Digest(userName, password), userName});
}

void SecurityFixture::addTeam(int code, const QString &name, int parent)
{
    exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, TipoEquipe, CodEquipePai) VALUES (?, ?, 'O', ?)"),
         {code, name, parent});
}

// Gives one user one permission through a new group of its own, so grants do not affect each
// other. User 1 with permission 86 and no start gets a group named G1-86-.
void SecurityFixture::grant(int userCode, int permission, const QVariant &aPartirDe)
{
    exec(QStringLiteral("INSERT INTO Grupos (Nome) VALUES (?)"),
         {QStringLiteral("G%1-%2-%3").arg(userCode).arg(permission).arg(aPartirDe.toString())});
    // The group's code is assigned by the database. It is read back as the highest one, which is
    // the row just inserted as long as codes grow.
    const int group = scalar(QStringLiteral("SELECT Max(Codigo) FROM Grupos")).toInt();
    exec(QStringLiteral("INSERT INTO GruposXUsuarios (CodGrupo, CodUsuario) VALUES (?, ?)"), {group, userCode});
    exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe) "
                        "VALUES (?, ?, 'S', ?)"),
         {permission, group, aPartirDe});
}

// Hands out pointers to the fixture's own members, so the fixture has to outlive each module built
// with them.
AppServices SecurityFixture::services()
{
    return AppServices{&messages, &processes, &clock, &clipboard};
}

std::unique_ptr<TdmSeguranca> SecurityFixture::module()
{
    return module(m_folder);
}

// Prepares the folder of a second station that points to this installation as its main machine and
// shares its database. It builds no module: the returned folder is meant for
// module(programFolder).
QString SecurityFixture::makeSecondary(bool alreadyCopied)
{
    const QString folder = root() + QStringLiteral("Estacao2/");
    QDir().mkpath(folder);
    IniFile ini(folder + QStringLiteral("Quorvelle.ini"));
    ini.WriteString(QStringLiteral("Arquitetura"), QStringLiteral("Config"), QStringLiteral("R"));
    ini.WriteString(QStringLiteral("Arquitetura"), QStringLiteral("TipoEstacao"), QStringLiteral("S"));
    // Cuts off the slash that the constructor added to the folder.
    ini.WriteString(QStringLiteral("Arquitetura"), QStringLiteral("CaminhoPastaMaqPrincipal"),
                    m_folder.chopped(1));
    ini.WriteBool(QStringLiteral("Atualizacoes"), QStringLiteral("CopiouINIDaMaqRemota"), alreadyCopied);
    ini.WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), dbPath());
    return folder;
}

std::unique_ptr<TdmSeguranca> SecurityFixture::module(const QString &programFolder)
{
    // The fakes are set before the caller gets the module, so they are in place when
    // DataModuleCreate() runs. The caller owns the module and starts it.
    auto dm = std::make_unique<TdmSeguranca>(programFolder, services());
    dm->SetUpgradeRunner(&upgrades);
    dm->SetDatabaseLockProbe(&lock);
    dm->SetFileServerClock(&serverClock);
    return dm;
}

std::unique_ptr<TdmSeguranca> SecurityFixture::loggedModule(const QString &userName, const QString &password)
{
    // The answers are queued before the module starts, in the order in which the login asks: name,
    // then password.
    messages.answerInput(userName);
    messages.answerInput(password);
    auto dm = module();
    dm->DataModuleCreate();
    if (dm->Abortou())
        qFatal("login: %s", qPrintable(messages.texts().join(QLatin1Char('|'))));
    // Drops the messages of the login, so a test sees only those it causes itself.
    messages.clear();
    return dm;
}
