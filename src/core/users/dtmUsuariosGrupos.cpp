/*
 * Keeps a tree with two roots, groups and users, in step with the database and carries each record
 * through being created, changed, saved, cancelled and deleted. Selecting a node loads its record
 * into m_grupo or m_usuario, and the later steps work on that copy rather than on the tree.
 * NovoGrupo, AlteraGrupo and their user counterparts raise m_statusForm, which blocks a move to
 * another node and the start of a second edit until a save or a cancel clears it. A save validates
 * first, then writes, and only then refreshes the node and the loaded copy, so a refused or failed
 * save leaves the edit open.
 */
#include "core/users/dtmUsuariosGrupos.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"
#include "core/users/LastAdministratorGuard.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/users/SecurityTreeItem.h"
#include "core/users/TGrupo.h"
#include "core/users/TUsuario.h"

#include <QStandardItemModel>

#include <functional>

using namespace Seguranca;

namespace {

const QString kMaster = QStringLiteral("master");
// With the three dots that DescResumida adds, a shortened text is 97 + 3 = 100 characters long.
constexpr int kTamanhoDescResumida = 97;

// The two roots always offer to expand; their children are built on the
// first expansion, as the window asks for them.
class ArvoreSeguranca : public QStandardItemModel
{
public:
    // The callback fills the root it is given. It reads the model through its owner's pointer, so
    // it must not run before the owner has stored that pointer.
    ArvoreSeguranca(std::function<void(QStandardItem *)> expande, QObject *parent)
        : QStandardItemModel(parent), m_expande(std::move(expande)) {}

