#include "SecurityFixture.h"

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

// The tables are made with SQLite's own statements: what is under test is
// the module, not the translation of DDL.
const char *const kSchema = R"(
CREATE TABLE Participantes (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT, NomeEmail TEXT,
  Sexo TEXT, TipoPessoa TEXT, Tel TEXT, TamCaixaPostal INTEGER, Congrega TEXT, CodVinculo TEXT,
  Ativo TEXT);
CREATE TABLE Usuarios (CodParticipante INTEGER PRIMARY KEY, SMTP TEXT, Login TEXT, EMail TEXT,
  Autentica TEXT, UserName TEXT UNIQUE, Senha TEXT, NomeOrigem TEXT, UserNameCriador TEXT,
  DataCriacao TEXT, Bloqueado TEXT);
CREATE TABLE Grupos (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT UNIQUE, Descricao TEXT,
  UserName TEXT, DataCriacao TEXT);
CREATE TABLE GruposXUsuarios (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, CodGrupo INTEGER,
  CodUsuario INTEGER, DataCriacao TEXT, DataExtincao TEXT, UserNameCriacao TEXT,
  UserNameExtincao TEXT);
CREATE TABLE Permissoes (Codigo INTEGER PRIMARY KEY, Nome TEXT UNIQUE, APartirDe TEXT,
  Habilitada TEXT);
CREATE TABLE GruposXPermissoes (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, CodPermissao INTEGER,
  CodGrupo INTEGER, Permite TEXT, APartirDe INTEGER, DataCriacaoPerm TEXT, DataExtincaoPerm TEXT,
  UserNameCriacao TEXT, UserNameExtincao TEXT);
CREATE TABLE Equipes (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT, TipoEquipe TEXT,
  CodEquipePai INTEGER, Externa TEXT);
CREATE TABLE CentroDeCusto (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, CodUsu TEXT,
  CodEntidade INTEGER, DataCadastro TEXT, Status TEXT, CodPai INTEGER, Tipo TEXT);
CREATE TABLE PlanoDeContas (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, CodUsu TEXT, Nome TEXT,
  CodPai INTEGER, CodReduzido TEXT);
CREATE TABLE ValoresChave (Tabela TEXT PRIMARY KEY, UltimoCodigo INTEGER);
)";

struct Db
{
    explicit Db(const QString &path, int flags = SQLITE_OPEN_READWRITE)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
    }
    ~Db() { sqlite3_close(handle); }

    sqlite3_stmt *prepare(const QString &sql, const QVariantList &values) const
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(handle));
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

bool FakeUpgradeRunner::RunBeforeLogin(UpgradeContext &context)
{
    ran << QStringLiteral("before");
    if (context.progress)
        context.progress(QStringLiteral("BD1"), 1, 1);
    sawUpgradingMark = context.shared.ReadBool(QStringLiteral("Atualizacoes"),
                                               QStringLiteral("BDSendoAtualizado"), false);
    if (failBefore) {
        context.messages.ShowMessage(QStringLiteral("Erro na conversão do banco de dados(BD1). "
                                                    "As alterações não puderam ser realizadas: x"));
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
    if (!copyWorks)
        return false;
    QFile file(copyPath);
    return file.open(QIODevice::WriteOnly) && file.write("ESTACAO2 admin\r\n") > 0;
}

SecurityFixture::SecurityFixture(const QString &folderName)
{
    AbortFlag::Clear();
    m_folder = m_dir.filePath(folderName) + QLatin1Char('/');
    QDir().mkpath(m_folder);
    writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), dbPath());
    writeShared(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Igreja"));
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

void SecurityFixture::setStepsDone(bool done)
{
    for (const QString &key : upgrades.FlagKeys())
        IniFile(sharedIni()).WriteBool(QStringLiteral("Correcoes"), key, done);
}

void SecurityFixture::createDatabase(const QString &path)
{
    Db db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    char *error = nullptr;
    if (sqlite3_exec(db.handle, kSchema, nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("schema: %s", error);
}

void SecurityFixture::exec(const QString &sql, const QVariantList &values) const
{
    Db db(dbPath());
    sqlite3_stmt *stmt = db.prepare(sql, values);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(db.handle));
}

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
    sqlite3_finalize(stmt);
    return result;
}

void SecurityFixture::addPermission(int code, const QString &name, const QString &aPartirDe)
{
    exec(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, APartirDe, Habilitada) VALUES (?, ?, ?, 'S')"),
         {code, name, aPartirDe.isEmpty() ? QVariant() : QVariant(aPartirDe)});
}

int SecurityFixture::addUser(const QString &userName, const QString &password, bool blocked)
{
    exec(QStringLiteral("INSERT INTO Participantes (Nome, TipoPessoa) VALUES (?, 'F')"),
         {QStringLiteral("Pessoa ") + userName});
    const int code = scalar(QStringLiteral("SELECT Max(Codigo) FROM Participantes")).toInt();
    exec(QStringLiteral("INSERT INTO Usuarios (CodParticipante, UserName, Senha, Bloqueado, DataCriacao) "
                        "VALUES (?, ?, ?, ?, '2026-01-01 08:00:00')"),
         {code, userName, PasswordDigest().Digest(password), QString::fromLatin1(blocked ? "S" : "N")});
    return code;
}

void SecurityFixture::addTeam(int code, const QString &name, int parent)
{
    exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, TipoEquipe, CodEquipePai) VALUES (?, ?, 'O', ?)"),
         {code, name, parent});
}

void SecurityFixture::grant(int userCode, int permission, const QVariant &aPartirDe)
{
    exec(QStringLiteral("INSERT INTO Grupos (Nome) VALUES (?)"),
         {QStringLiteral("G%1-%2-%3").arg(userCode).arg(permission).arg(aPartirDe.toString())});
    const int group = scalar(QStringLiteral("SELECT Max(Codigo) FROM Grupos")).toInt();
    exec(QStringLiteral("INSERT INTO GruposXUsuarios (CodGrupo, CodUsuario) VALUES (?, ?)"), {group, userCode});
    exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe) "
                        "VALUES (?, ?, 'S', ?)"),
         {permission, group, aPartirDe});
}

AppServices SecurityFixture::services()
{
    return AppServices{&messages, &processes, &clock, &clipboard};
}

std::unique_ptr<TdmSeguranca> SecurityFixture::module()
{
    return module(m_folder);
}

QString SecurityFixture::makeSecondary(bool alreadyCopied)
{
    const QString folder = root() + QStringLiteral("Estacao2/");
    QDir().mkpath(folder);
    IniFile ini(folder + QStringLiteral("Quorvelle.ini"));
    ini.WriteString(QStringLiteral("Arquitetura"), QStringLiteral("Config"), QStringLiteral("R"));
    ini.WriteString(QStringLiteral("Arquitetura"), QStringLiteral("TipoEstacao"), QStringLiteral("S"));
    ini.WriteString(QStringLiteral("Arquitetura"), QStringLiteral("CaminhoPastaMaqPrincipal"),
                    m_folder.chopped(1));
    ini.WriteBool(QStringLiteral("Atualizacoes"), QStringLiteral("CopiouINIDaMaqRemota"), alreadyCopied);
    ini.WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), dbPath());
    return folder;
}

std::unique_ptr<TdmSeguranca> SecurityFixture::module(const QString &programFolder)
{
    auto dm = std::make_unique<TdmSeguranca>(programFolder, services());
    dm->SetUpgradeRunner(&upgrades);
    dm->SetDatabaseLockProbe(&lock);
    dm->SetFileServerClock(&serverClock);
    return dm;
}
