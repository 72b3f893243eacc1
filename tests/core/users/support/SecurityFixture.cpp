#include "SecurityFixture.h"


namespace {

// The tables as the schema declares them (Jet DDL through the database layer).
const char *const kSchema[] = {
    "CREATE TABLE Participantes (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, Nome Text(50),"
    " TipoPessoa Text(1), Usuario Integer)",
    "CREATE TABLE Usuarios (CodParticipante Integer CONSTRAINT PrimaryKey PRIMARY KEY, SMTP Text(50),"
    " Login Text(40), EMail Text(50), Autentica Text(1), UserName Text(10), Senha Text(10), NomeOrigem Text(50),"
    " UserNameCriador Text(10), DataCriacao DateTime, Bloqueado Text(1))",
    "CREATE UNIQUE INDEX UserName ON Usuarios (UserName)",
    "CREATE TABLE Grupos (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, Nome Text(100), Descricao Memo,"
    " UserName Text(10), DataCriacao DateTime)",
    "CREATE UNIQUE INDEX Nome ON Grupos (Nome)",
    "CREATE TABLE GruposXUsuarios (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, CodGrupo Integer,"
    " CodUsuario Integer, DataCriacao DateTime, DataExtincao DateTime, UserNameCriacao Text(10),"
    " UserNameExtincao Text(10))",
    "CREATE TABLE Permissoes (Codigo Integer CONSTRAINT PrimaryKey PRIMARY KEY, Nome Text(80), APartirDe Text(1),"
    " Habilitada Text(1))",
    "CREATE UNIQUE INDEX Nome ON Permissoes (Nome)",
    "CREATE TABLE GruposXPermissoes (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, CodPermissao Integer,"
    " CodGrupo Integer, Permite Text(1), APartirDe Integer, DataCriacaoPerm DateTime, DataExtincaoPerm DateTime,"
    " UserNameCriacao Text(10), UserNameExtincao Text(10))",
    "CREATE TABLE Log (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, Usuario Text(10))",
    "CREATE TABLE Equipes (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, Nome Text(50),"
    " CodEquipePai Integer)",
    "CREATE TABLE ContasAPagarEReceber (UserName Text(10))",
    "CREATE TABLE ContaBancaria (UserName Text(10))",
    "CREATE TABLE Competencia (UserNameAbertura Text(10), UserNameFechamento Text(10))",
    "CREATE TABLE CentroDeCusto (UserName Text(10))",
    "CREATE TABLE Movimento (UserName Text(10))",
    "CREATE TABLE TransfOrcamentaria (UserName Text(10))",
    "CREATE TABLE PlanoDeContas (UserName Text(10))",
    "CREATE TABLE PlanejamentoPeriodo (UserName Text(10))",
    "CREATE TABLE PlanejamentoMensal (UserName Text(10))",
};

} // namespace

SecurityFixture::SecurityFixture()
{
    const QString path = m_dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(path);
    db.Open(path);
    for (const char *statement : kSchema)
        db.Execute(QString::fromUtf8(statement));
    auto todas = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true);
    permissoes = todas.get();
    sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QString()},
                                       std::move(todas),
                                       TSessao::Servicos{[this] { return agora; }, &SecurityFixture::Digest});
}

void SecurityFixture::exec(const QString &sql)
{
    db.Execute(sql);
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
                {QStringLiteral("s"), Digest(userName)},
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