    // A root answers true even with no rows. Otherwise a view would draw no expander on an
    // unfilled root, and the fetch would never be asked for.
    bool hasChildren(const QModelIndex &parent) const override
    {
        return isRaiz(parent) || QStandardItemModel::hasChildren(parent);
    }
    // Once a root has a row it stops asking. A root whose table is empty keeps zero rows, so it
    // stays fetchable and the query runs again on the next request.
    bool canFetchMore(const QModelIndex &parent) const override
    {
        return isRaiz(parent) && rowCount(parent) == 0;
    }
    // Does not test for rows already present, because criaNoProvisorio calls it directly. The
    // guard against filling a root twice is in CriaNosGrupos and CriaNosUsuarios.
    void fetchMore(const QModelIndex &parent) override
    {
        if (isRaiz(parent))
            m_expande(itemFromIndex(parent));
    }

private:
    // An invalid index stands for the model's invisible top, which has no parent either, so
    // validity must be tested as well.
    static bool isRaiz(const QModelIndex &index) { return index.isValid() && !index.parent().isValid(); }
    std::function<void(QStandardItem *)> m_expande;
};

// Rows that carry a user's code or name: a user who left any of them can
// neither be deleted nor have his person or user name changed.
struct Rastro
{
    // Table and column are put into the SQL text by existe, not bound as parameters, so they must
    // stay fixed literals.
    const char *tabela;
    const char *coluna;
    bool porCodigo;      // compares the person code, else the user name
    bool registroNoLog;  // also counts for JaPossuiRegistrosNoLog
    // Shown by usuarioRecusaExclusao when this entry is the first to match; JaPossuiRegistrosNoLog
    // ignores it. It is read as UTF-8, unlike the two names above, which are read as Latin-1.
    const char *mensagem;
};

// Shared by the entries for creating and for ending a membership, as both are changes to access
// control.
const char kAlterouControle[] =
    "Você não pode excluir este usuário porque ele realizou alteração(ões) no controle de acesso!";

// In the order the delete guards run.
const Rastro kRastros[] = {
    {"GruposXUsuarios", "CodUsuario", true, true,
     "Você não pode excluir este usuário porque ele pertence ou já pertenceu a algum grupo cadastrado ou já extinto!"},
    {"GruposXUsuarios", "UserNameCriacao", false, true, kAlterouControle},
    {"Participantes", "Usuario", true, false,
     "Você não pode excluir este usuário porque ele realizou alteração(ões) no cadastro de pessoas!"},
    {"GruposXUsuarios", "UserNameExtincao", false, true, kAlterouControle},
    {"ContasAPagarEReceber", "UserName", false, true,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 conta a pagar/receber!"},
    {"ContaBancaria", "UserName", false, true,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 conta bancária!"},
    {"Competencia", "UserNameAbertura", false, true,
     "Você não pode excluir este usuário porque ele abriu ao menos 1 mês!"},
    {"Competencia", "UserNameFechamento", false, true,
     "Você não pode excluir este usuário porque ele fechou ao menos 1 mês!"},
    {"CentroDeCusto", "UserName", false, true,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 centro de custo!"},
    {"Grupos", "UserName", false, false,
     "Você não pode excluir este usuário porque ele pertence a algum grupo cadastrado!"},
    {"Movimento", "UserName", false, true,
     "Você não pode excluir este usuário porque ele possui registros de movimento(s) financeiro(s) realizados!"},
    {"TransfOrcamentaria", "UserName", false, true,
     "Você não pode excluir este usuário porque ele realizou ao menos 1 transferência orçamentária!"},
    {"PlanoDeContas", "UserName", false, true,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 item do plano de contas!"},
    {"PlanejamentoPeriodo", "UserName", false, true,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 item de planejamento do período!"},
    {"PlanejamentoMensal", "UserName", false, true,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 item de planejamento mensal!"},
    {"GruposXPermissoes", "UserNameCriacao", false, true,
     "Você não pode excluir este usuário porque ele criou ao menos 1 registro na tabela GruposXPermissões!"},
    {"GruposXPermissoes", "UserNameExtincao", false, true,
     "Você não pode excluir este usuário porque ele extingiu ao menos 1 registro na tabela GruposXPermissões!"},
    {"Log", "Usuario", false, true,
     "Você não pode excluir este usuário porque ele possui registros no log do sistema!"},
};

QString texto(const JetRecordset &rs, int row, const char *column)
{
    return rs.value(row, QString::fromLatin1(column)).toString();
}

// Reads by column name, so a query passed here must return the names and aliases of
// kSelectUsuarios, NomePartic included. A field added here has to be added to that SELECT too.
TdmUsuariosGrupos::Usuario usuarioDaLinha(const JetRecordset &rs, int row)
{
    TdmUsuariosGrupos::Usuario u;
    u.CodParticipante = rs.value(row, QStringLiteral("CodParticipante")).toInt();
    u.NomePartic = texto(rs, row, "NomePartic");
    u.UserName = texto(rs, row, "UserName");
    u.SMTP = texto(rs, row, "SMTP");
    u.EMail = texto(rs, row, "EMail");
    u.Login = texto(rs, row, "Login");
    u.NomeOrigem = texto(rs, row, "NomeOrigem");
    u.Autentica = texto(rs, row, "Autentica");
    u.Bloqueado = texto(rs, row, "Bloqueado");
    u.UserNameCriador = texto(rs, row, "UserNameCriador");
    u.DataCriacao = StoredDate::wallClock(rs.value(row, QStringLiteral("DataCriacao")));
    return u;
}

// The left join keeps a user whose code matches no participant; his NomePartic then comes back
// null. Callers append their own WHERE or ORDER BY, which must begin with a space.
const QString kSelectUsuarios = QStringLiteral(
    "SELECT U.CodParticipante, P.Nome AS NomePartic, U.UserName, U.SMTP, U.EMail, U.Login,"
    " U.NomeOrigem, U.Autentica, U.Bloqueado, U.UserNameCriador, U.DataCriacao"
    " FROM Usuarios AS U LEFT JOIN Participantes AS P ON P.Codigo = U.CodParticipante");

// Reads by position: the query must select the code first and the name second.
QVector<TdmUsuariosGrupos::Pessoa> pessoas(const JetRecordset &rs)
{
    QVector<TdmUsuariosGrupos::Pessoa> result;
    for (int i = 0; i < rs.RecordCount(); ++i)
        result.append({rs.value(i, 0).toInt(), rs.value(i, 1).toString()});
    return result;
}

} // namespace

TdmUsuariosGrupos::TdmUsuariosGrupos(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_db(sessao.Conexao()), m_messages(sessao.Mensagens()),
      m_arvore(new ArvoreSeguranca(
          [this](QStandardItem *raiz) {
              // Whatever is not the groups root is taken for the users root. That holds because
              // the model passes only top-level items; a third root would need a branch of its own
              // here.
              if (raiz == RaizGrupos())
                  CriaNosGrupos();
              else
                  CriaNosUsuarios();
          },
          this))
{
    // The order of the two appendRow calls matters: RaizGrupos reads row 0 and RaizUsuarios row 1.
    // Both roots carry kCodigoNenhum because no record stands behind them.
    m_arvore->appendRow(new SecurityTreeItem(
        std::make_unique<TBasicNode>(ntRaizGrupos, QStringLiteral("Grupos"), kCodigoNenhum),
        QStringLiteral("Grupos")));
    m_arvore->appendRow(new SecurityTreeItem(
        std::make_unique<TBasicNode>(ntRaizUsuarios, QStringLiteral("Usuarios"), kCodigoNenhum),
        QStringLiteral("Usuários")));
}

TdmUsuariosGrupos::~TdmUsuariosGrupos() = default;

QStandardItem *TdmUsuariosGrupos::RaizGrupos() const
{
    return m_arvore->item(0);
}

QStandardItem *TdmUsuariosGrupos::RaizUsuarios() const
{
    return m_arvore->item(1);
}

void TdmUsuariosGrupos::CriaNosGrupos()
{
    QStandardItem *raiz = RaizGrupos();
    // Filling a root that already has rows would list each group twice.
    if (raiz->rowCount() > 0)
        return;
    for (const Grupo &g : Grupos())
        raiz->appendRow(new SecurityTreeItem(std::make_unique<TGrupo>(g.Codigo, g.Nome, g.Descricao), g.Nome));
}

void TdmUsuariosGrupos::CriaNosUsuarios()
{
    QStandardItem *raiz = RaizUsuarios();
    // Same guard as for groups. It also means that users added to the table by others do not
    // appear once the root is filled.
    if (raiz->rowCount() > 0)
        return;
    const JetRecordset rs = m_db.Query(kSelectUsuarios + QStringLiteral(" ORDER BY P.Nome, U.UserName"));
    for (int i = 0; i < rs.RecordCount(); ++i) {
        const Usuario u = usuarioDaLinha(rs, i);
        // The node holds just part of the record. Bloqueado, the creator and the creation date are
        // read again by carregaUsuarioSelecionado when the node is selected.
        auto node = std::make_unique<TUsuario>(u.CodParticipante, u.UserName);
        node->Autentica = u.Autentica;
        node->NomeOrigem = u.NomeOrigem;
        node->Login = u.Login;
        node->SMTP = u.SMTP;
        node->Email = u.EMail;
        raiz->appendRow(new SecurityTreeItem(std::move(node), u.NomePartic));
    }
}

quint8 TdmUsuariosGrupos::TipoNoSelecionado() const
{
    return m_selecionado ? SecurityTreeItem::from(m_selecionado)->Node()->NodeType() : 0;
}

int TdmUsuariosGrupos::CodigoNoSelecionado() const
{
    return m_selecionado ? SecurityTreeItem::from(m_selecionado)->Node()->Codigo() : kCodigoNenhum;
}

// Returns whether the item is now the selected one. Asking for the current item succeeds even
// during an edit, with no reload and no signal. Any other item is refused while m_statusForm is
// not zero, so an open edit cannot lose its node.
bool TdmUsuariosGrupos::SelecionaNo(QStandardItem *item)
{
    if (item == m_selecionado)
        return true;
    if (m_statusForm != 0 || !item)
        return false;
    m_selecionado = item;
    // Selecting a root loads nothing, so m_grupo and m_usuario keep what they held. The load comes
    // before the signal, so listeners find the new record in place.
    if (TipoNoSelecionado() == ntGrupo)
        carregaGrupoSelecionado();
    else if (TipoNoSelecionado() == ntUsuario)
        carregaUsuarioSelecionado();
    emit selecaoAlterada();
    return true;
}

void TdmUsuariosGrupos::carregaGrupoSelecionado()
{
    // Cleared first, so that a group no longer in the table leaves an empty record instead of the
    // one selected before.
    m_grupo = Grupo{};
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Codigo, Nome, Descricao FROM Grupos WHERE Codigo = :Codigo"),
        {{QStringLiteral("Codigo"), CodigoNoSelecionado()}});
    if (!rs.IsEmpty())
        m_grupo = {rs.value(0, 0).toInt(), rs.value(0, 1).toString(), rs.value(0, 2).toString()};
}

void TdmUsuariosGrupos::carregaUsuarioSelecionado()
{
    m_usuario = Usuario{};
    // A node with no record behind it would otherwise be searched for and reported as not found.
    if (CodigoNoSelecionado() == kCodigoNenhum)
        return;
    const JetRecordset rs = m_db.Query(kSelectUsuarios + QStringLiteral(" WHERE U.CodParticipante = :Codigo"),
                                       {{QStringLiteral("Codigo"), CodigoNoSelecionado()}});
    if (rs.IsEmpty())
        m_messages.ShowMessage(QStringLiteral("Usuário não encontrado!"));
    else
        m_usuario = usuarioDaLinha(rs, 0);
}

// Sets the lock tested by SelecionaNo and by the methods that start an edit or a delete. A value
// other than zero makes them refuse, whichever part set it.
void TdmUsuariosGrupos::SetStatusFormSeguranca(quint8 status)
{
    m_statusForm = status;
    emit estadoAlterado();
}

// Moves one of the two state fields, groups or users, and derives the shared lock from it:
// Inserindo gives 2, Alterando 3, Navegando 0. The field is set before the signal goes out, so
// listeners read the new state. These numbers belong to m_statusForm; m_formStatus has its own,
// with 1 for an insertion, 3 for a change and 4 for a deletion.
void TdmUsuariosGrupos::setEstado(Estado &estado, Estado novo)
{
    estado = novo;
    SetStatusFormSeguranca(novo == Estado::Inserindo ? 2 : novo == Estado::Alterando ? 3 : 0);
}

QVector<TdmUsuariosGrupos::Grupo> TdmUsuariosGrupos::Grupos() const
{
    QVector<Grupo> result;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome, Descricao FROM Grupos ORDER BY Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        result.append({rs.value(i, 0).toInt(), rs.value(i, 1).toString(), rs.value(i, 2).toString()});
    return result;
}

QVector<TdmUsuariosGrupos::Usuario> TdmUsuariosGrupos::Usuarios() const
{
    QVector<Usuario> result;
    const JetRecordset rs = m_db.Query(kSelectUsuarios + QStringLiteral(" ORDER BY U.UserName"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        result.append(usuarioDaLinha(rs, i));
    return result;
}

QVector<TdmUsuariosGrupos::Pessoa> TdmUsuariosGrupos::Participantes() const
{
    return pessoas(m_db.Query(
        QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' ORDER BY Nome")));
}

// Gives a list of one entry, or an empty one when the loaded user's code matches no such
// participant.
QVector<TdmUsuariosGrupos::Pessoa> TdmUsuariosGrupos::ParticipanteDoUsuario() const
{
    return pessoas(m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' AND Codigo = :c"),
                              {{QStringLiteral("c"), m_usuario.CodParticipante}}));
}

// Relies on CodParticipante being filled in every row of Usuarios: with a null in the subquery,
// NOT IN matches nothing and the list comes back empty.
QVector<TdmUsuariosGrupos::Pessoa> TdmUsuariosGrupos::ParticipantesSemUsuario() const
{
    return pessoas(m_db.Query(QStringLiteral(
        "SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F'"
        " AND Codigo NOT IN (SELECT CodParticipante FROM Usuarios) ORDER BY Nome")));
}

// The cut is made on the text as given, but the dots depend on its trimmed length. A text of 120
// letters gives 97 letters and the dots; one of 97 comes back whole; 90 letters followed by 20
// spaces are cut to 97 characters without dots, since only spaces were lost.
QString TdmUsuariosGrupos::DescResumida(const QString &descricao)
{
    QString result = descricao.left(kTamanhoDescResumida);
    if (descricao.trimmed().size() > kTamanhoDescResumida)
        result += QStringLiteral("...");
    return result;
}

// Adds the node that stands for a record not yet saved and makes it the selected one. Callers must
// have checked that m_statusForm is zero, or the root could not be selected.
void TdmUsuariosGrupos::criaNoProvisorio(QStandardItem *raiz, const QString &caption,
                                                      quint8 tipo)
{
    SelecionaNo(raiz);
    // The existing children must be loaded before the new row is added. With one row already
    // there, CriaNosGrupos and CriaNosUsuarios would return at once and the saved records would
    // never show.
    m_arvore->fetchMore(raiz->index());
    std::unique_ptr<TBasicNode> node;
    if (tipo == ntGrupo)
        node = std::make_unique<TGrupo>(kCodigoNenhum, QString(), QString());
    else
        node = std::make_unique<TUsuario>(kCodigoNenhum, QString());
    auto *item = new SecurityTreeItem(std::move(node), caption);
    item->SetEmEdicao(true);
    raiz->appendRow(item);
    // Assigned directly instead of through SelecionaNo, as there is no record to load. The caller
    // empties m_grupo or m_usuario itself.
    m_selecionado = item;
    // Listeners run here while the state is still Navegando; the caller raises it afterwards,
    // which sends estadoAlterado.
    emit selecaoAlterada();
}

// Removes the selected node and selects its parent. Besides cancelled insertions it serves both
// deletes. The selection must be a child node, never a root or null, since the parent is used
// unchecked.
void TdmUsuariosGrupos::CancelaInclusaoNo()
{
    QStandardItem *pai = m_selecionado->parent();
    pai->removeRow(m_selecionado->row());
    // removeRow has destroyed the item, so the pointer must be dropped before SelecionaNo compares
    // it with another.
    m_selecionado = nullptr;
    // The lock has to go first, or SelecionaNo would refuse the parent. It is cleared without a
    // signal; after a cancelled insertion, setEstado in terminaEdicao sends it.
    m_statusForm = 0;
    SelecionaNo(pai);
}

// Undoes what the start of the edit did to the tree. An insertion loses its provisional node,
// while a change just loses its editing mark, since text and node are not replaced until a save
// has succeeded.
void TdmUsuariosGrupos::terminaEdicao(Estado &estado)
{
    if (m_formStatus == 1)
        CancelaInclusaoNo();
    else if (m_formStatus == 3 && m_selecionado)
        SecurityTreeItem::from(m_selecionado)->SetEmEdicao(false);
    m_formStatus = 0;
    setEstado(estado, Estado::Navegando);
}

// Returns true when the value is blank, spaces included, after telling the user and naming the
// field to return to. Callers chain these checks with ||, so one message at most is shown per
// attempt.
bool TdmUsuariosGrupos::campoStrVazio(const QString &label, const QString &valor, Campo campo)
{
    if (!valor.trimmed().isEmpty())
        return false;
    m_messages.ShowMessage(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(label));
    emit campoInvalido(campo);
    return true;
}

// Returns true when another row already has the value. An insertion counts every match; a change
// leaves out its own row by key. Saving group 5 with its name untouched counts matches where
// Codigo <> 5 and finds none, while taking the name of group 8 finds one and is refused.
bool TdmUsuariosGrupos::nomeJaExiste(const QString &tabela, const QString &campo,
                                     const QString &campoChave, const QVariant &valor,
                                     const QVariant &chave, const QString &caption, bool inserindo,
                                     Campo foco)
{
    // Table and column names come from this module's own code only.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :Valor").arg(tabela, campo);
    QVariantMap params{{QStringLiteral("Valor"), valor}};
    if (!inserindo) {
        sql += QStringLiteral(" AND %1 <> :Chave").arg(campoChave);
        params.insert(QStringLiteral("Chave"), chave);
    }
    if (m_db.Scalar(sql, params).toInt() == 0)
        return false;
    // Both texts go into a single arg call, so a typed value that contains "%1" or "%2" is shown
    // as typed and not replaced in turn.
    m_messages.ShowMessage(QStringLiteral("O campo \"%1\" já possui o valor \"%2\" em outro registro e não pode "
                                          "se repetir! Modifique este campo e salve novamente.")
                               .arg(caption, valor.toString()));
    emit campoInvalido(foco);
    return true;
}

// The query must return a count as its single value; anything that does not convert to a number
// reads as zero, hence false.
bool TdmUsuariosGrupos::PossuiFilhos(const QString &sql, const QVariantMap &params) const
{
    return m_db.Scalar(sql, params).toInt() > 0;
}

// Only the value is bound. The table and column names become part of the SQL text, so they must
// come from literals such as those in kRastros.
bool TdmUsuariosGrupos::existe(const QString &tabela, const QString &coluna, const QVariant &valor) const
{
    return PossuiFilhos(QStringLiteral("SELECT COUNT(*) AS NumRec FROM %1 WHERE %2 = :Valor").arg(tabela, coluna),
                        {{QStringLiteral("Valor"), valor}});
}

bool TdmUsuariosGrupos::PodeAlterarSenha()
{
    return m_sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Segurança - Alterar senha de usuário"));
}

bool TdmUsuariosGrupos::PodeAuditar()
{
    return m_sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Segurança - Auditar módulo financeiro e segurança"));
}

// MAX over an empty table is null, which converts to 0.
int TdmUsuariosGrupos::RetornaMaxCodUsuario() const
{
    return m_db.Scalar(QStringLiteral("SELECT MAX(CODPARTICIPANTE) AS MAXUSR FROM USUARIOS")).toInt();
}

// ---- groups ----

bool TdmUsuariosGrupos::NovoGrupo()
{
    // Both tests are needed: m_estadoGrupos covers group edits alone, while m_statusForm is raised
    // by user edits too. The permission is looked up last, once the state allows the edit.
    if (m_estadoGrupos != Estado::Navegando || m_statusForm != 0
        || !m_sessao.Permissoes().PodeAcessarProcesso(QString::fromUtf8(kPermissaoCadastro)))
        return false;
    criaNoProvisorio(RaizGrupos(), QStringLiteral("Novo Grupo"), ntGrupo);
    m_grupo = Grupo{};
    // Tells terminaEdicao that a cancel has to remove the provisional node.
    m_formStatus = 1;
    setEstado(m_estadoGrupos, Estado::Inserindo);
    return true;
}

bool TdmUsuariosGrupos::AlteraGrupo()
{
    // The record is not read again here: the edit starts from the m_grupo loaded on selection or
    // left by the last save.
    if (m_estadoGrupos != Estado::Navegando || m_statusForm != 0 || TipoNoSelecionado() != ntGrupo
        || !m_sessao.Permissoes().PodeAcessarProcesso(QString::fromUtf8(kPermissaoCadastro)))
        return false;
    SecurityTreeItem::from(m_selecionado)->SetEmEdicao(true);
    m_formStatus = 3;
    setEstado(m_estadoGrupos, Estado::Alterando);
    return true;
}

// Called inside SalvaGrupo's transaction, so the group and its rows are written together.
// ExcluiGrupo later recognises these rows by Permite = 'N' and an empty DataExtincaoPerm, so a
// change to what is inserted here must be matched there.
void TdmUsuariosGrupos::criaPlaceholders(int codGrupo, const QDateTime &agora)
{
    // A new group starts with a refused row for every permission offered.
    m_db.Execute(QStringLiteral(
                     "INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, DataCriacaoPerm, UserNameCriacao)"
                     " SELECT Codigo, :CodGrupo, 'N', :Agora, :UserName FROM Permissoes WHERE Habilitada = 'S'"),
                 {{QStringLiteral("CodGrupo"), codGrupo},
                  {QStringLiteral("Agora"), agora},
                  {QStringLiteral("UserName"), m_sessao.UserNameLogado()}});
}

// Turns a DbError into a dialog and false; other exceptions pass through. Variables the callback
// changed keep their values after a failure, so callers must leave on false before using them.
bool TdmUsuariosGrupos::emTransacao(const std::function<void()> &escrita)
{
    try {
        JetTransaction::Run(m_db, escrita);
        return true;
    } catch (const DbError &error) {
        m_messages.MessageDlg(error.message(), MessageService::DlgType::Error, MessageService::mbOK);
        return false;
    }
}

// The same node stays selected, but the signal is sent so that listeners read the saved record.
// Call it after the node and the loaded copy have been replaced, or they would read the old
// values.
void TdmUsuariosGrupos::concluiGravacao(Estado &estado)
{
    m_formStatus = 0;
    setEstado(estado, Estado::Navegando);
    emit selecaoAlterada();
}

// Returns false with the edit still open when a check or the write fails, so the user can correct
// the fields and save again or cancel.
bool TdmUsuariosGrupos::SalvaGrupo(const Grupo &grupo)
{
    if (m_estadoGrupos == Estado::Navegando)
        return false;
    const bool inserindo = m_estadoGrupos == Estado::Inserindo;
    if (campoStrVazio(QStringLiteral("Nome do Grupo"), grupo.Nome, Campo::NomeGrupo)
        || nomeJaExiste(QStringLiteral("Grupos"), QStringLiteral("Nome"), QStringLiteral("Codigo"), grupo.Nome,
                        m_grupo.Codigo, QStringLiteral("Nome do grupo"), inserindo, Campo::NomeGrupo))
        return false;
    Grupo salvo = grupo;
    // The code comes from the loaded record, not from the argument, so a caller cannot direct the
    // update at another group.
    salvo.Codigo = m_grupo.Codigo;
    const bool gravou = emTransacao([&] {
        const QVariantMap params{{QStringLiteral("Nome"), grupo.Nome},
                                 {QStringLiteral("Descricao"), grupo.Descricao},
                                 {QStringLiteral("Codigo"), salvo.Codigo}};
        if (inserindo) {
            m_db.Execute(QStringLiteral("INSERT INTO Grupos (Nome, Descricao) VALUES (:Nome, :Descricao)"), params);
            // Read straight after the insert and before criaPlaceholders adds rows to another
            // table. The new code ties those rows to the group and then goes into the tree node.
            salvo.Codigo = int(m_db.LastInsertCode());
            criaPlaceholders(salvo.Codigo, m_sessao.DataHoraSistema());
        } else {
            m_db.Execute(QStringLiteral("UPDATE Grupos SET Nome = :Nome, Descricao = :Descricao WHERE Codigo = :Codigo"),
                         params);
        }
    });
    if (!gravou)
        return false;
    AtualizaObjetoDoGrupo(salvo);
    concluiGravacao(m_estadoGrupos);
    return true;
}

// Gives the selected item a new node, so that a group just inserted trades kCodigoNenhum for its
// real code. The item keeps its row: a new or renamed group is not moved to its place in name
// order.
void TdmUsuariosGrupos::AtualizaObjetoDoGrupo(const Grupo &grupo)
{
    auto *item = SecurityTreeItem::from(m_selecionado);
    item->SetNode(std::make_unique<TGrupo>(grupo.Codigo, grupo.Nome, grupo.Descricao));
    item->setText(grupo.Nome);
    item->SetEmEdicao(false);
    m_grupo = grupo;
}

void TdmUsuariosGrupos::CancelaGrupo()
{
    if (m_estadoGrupos == Estado::Navegando)
        return;
    // There is nothing to reload after a cancelled change, since SalvaGrupo does not touch m_grupo
    // until the write has succeeded.
    terminaEdicao(m_estadoGrupos);
}

bool TdmUsuariosGrupos::ExcluiGrupo()
{
    if (m_estadoGrupos != Estado::Navegando || m_statusForm != 0 || TipoNoSelecionado() != ntGrupo
        || !m_sessao.Permissoes().PodeAcessarProcesso(QString::fromUtf8(kPermissaoCadastro)))
        return false;
    const int codigo = CodigoNoSelecionado();
    const QVariantMap params{{QStringLiteral("CodGrupo"), codigo}};
    // Here the question comes before the checks; for users it comes after them.
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão do grupo \"%1\"?").arg(m_selecionado->text()),
                              MessageService::DlgType::Confirmation,
                              MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    // Counts every membership row, with no filter on retired ones, so a group that once had a
    // member is refused as well.
    if (PossuiFilhos(QStringLiteral("SELECT COUNT(*) AS NumRec FROM GruposXUsuarios WHERE CodGrupo = :CodGrupo"),
                     params)) {
        m_messages.ShowMessage(
            QStringLiteral("Você não pode excluir este grupo porque ele possui usuários relacionados!"));
        return false;
    }
    // Placeholder rows do not count. A new group whose rows are all 'N' with no end date gives 0
    // and can go; a single permission granted, or granted once and later retired, gives at least 1
    // and blocks the delete.
    if (PossuiFilhos(QStringLiteral("SELECT COUNT(*) AS NumRec FROM GruposXPermissoes WHERE CodGrupo = :CodGrupo"
                                    " AND (Permite = 'S' OR DataExtincaoPerm IS NOT NULL)"),
                     params)) {
        m_messages.ShowMessage(QStringLiteral(
            "Você não pode excluir este grupo porque ele possui ou já possuiu permissões relacionadas!"));
        return false;
    }
    m_formStatus = 4;
    // Both deletes share a transaction, so that a failure in the second does not leave permission
    // rows without their group.
    const bool excluiu = emTransacao([&] {
        m_db.Execute(QStringLiteral("DELETE FROM Grupos WHERE Codigo = :CodGrupo"), params);
        // Only placeholders can remain: they go with the group.
        m_db.Execute(QStringLiteral("DELETE FROM GruposXPermissoes WHERE CodGrupo = :CodGrupo"), params);
    });
    // The node was not touched yet, so the group stays selected as it was.
    if (!excluiu) {
        m_formStatus = 0;
        return false;
    }
    CancelaInclusaoNo();  // the deleted record's node goes the same way
    m_formStatus = 0;
    return true;
}

// ---- users ----

bool TdmUsuariosGrupos::NovoUsuario()
{
    if (m_estadoUsuarios != Estado::Navegando || m_statusForm != 0
        || !m_sessao.Permissoes().PodeAcessarProcesso(QString::fromUtf8(kPermissaoCadastro)))
        return false;
    criaNoProvisorio(RaizUsuarios(), QStringLiteral("Novo usuário"), ntUsuario);
    m_usuario = Usuario{};
    // Creator and time are fixed when the insertion starts, not when it is saved. SalvaUsuario
    // takes both from m_usuario and ignores those in its argument.
    m_usuario.UserNameCriador = m_sessao.UserNameLogado();
    m_usuario.DataCriacao = m_sessao.DataHoraSistema();
    m_formStatus = 1;
    setEstado(m_estadoUsuarios, Estado::Inserindo);
    return true;
}

bool TdmUsuariosGrupos::AlteraUsuario()
{
    // As with groups, the edit works on the m_usuario already loaded; SalvaUsuario compares the
    // new values with it.
    if (m_estadoUsuarios != Estado::Navegando || m_statusForm != 0 || TipoNoSelecionado() != ntUsuario
        || !m_sessao.Permissoes().PodeAcessarProcesso(QString::fromUtf8(kPermissaoCadastro)))
        return false;
    SecurityTreeItem::from(m_selecionado)->SetEmEdicao(true);
    m_formStatus = 3;
    setEstado(m_estadoUsuarios, Estado::Alterando);
    return true;
}

// Builds the record to write from the loaded one and overlays the fields the form may change.
// m_usuario keeps the old values until the write succeeds, because the lock, the rename test and
// the WHERE clause all depend on them.
bool TdmUsuariosGrupos::SalvaUsuario(const Usuario &usuario)
{
    if (m_estadoUsuarios == Estado::Navegando)
        return false;
    const bool inserindo = m_estadoUsuarios == Estado::Inserindo;
    Usuario salvo = m_usuario;
    // Other tables refer to the user by name or by code, so once such rows exist both stay as they
    // were. The values typed for them are then dropped without a message, while the remaining
    // fields are still saved.
    const bool travado = !inserindo && JaPossuiRegistrosNoLog();
    if (!travado) {
        // Names are stored in lower case: "Ana" becomes "ana" before the duplicate check and the
        // password digest.
        salvo.UserName = usuario.UserName.toLower();
        salvo.CodParticipante = usuario.CodParticipante;
    }
    // The name is looked up from the code instead of taken from the form. A code that matches no
    // participant gives an empty name, which the check for "Participante" below refuses.
    salvo.NomePartic = m_db.Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :Codigo"),
                                   {{QStringLiteral("Codigo"), salvo.CodParticipante}})
                           .toString();
    if (campoStrVazio(QStringLiteral("User Name"), salvo.UserName, Campo::UserName)
        || campoStrVazio(QStringLiteral("Participante"), salvo.NomePartic, Campo::Participante)
        || nomeJaExiste(QStringLiteral("Usuarios"), QStringLiteral("UserName"), QStringLiteral("CodParticipante"),
                        salvo.UserName, m_usuario.CodParticipante, QStringLiteral("UserName"), inserindo,
                        Campo::Participante))
        return false;
    salvo.SMTP = usuario.SMTP;
    salvo.EMail = usuario.EMail;
    salvo.Login = usuario.Login;
    salvo.NomeOrigem = usuario.NomeOrigem;
    // Anything but a capital "S" is stored as "N", an empty value or a small "s" included.
    salvo.Autentica = usuario.Autentica == QStringLiteral("S") ? QStringLiteral("S") : QStringLiteral("N");
    salvo.Bloqueado = usuario.Bloqueado == QStringLiteral("S") ? QStringLiteral("S") : QStringLiteral("N");
    // Asked just when this save turns an unblocked user into a blocked one. A new user, or one who
    // was blocked already, skips the check.
    if (!inserindo && salvo.Bloqueado == QStringLiteral("S") && m_usuario.Bloqueado != QStringLiteral("S")
        && LastAdministratorGuard(m_db).DeixariaSemAdministrador({-1, -1, m_usuario.CodParticipante})) {
        m_messages.ShowMessage(QStringLiteral("O usuário \"%1\" no momento é o único usuário que possui direitos de "
                                              "cadastrar usuários, grupos e permissões e não pode ser bloqueado.")
                                   .arg(m_selecionado->text()));
        return false;
    }
    QVariantMap params{{QStringLiteral("CodParticipante"), salvo.CodParticipante},
                       {QStringLiteral("UserName"), salvo.UserName},
                       {QStringLiteral("SMTP"), salvo.SMTP},
                       {QStringLiteral("EMail"), salvo.EMail},
                       {QStringLiteral("Login"), salvo.Login},
                       {QStringLiteral("NomeOrigem"), salvo.NomeOrigem},
                       {QStringLiteral("Autentica"), salvo.Autentica},
                       {QStringLiteral("Bloqueado"), salvo.Bloqueado}};
    // A new user's first password is his user name. The digest is made with
    // the login name, so a user whose name changes gets the new name as his
    // password again, to be changed at his next login.
    const bool renomeado = !inserindo && salvo.UserName.compare(m_usuario.UserName, Qt::CaseInsensitive) != 0;
    // The Senha parameter exists exactly when the SQL below names it: in each insert, and in an
    // update after a rename. The comparison ignores case, so a stored "Ana" saved as "ana" keeps
    // its password, while "ana" changed to "bia" gets the digest of "bia".
    if (inserindo || renomeado)
        params.insert(QStringLiteral("Senha"), m_sessao.DigestSenha(salvo.UserName, salvo.UserName));
    const bool gravou = emTransacao([&] {
        if (inserindo) {
            params.insert(QStringLiteral("UserNameCriador"), salvo.UserNameCriador);
            params.insert(QStringLiteral("DataCriacao"), salvo.DataCriacao);
            m_db.Execute(QStringLiteral(
                             "INSERT INTO Usuarios (CodParticipante, UserName, Senha, SMTP, EMail, Login, NomeOrigem,"
                             " Autentica, Bloqueado, UserNameCriador, DataCriacao) VALUES (:CodParticipante,"
                             " :UserName, :Senha, :SMTP, :EMail, :Login, :NomeOrigem, :Autentica, :Bloqueado,"
                             " :UserNameCriador, :DataCriacao)"),
                         params);
        } else {
            // The update may change the key itself, so the row is found by the old code. Moving a
            // user from person 12 to person 15 sets CodParticipante to 15 where it is 12.
            params.insert(QStringLiteral("Anterior"), m_usuario.CodParticipante);
            m_db.Execute(QStringLiteral(
                             "UPDATE Usuarios SET CodParticipante = :CodParticipante, UserName = :UserName,"
                             " SMTP = :SMTP, EMail = :EMail, Login = :Login, NomeOrigem = :NomeOrigem,"
                             " Autentica = :Autentica, Bloqueado = :Bloqueado%1 WHERE CodParticipante = :Anterior")
                             .arg(renomeado ? QStringLiteral(", Senha = :Senha") : QString()),
                         params);
        }
    });
    if (!gravou)
        return false;
    // Told after the write, so a failed save does not announce a password that was never changed.
    if (renomeado)
        m_messages.ShowMessage(QString::fromUtf8("O nome de usuário mudou: a senha de \"%1\" passa a ser o novo nome "
                                                 "de usuário e deverá ser trocada no próximo acesso.")
                                   .arg(salvo.UserName));
    // Must precede concluiGravacao, whose signals make listeners read m_usuario and the node.
    AtualizaObjetoDoNoUsuario(salvo);
    concluiGravacao(m_estadoUsuarios);
    return true;
}

// Fills the same fields as CriaNosUsuarios, so a field added to the node must be set in both. It
// also makes the saved record the loaded one, which the next edit or delete starts from.
void TdmUsuariosGrupos::AtualizaObjetoDoNoUsuario(const Usuario &usuario)
{
    auto node = std::make_unique<TUsuario>(usuario.CodParticipante, usuario.UserName);
    node->SMTP = usuario.SMTP;
    node->NomeOrigem = usuario.NomeOrigem;
    node->Login = usuario.Login;
    node->Email = usuario.EMail;
    node->Autentica = usuario.Autentica;
    auto *item = SecurityTreeItem::from(m_selecionado);
    item->SetNode(std::move(node));
    item->setText(usuario.NomePartic);
    item->SetEmEdicao(false);
    m_usuario = usuario;
}

// After a cancelled change the record is read again from the database. After a cancelled insertion
// terminaEdicao has already selected the users root, so the reload is skipped.
void TdmUsuariosGrupos::CancelaUsuario()
{
    if (m_estadoUsuarios == Estado::Navegando)
        return;
    terminaEdicao(m_estadoUsuarios);
    if (TipoNoSelecionado() == ntUsuario)
        carregaUsuarioSelecionado();
}

// Tests the loaded user, not what is typed in the form, and stops at the first match. Entries with
// registroNoLog false are passed over without a query: a user found only in Participantes or
// Grupos can still be renamed, though not deleted.
bool TdmUsuariosGrupos::JaPossuiRegistrosNoLog() const
{
    for (const Rastro &r : kRastros) {
        const QVariant valor = r.porCodigo ? QVariant(m_usuario.CodParticipante) : QVariant(m_usuario.UserName);
        if (r.registroNoLog && existe(QString::fromLatin1(r.tabela), QString::fromLatin1(r.coluna), valor))
            return true;
    }
    return false;
}

// True means that the delete must not go on, either because a rule forbids it or because the user
// did not answer yes. The question comes last, so nobody is asked to confirm a delete that would
// then be refused.
bool TdmUsuariosGrupos::usuarioRecusaExclusao() const
{
    const QString &user = m_usuario.UserName;
    if (m_db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Usuarios")).toInt() == 1) {
        m_messages.ShowMessage(user + QStringLiteral(" é o único usuário existente no momento e não pode ser excluído!"));
        return true;
    }
    // Case is ignored, so "Master" is protected as well.
    if (user.compare(kMaster, Qt::CaseInsensitive) == 0) {
        m_messages.ShowMessage(QStringLiteral("Você não pode excluir o usuário \"master\", \n"
                                              "porque ele é utilizado internamente pelo sistema!"));
        return true;
    }
    // Every entry counts here, whatever its registroNoLog says. The first match decides the
    // message, so the order of kRastros sets which reason the user sees.
    for (const Rastro &r : kRastros) {
        const QVariant valor = r.porCodigo ? QVariant(m_usuario.CodParticipante) : QVariant(user);
        if (existe(QString::fromLatin1(r.tabela), QString::fromLatin1(r.coluna), valor)) {
            m_messages.ShowMessage(QString::fromUtf8(r.mensagem));
            return true;
        }
    }
    return m_messages.MessageDlg(QStringLiteral("Confirma a exclusão do usuário \"%1\"?").arg(m_selecionado->text()),
                                 MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
           != MessageService::mrYes;
}

bool TdmUsuariosGrupos::ExcluiUsuario()
{
    // usuarioRecusaExclusao stands last because it runs queries and opens dialogs; they must not
    // appear when the state, the node type or the permission already rules the delete out.
    if (m_estadoUsuarios != Estado::Navegando || m_statusForm != 0 || TipoNoSelecionado() != ntUsuario
        || !m_sessao.Permissoes().PodeAcessarProcesso(QString::fromUtf8(kPermissaoCadastro)) || usuarioRecusaExclusao())
        return false;
    m_formStatus = 4;
    // A single statement needs no transaction, so the error is caught here instead of in
    // emTransacao. On failure the node and the selection stay as they were.
    try {
        m_db.Execute(QStringLiteral("DELETE FROM Usuarios WHERE CodParticipante = :Codigo"),
                     {{QStringLiteral("Codigo"), m_usuario.CodParticipante}});
    } catch (const DbError &error) {
        m_formStatus = 0;
        m_messages.MessageDlg(error.message(), MessageService::DlgType::Error, MessageService::mbOK);
        return false;
    }
    CancelaInclusaoNo();  // the deleted record's node goes the same way
    m_formStatus = 0;
    return true;
}
