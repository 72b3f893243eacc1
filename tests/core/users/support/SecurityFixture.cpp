/*
 * Gives security tests a fresh database in a temporary folder, with the tables they need and an
 * open session for user "admin". The add helpers insert rows with direct SQL, past the session,
 * and those that return an int give the new row's code for use in later calls. Rows are therefore
 * built from the bottom up: a person before its user, a group before its members and grants.
 */
#include "SecurityFixture.h"

#include "ReferenceTables.h"

namespace {

// The security tables and the tables whose stamps the security rules read.
const QStringList kTables = {
    QStringLiteral("Participantes"), QStringLiteral("Usuarios"), QStringLiteral("Grupos"),
    QStringLiteral("GruposXUsuarios"), QStringLiteral("Permissoes"), QStringLiteral("GruposXPermissoes"),
    QStringLiteral("Log"), QStringLiteral("Equipes"), QStringLiteral("ContasAPagarEReceber"),
    QStringLiteral("ContaBancaria"), QStringLiteral("Competencia"), QStringLiteral("CentroDeCusto"),
    QStringLiteral("Movimento"), QStringLiteral("TransfOrcamentaria"), QStringLiteral("PlanoDeContas"),
    QStringLiteral("PlanejamentoPeriodo"), QStringLiteral("PlanejamentoMensal"),
};

} // namespace

// The database must be open and its tables created before the session receives the connection. The
// raw pointer permissoes is taken before the set is moved into the session, which then owns it, so
// the pointer is valid only as long as that set lives. The clock lambda reads agora on each call,
// letting a test change the time after construction; it captures this, so the fixture must stay at
// the same address.
SecurityFixture::SecurityFixture()
{
    const QString path = m_dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(path);
    db.Open(path);
    ReferenceTables::Create(db, kTables);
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

// Takes the highest code plus one: an empty table gives Nz(Null, 0) + 1 = 1, and codes 1, 2 and 5
// give 6.
int SecurityFixture::addPessoa(const QString &nome, const QString &tipo)
{
    // The people table takes its codes from the program.
    const int codigo = db.Scalar(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes")).toInt();
    db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (:c, :n, :t)"),
               {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo}});
    return codigo;
}

// Needs the code of an existing person, as addPessoa returns it. The stored Senha comes from the
// same Digest function that the session was given, with the user name as both arguments, so a test
// can derive it from the name alone.
void SecurityFixture::addUsuario(int codParticipante, const QString &userName, const QString &bloqueado,
                                 const QString &criador, const QDateTime &criacao)
{
    db.Execute(QStringLiteral("INSERT INTO Usuarios (CodParticipante, UserName, Senha, Autentica, Bloqueado,"
                              " UserNameCriador, DataCriacao) VALUES (:c, :u, :s, 'N', :b, :cr, :d)"),
               {{QStringLiteral("c"), codParticipante},
                {QStringLiteral("u"), userName},
                {QStringLiteral("s"), Digest(userName, userName)},
                {QStringLiteral("b"), bloqueado},
                {QStringLiteral("cr"), criador},
                {QStringLiteral("d"), criacao}});
}

// The code returned is the person's, which is also the CodParticipante of the user row.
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
    // Here the table numbers the row itself, so the code must be read straight after the insert,
    // before another one replaces it.
    return int(db.LastInsertCode());
}

// Returns the code of the membership row, not that of the group or the user.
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

// The caller chooses the code. A hierarchical permission stores "E" in APartirDe; otherwise an
// empty QVariant is bound, not an empty string.
void SecurityFixture::addPermissao(int codigo, const QString &nome, bool hierarquica, bool habilitada)
{
    db.Execute(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, APartirDe, Habilitada) VALUES (:c, :n, :a, :h)"),
               {{QStringLiteral("c"), codigo},
                {QStringLiteral("n"), nome},
                {QStringLiteral("a"), hierarquica ? QVariant(QStringLiteral("E")) : QVariant()},
                {QStringLiteral("h"), habilitada ? QStringLiteral("S") : QStringLiteral("N")}});
}

// Permite is fixed at 'S', so a row made here always grants. Group comes before permission in the
// arguments but after it in the SQL; the named parameters keep them apart, while two swapped ints
// in a call would still compile.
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

// The parent code is stored as given, so a tree is built from the top: the code returned for one
// team is passed as pai for the next.
int SecurityFixture::addEquipe(const QString &nome, int pai)
{
    db.Execute(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai) VALUES (:n, :p)"),
               {{QStringLiteral("n"), nome}, {QStringLiteral("p"), pai}});
    return int(db.LastInsertCode());
}

// An empty or non-numeric result also converts to 0, so the query should select a number, such as
// a Count.
int SecurityFixture::count(const QString &sql, const QVariantMap &params)
{
    return db.Scalar(sql, params).toInt();
}
