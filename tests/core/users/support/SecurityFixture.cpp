#include "SecurityFixture.h"

#include <QTest>

#include <sqlite3.h>

bool FakeLoggedUser::PodeAcessarProcesso(const QString &processo)
{
    if (permiteTudo || permitidos.contains(processo))
        return true;
    if (messages)
        messages->ShowMessage(QStringLiteral("Sem permissão: ") + processo);
    return false;
}

namespace {

const char kSchema[] = R"(
CREATE TABLE Participantes (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT COLLATE NOCASE,
  TipoPessoa TEXT COLLATE NOCASE, Usuario INTEGER);
CREATE TABLE Usuarios (CodParticipante INTEGER PRIMARY KEY, SMTP TEXT, Login TEXT, EMail TEXT,
  Autentica TEXT, UserName TEXT COLLATE NOCASE UNIQUE, Senha TEXT, NomeOrigem TEXT,
  UserNameCriador TEXT COLLATE NOCASE, DataCriacao TEXT, Bloqueado TEXT);
CREATE TABLE Grupos (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT COLLATE NOCASE UNIQUE,
  Descricao TEXT, UserName TEXT COLLATE NOCASE, DataCriacao TEXT);
CREATE TABLE GruposXUsuarios (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, CodGrupo INTEGER,
  CodUsuario INTEGER, DataCriacao TEXT, DataExtincao TEXT, UserNameCriacao TEXT COLLATE NOCASE,
  UserNameExtincao TEXT COLLATE NOCASE);
CREATE TABLE Permissoes (Codigo INTEGER PRIMARY KEY, Nome TEXT COLLATE NOCASE UNIQUE, APartirDe TEXT,
  Habilitada TEXT);
CREATE TABLE GruposXPermissoes (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, CodPermissao INTEGER,
  CodGrupo INTEGER, Permite TEXT, APartirDe INTEGER, DataCriacaoPerm TEXT, DataExtincaoPerm TEXT,
  UserNameCriacao TEXT COLLATE NOCASE, UserNameExtincao TEXT COLLATE NOCASE);
CREATE TABLE Log (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Usuario TEXT COLLATE NOCASE);
CREATE TABLE Equipes (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT COLLATE NOCASE, CodEquipePai INTEGER);
CREATE TABLE ContasAPagarEReceber (UserName TEXT COLLATE NOCASE);
CREATE TABLE ContaBancaria (UserName TEXT COLLATE NOCASE);
CREATE TABLE Competencia (UserNameAbertura TEXT COLLATE NOCASE, UserNameFechamento TEXT COLLATE NOCASE);
CREATE TABLE CentroDeCusto (UserName TEXT COLLATE NOCASE);
CREATE TABLE Movimento (UserName TEXT COLLATE NOCASE);
CREATE TABLE TransfOrcamentaria (UserName TEXT COLLATE NOCASE);
CREATE TABLE PlanoDeContas (UserName TEXT COLLATE NOCASE);
CREATE TABLE PlanejamentoPeriodo (UserName TEXT COLLATE NOCASE);
CREATE TABLE PlanejamentoMensal (UserName TEXT COLLATE NOCASE);
)";

} // namespace

SecurityFixture::SecurityFixture()
{
    const QString path = m_dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(path);
    db.Open(path);
    exec(QString::fromUtf8(kSchema));
    acesso.messages = &messages;
}

void SecurityFixture::exec(const QString &sqliteSql)
{
    // Fixture DDL is SQLite's own: it goes straight to the engine.
    char *error = nullptr;
    if (sqlite3_exec(db.handle(), sqliteSql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        QFAIL(qPrintable(message));
    }
}

int SecurityFixture::addPessoa(const QString &nome, const QString &tipo)
{
    db.Execute(QStringLiteral("INSERT INTO Participantes (Nome, TipoPessoa) VALUES (:n, :t)"),
               {{QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo}});
    return int(db.LastInsertCode());
}

void SecurityFixture::addUsuario(int codParticipante, const QString &userName, const QString &bloqueado,
                                 const QString &criador, const QDateTime &criacao)
{
    db.Execute(QStringLiteral("INSERT INTO Usuarios (CodParticipante, UserName, Senha, Autentica, Bloqueado,"
                              " UserNameCriador, DataCriacao) VALUES (:c, :u, :s, 'N', :b, :cr, :d)"),
               {{QStringLiteral("c"), codParticipante},
                {QStringLiteral("u"), userName},
                {QStringLiteral("s"), acesso.DigestSenha(userName)},
                {QStringLiteral("b"), bloqueado},
                {QStringLiteral("cr"), criador},
                {QStringLiteral("d"), criacao}});
}

int SecurityFixture::addPessoaUsuario(const QString &nome, const QString &userName)
{
    const int codigo = addPessoa(nome);
    addUsuario(codigo, userName);
    return codigo;
}

int SecurityFixture::addGrupo(const QString &nome)
{
    db.Execute(QStringLiteral("INSERT INTO Grupos (Nome, Descricao, UserName) VALUES (:n, '', 'sistema')"),
               {{QStringLiteral("n"), nome}});
    return int(db.LastInsertCode());
}

int SecurityFixture::addMembro(int grupo, int usuario, const QString &criador, const QDateTime &criacao)
{
    db.Execute(QStringLiteral("INSERT INTO GruposXUsuarios (CodGrupo, CodUsuario, DataCriacao, UserNameCriacao)"
                              " VALUES (:g, :u, :d, :c)"),
               {{QStringLiteral("g"), grupo},
                {QStringLiteral("u"), usuario},
                {QStringLiteral("d"), criacao},
                {QStringLiteral("c"), criador}});
    return int(db.LastInsertCode());
}

void SecurityFixture::addPermissao(int codigo, const QString &nome, bool hierarquica, bool habilitada)
{
    db.Execute(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, APartirDe, Habilitada) VALUES (:c, :n, :a, :h)"),
               {{QStringLiteral("c"), codigo},
                {QStringLiteral("n"), nome},
                {QStringLiteral("a"), hierarquica ? QVariant(QStringLiteral("E")) : QVariant()},
                {QStringLiteral("h"), habilitada ? QStringLiteral("S") : QStringLiteral("N")}});
}

int SecurityFixture::addConcessao(int grupo, int permissao, const QVariant &aPartirDe, const QString &criador,
                                  const QDateTime &criacao)
{
    db.Execute(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe,"
                              " DataCriacaoPerm, UserNameCriacao) VALUES (:p, :g, 'S', :a, :d, :c)"),
               {{QStringLiteral("p"), permissao},
                {QStringLiteral("g"), grupo},
                {QStringLiteral("a"), aPartirDe},
                {QStringLiteral("d"), criacao},
                {QStringLiteral("c"), criador}});
    return int(db.LastInsertCode());
}

int SecurityFixture::addEquipe(const QString &nome, int pai)
{
    db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai) VALUES (:n, :p)"),
               {{QStringLiteral("n"), nome}, {QStringLiteral("p"), pai}});
    return int(db.LastInsertCode());
}

int SecurityFixture::count(const QString &sql, const QVariantMap &params)
{
    return db.Scalar(sql, params).toInt();
}
