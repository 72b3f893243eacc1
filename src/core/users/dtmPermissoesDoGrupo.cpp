/*
 * Loads, edits and saves the two check lists of a security group: its permissions and its members.
 * Each entry holds its state as loaded beside its state as edited; a save writes the differences
 * in one transaction, then reloads. Editing starts with one of the Altera methods, which set the
 * form status held by TdmUsuariosGrupos; marking, saving and cancelling work only under the
 * matching status, so one list is edited at a time. Ended grants and memberships are stamped and
 * kept, not deleted, and LastAdministratorGuard is asked before an end that could leave no
 * administrator.
 */
#include "core/users/dtmPermissoesDoGrupo.h"

#include "core/db/JetConnection.h"
#include "core/helpers/TextoPtBr.h"
#include "core/services/MessageService.h"
#include "core/users/LastAdministratorGuard.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/users/dtmUsuariosGrupos.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

namespace {

const QString kPermissaoNaoEncontrada = QStringLiteral("Registro de permissão não encontrado!");
const QString kSalvas = QStringLiteral("Alterações salvas com sucesso!");

QString processoCadastro()
{
    return QString::fromUtf8(TdmUsuariosGrupos::kPermissaoCadastro);
}

// A null column means no team; toInt alone would give 0, which would pass for a team's code.
int codigoOuNenhum(const QVariant &value)
{
    return value.isNull() ? TdmPermissoesDoGrupo::kNenhum : value.toInt();
}

} // namespace

TdmPermissoesDoGrupo::TdmPermissoesDoGrupo(TdmUsuariosGrupos &usuariosGrupos, QObject *parent)
    : QObject(parent), m_ug(usuariosGrupos)
{
}

bool TdmPermissoesDoGrupo::EditandoPermissoes() const
{
    return m_ug.StatusFormSeguranca() == kEditandoPermissoes;
}

bool TdmPermissoesDoGrupo::EditandoUsuarios() const
{
    return m_ug.StatusFormSeguranca() == kEditandoUsuarios;
}

// True for a grant whose permission is not in the enabled catalogue. Offered entries have no grant
// code, so they do not count.
bool TdmPermissoesDoGrupo::naoEncontrada(const TPermissaoDoGrupo &item) const
{
    return item.Codigo != kNenhum && !m_catalogo.contains(item.CodPermissao);
}

// Rebuilds the permission list from the database, dropping marks not yet saved. The catalogue
// comes first because the missing-record check and the hierarchy type are both looked up in it.
void TdmPermissoesDoGrupo::CarregaPermissoes(int codGrupo)
{
    // Both loaders set this one group code, and the reload after a save or cancel uses it, so the
    // two lists should be loaded for the same group. Writes use the item's own CodGrupo.
    m_codGrupo = codGrupo;
    m_catalogo.clear();
    // A disabled permission is absent from this map but can still come back from the grants query,
    // which does not filter on Habilitada; that is how naoEncontrada becomes true.
    const JetRecordset catalogo =
        m_ug.db().Query(QStringLiteral("SELECT Codigo, APartirDe FROM Permissoes WHERE Habilitada = 'S'"));
    for (int i = 0; i < catalogo.RecordCount(); ++i)
        m_catalogo.insert(catalogo.value(i, 0).toInt(), catalogo.value(i, 1).toString());

    // The active grants of the group, then every offered permission it does not hold.
    const JetRecordset rs = m_ug.db().Query(
        QStringLiteral("SELECT GP.Codigo, GP.CodPermissao, GP.Permite, GP.DataCriacaoPerm, GP.APartirDe, P.Nome"
                       " FROM GruposXPermissoes AS GP INNER JOIN Permissoes AS P ON P.Codigo = GP.CodPermissao"
                       " WHERE GP.CodGrupo = :CodGrupo AND GP.Permite <> 'N'"
                       " UNION SELECT -9999, P.Codigo, 'N', NULL, -9999, P.Nome FROM Permissoes AS P"
                       " WHERE P.Habilitada = 'S' AND P.Codigo NOT IN (SELECT CodPermissao FROM GruposXPermissoes"
                       " WHERE CodGrupo = :CodGrupo AND Permite = 'S') ORDER BY Nome"),
        {{QStringLiteral("CodGrupo"), codGrupo}});
    m_permissoes.clear();
    QSet<QString> nomes;
    bool faltaRegistro = false;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        TPermissaoDoGrupo item;
        item.Nome = rs.value(i, 5).toString();
        // The list holds one entry per name; of rows sharing a name, the first read stays.
        if (nomes.contains(item.Nome))
            continue;
        nomes.insert(item.Nome);
        item.Codigo = rs.value(i, 0).toInt();
        item.CodPermissao = rs.value(i, 1).toInt();
        item.CodGrupo = codGrupo;
        item.PermiteOld = item.PermiteNew = rs.value(i, 2).toString() == QStringLiteral("S");
        item.DataCriacao = item.Codigo == kNenhum ? QDateTime(QDate(1901, 1, 1), QTime(0, 0))
                                                  : StoredDate::wallClock(rs.value(i, 3));
        // A permission outside the catalogue yields an empty text here and so counts as not
        // hierarchical.
        item.TipoHierarquia = m_catalogo.value(item.CodPermissao);
        faltaRegistro = faltaRegistro || naoEncontrada(item);
        if (item.Hierarquica())
            item.APartirDeOld = item.APartirDeNew = codigoOuNenhum(rs.value(i, 4));
        m_permissoes.append(item);
    }
    if (faltaRegistro)
        m_ug.messages().ShowMessage(kPermissaoNaoEncontrada);
    emit permissoesAlteradas();
}

// Rebuilds the member list from the active members and all other users, sorted together by name. A
// membership with an end date does not count, so a former member is offered again.
void TdmPermissoesDoGrupo::CarregaUsuarios(int codGrupo)
{
    m_codGrupo = codGrupo;
    const JetRecordset rs = m_ug.db().Query(
        QStringLiteral("SELECT GU.Codigo, GU.CodUsuario, GU.DataCriacao, P.Nome AS NomeUsuario, U.UserName,"
                       " 'S' AS Pertence FROM (GruposXUsuarios AS GU INNER JOIN Usuarios AS U"
                       " ON U.CodParticipante = GU.CodUsuario) LEFT JOIN Participantes AS P ON P.Codigo = GU.CodUsuario"
                       " WHERE GU.CodGrupo = :CodGrupo1 AND GU.DataExtincao IS NULL"
                       " UNION ALL SELECT -9999, U.CodParticipante, NULL, P.Nome, U.UserName, 'N'"
                       " FROM Usuarios AS U LEFT JOIN Participantes AS P ON P.Codigo = U.CodParticipante"
                       " WHERE U.CodParticipante NOT IN (SELECT CodUsuario FROM GruposXUsuarios"
                       " WHERE CodGrupo = :CodGrupo2 AND DataExtincao IS NULL) ORDER BY NomeUsuario, UserName"),
        {{QStringLiteral("CodGrupo1"), codGrupo}, {QStringLiteral("CodGrupo2"), codGrupo}});
    m_usuarios.clear();
    QSet<int> vistos;
    QHash<QString, int> porNome;
    // Runs parallel to m_usuarios: both are appended to after the duplicate check, so the same
    // index means the same user in each.
    QStringList userNames;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        TUsuarioDoGrupo item;
        item.CodUsuario = rs.value(i, 1).toInt();
        // Two users may be the same person's namesakes: each user is one item.
        if (vistos.contains(item.CodUsuario))
            continue;
        vistos.insert(item.CodUsuario);
        item.Codigo = rs.value(i, 0).toInt();
        item.CodGrupo = codGrupo;
        item.PertenceOld = item.PertenceNew = rs.value(i, 5).toString() == QStringLiteral("S");
        item.DataCriacao = item.Codigo == kNenhum ? QDateTime(QDate(1901, 1, 1), QTime(0, 0))
                                                  : StoredDate::wallClock(rs.value(i, 2));
        item.Nome = rs.value(i, 3).toString();
        if (item.Nome.isEmpty())
            item.Nome = rs.value(i, 4).toString();
        // Counted on the plain names before suffixes are added: two users named Maria, with user
        // names m1 and m2, become "Maria (m1)" and "Maria (m2)".
        ++porNome[item.Nome];
        userNames.append(rs.value(i, 4).toString());
        m_usuarios.append(item);
    }
    // Namesakes are told apart by their user names.
    for (int i = 0; i < m_usuarios.size(); ++i)
        if (porNome.value(m_usuarios[i].Nome) > 1)
            m_usuarios[i].Nome += QStringLiteral(" (%1)").arg(userNames.at(i));
    emit usuariosAlterados();
}

QVector<TdmPermissoesDoGrupo::Equipe> TdmPermissoesDoGrupo::EquipesIncluindoOutras() const
{
    // The extra entry is sorted with the teams, so it need not come first.
    QVector<Equipe> result{{kOutrasEquipes, QStringLiteral("Outras Equipes")}};
    const JetRecordset rs = m_ug.db().Query(QStringLiteral("SELECT Codigo, Nome FROM Equipes"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        result.append({rs.value(i, 0).toInt(), rs.value(i, 1).toString()});
    std::stable_sort(result.begin(), result.end(),
                     [](const Equipe &a, const Equipe &b) { return TextoPtBr::Compara(a.Nome, b.Nome) < 0; });
    return result;
}

// Starts an edit only from status 0, when no other edit is open; the right is asked for only after
// that test passes.
bool TdmPermissoesDoGrupo::AlteraPermissoes()
{
    if (m_ug.StatusFormSeguranca() != 0 || !m_ug.sessao().Permissoes().PodeAcessarProcesso(processoCadastro()))
        return false;
    m_ug.SetStatusFormSeguranca(kEditandoPermissoes);
    return true;
}

bool TdmPermissoesDoGrupo::AlteraUsuarios()
{
    if (m_ug.StatusFormSeguranca() != 0 || !m_ug.sessao().Permissoes().PodeAcessarProcesso(processoCadastro()))
        return false;
    m_ug.SetStatusFormSeguranca(kEditandoUsuarios);
    return true;
}

// Changes the edited mark only; the database waits for GravaPermissoes. Returns false outside the
// edit or for an index off the list, and then nothing changes.
bool TdmPermissoesDoGrupo::MarcaPermissao(int index, bool marcada)
{
    if (!EditandoPermissoes() || index < 0 || index >= m_permissoes.size())
        return false;
    m_permissoes[index].PermiteNew = marcada;
    return true;
}

bool TdmPermissoesDoGrupo::MarcaUsuario(int index, bool marcado)
{
    if (!EditandoUsuarios() || index < 0 || index >= m_usuarios.size())
        return false;
    m_usuarios[index].PertenceNew = marcado;
    return true;
}

void TdmPermissoesDoGrupo::DefineEquipe(int index, int codEquipe)
{
    if (!EditandoPermissoes() || index < 0 || index >= m_permissoes.size())
        return;
    TPermissaoDoGrupo &item = m_permissoes[index];
    // A team is kept only for a hierarchical permission. For others the field goes back to
    // kNenhum, so a stray pick does not make the item look altered.
    item.APartirDeNew = item.Hierarquica() ? codEquipe : kNenhum;
}

void TdmPermissoesDoGrupo::MarcaTodas(bool marcar)
{
    // Every name begins with the empty text, so this reaches the whole list.
    MarcaArea(QString(), marcar);
}

void TdmPermissoesDoGrupo::MarcaArea(const QString &area, bool marcar)
{
    if (!EditandoPermissoes())
        return;
    for (TPermissaoDoGrupo &item : m_permissoes)
        if (item.Nome.left(area.size()) == area)
            item.PermiteNew = marcar;
    emit permissoesAlteradas();
}

// The area is the text before the first " -": "Segurança - Cadastrar grupos" gives "Segurança".
// Without that mark the result is empty, which MarcaArea would take as the whole list.
QString TdmPermissoesDoGrupo::AreaDe(const QString &caption)
{
    const qsizetype fim = caption.indexOf(QStringLiteral(" -"));
    return fim < 0 ? QString() : caption.left(fim);
}

// Tells the caller whether the entry takes a team, and reports a grant with no enabled permission
// each time it is selected.
bool TdmPermissoesDoGrupo::SelecionaPermissao(int index)
{
    if (index < 0 || index >= m_permissoes.size())
        return false;
    const TPermissaoDoGrupo &item = m_permissoes.at(index);
    if (naoEncontrada(item))
        m_ug.messages().ShowMessage(kPermissaoNaoEncontrada);
    return item.Hierarquica();
}

// Looks at every marked entry, changed or not, so a hierarchical grant loaded with a null team
// also holds up the save. Returns the first such index, or -1.
int TdmPermissoesDoGrupo::ItemSemEquipe() const
{
    for (int i = 0; i < m_permissoes.size(); ++i) {
        const TPermissaoDoGrupo &item = m_permissoes.at(i);
        if (item.PermiteNew && item.Hierarquica() && item.APartirDeNew == kNenhum)
            return i;
    }
    return -1;
}

// Leaves the edit only if it is the one named by modo. The false result lets the cancel methods
// skip their reload, and an edit of the other kind stays open.
bool TdmPermissoesDoGrupo::sairDaEdicao(quint8 modo)
{
    if (m_ug.StatusFormSeguranca() != modo)
        return false;
    m_ug.SetStatusFormSeguranca(0);
    return true;
}

bool TdmPermissoesDoGrupo::GravaPermissoes()
{
    if (!EditandoPermissoes() || !m_ug.sessao().Permissoes().PodeAcessarProcesso(processoCadastro()))
        return false;
    const int semEquipe = ItemSemEquipe();
    if (semEquipe >= 0) {
        m_ug.messages().ShowMessage(
            QStringLiteral("A permissão \"%1\" é do tipo hierárquica e você se esqueceu de preencher o item a partir do "
                           "qual esta permissão deverá ser concedida.")
                .arg(m_permissoes.at(semEquipe).Nome));
        emit itemSemEquipe(semEquipe);
        return false;
    }
    // Read once, so all stamps of this save are equal; a replaced grant ends at the moment its
    // successor begins.
    const QDateTime agora = m_ug.sessao().DataHoraSistema();
    // Nothing saved (another station kept the database busy): the changes
    // stay on the screen for another try.
    if (!m_ug.emTransacao([&] {
            for (const TPermissaoDoGrupo &item : std::as_const(m_permissoes))
                if (item.Alterada())
                    gravaPermissao(item, agora);
        }))
        return false;
    sairDaEdicao(kEditandoPermissoes);
    // The logged user's own rights follow the change at once.
    m_ug.sessao().Permissoes().Recarrega();
    // Reloading brings in the codes of new grants and makes old and new equal again; an item
    // refused by the guard shows its stored mark.
    CarregaPermissoes(m_codGrupo);
    m_ug.messages().ShowMessage(kSalvas);
    return true;
}

// Writes one altered entry. Unmarked to marked inserts; marked to unmarked retires; marked with
// another team does both. An entry that was and stays unmarked writes nothing, even if its team
// was changed.
void TdmPermissoesDoGrupo::gravaPermissao(const TPermissaoDoGrupo &item, const QDateTime &agora)
{
    if (!item.PermiteOld) {
        if (item.PermiteNew)
            incluiPermissaoNoGrupo(item, agora);
        return;
    }
    // Asked only when the grant is taken away, not on a change of team, and only for the
    // permission that carries security administration.
    if (!item.PermiteNew && item.CodPermissao == LastAdministratorGuard::kPermissaoCadastro
        && LastAdministratorGuard(m_ug.db()).DeixariaSemAdministrador({-1, item.CodGrupo, -1})) {
        m_ug.messages().ShowMessage(
            QStringLiteral("A permissão \"%1\" não pode ser retirada deste grupo porque nenhum outro usuário ficaria "
                           "com direitos de cadastrar usuários, grupos e permissões. Para retirá-la você deverá dar "
                           "este direito a um outro usuário.")
                .arg(item.Nome));
        return;
    }
    // A changed team retires the grant and writes a new one.
    m_ug.db().Execute(QStringLiteral("UPDATE GruposXPermissoes SET DataExtincaoPerm = :Agora,"
                                     " UserNameExtincao = :UserName, Permite = 'N'"
                                     " WHERE CodGrupo = :CodGrupo AND CodPermissao = :CodPermissao AND Permite = 'S'"),
                      {{QStringLiteral("Agora"), agora},
                       {QStringLiteral("UserName"), m_ug.sessao().UserNameLogado()},
                       {QStringLiteral("CodGrupo"), item.CodGrupo},
                       {QStringLiteral("CodPermissao"), item.CodPermissao}});
    if (item.PermiteNew)
        incluiPermissaoNoGrupo(item, agora);
}

void TdmPermissoesDoGrupo::incluiPermissaoNoGrupo(const TPermissaoDoGrupo &item, const QDateTime &agora)
{
    // A team of kNenhum is stored as null, the reverse of codigoOuNenhum, so the marker value
    // stays out of the table.
    m_ug.db().Execute(
        QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, DataCriacaoPerm,"
                       " UserNameCriacao, APartirDe) VALUES (:CodPermissao, :CodGrupo, 'S', :Agora, :UserName,"
                       " :APartirDe)"),
        {{QStringLiteral("CodPermissao"), item.CodPermissao},
         {QStringLiteral("CodGrupo"), item.CodGrupo},
         {QStringLiteral("Agora"), agora},
         {QStringLiteral("UserName"), m_ug.sessao().UserNameLogado()},
         {QStringLiteral("APartirDe"), item.APartirDeNew == kNenhum ? QVariant() : QVariant(item.APartirDeNew)}});
}

void TdmPermissoesDoGrupo::CancelaPermissoes()
{
    if (sairDaEdicao(kEditandoPermissoes))
        CarregaPermissoes(m_codGrupo);
}

bool TdmPermissoesDoGrupo::GravaUsuarios()
{
    if (!EditandoUsuarios() || !m_ug.sessao().Permissoes().PodeAcessarProcesso(processoCadastro()))
        return false;
    if (!m_ug.emTransacao([&] {
            for (const TUsuarioDoGrupo &item : std::as_const(m_usuarios))
                if (item.Alterado())
                    gravaUsuario(item);
        }))
        return false;
    sairDaEdicao(kEditandoUsuarios);
    m_ug.sessao().Permissoes().Recarrega();
    CarregaUsuarios(m_codGrupo);
    m_ug.messages().ShowMessage(kSalvas);
    return true;
}

// Called only for altered entries, so PertenceOld alone decides: false means a new membership,
// true means one to end.
void TdmPermissoesDoGrupo::gravaUsuario(const TUsuarioDoGrupo &item)
{
    JetConnection &db = m_ug.db();
    const QDateTime agora = m_ug.sessao().DataHoraSistema();
    const QString userName = m_ug.sessao().UserNameLogado();
    if (!item.PertenceOld) {
        db.Execute(QStringLiteral("INSERT INTO GruposXUsuarios (CodUsuario, CodGrupo, DataCriacao, UserNameCriacao)"
                                  " VALUES (:CodUsuario, :CodGrupo, :Agora, :UserName)"),
                   {{QStringLiteral("CodUsuario"), item.CodUsuario},
                    {QStringLiteral("CodGrupo"), item.CodGrupo},
                    {QStringLiteral("Agora"), agora},
                    {QStringLiteral("UserName"), userName}});
        return;
    }
    // The count runs on the same connection after the earlier writes of this loop. With two
    // administrators, each through one membership and both unmarked, the first is ended and the
    // second, now the last, is refused.
    if (LastAdministratorGuard(db).DeixariaSemAdministrador({item.Codigo, -1, -1})) {
        m_ug.messages().ShowMessage(
            QStringLiteral("\"%1\" no momento é o único usuário que possui direitos de cadastrar usuários, grupos e "
                           "permissões. Para excluí-lo do grupo você deverá dar este direito a um outro usuário.")
                .arg(item.Nome));
        return;
    }
    // Matches by the membership's code, so the user's memberships in other groups stay active.
    db.Execute(QStringLiteral("UPDATE GruposXUsuarios SET DataExtincao = :Agora, UserNameExtincao = :UserName"
                              " WHERE Codigo = :Codigo"),
               {{QStringLiteral("Agora"), agora},
                {QStringLiteral("UserName"), userName},
                {QStringLiteral("Codigo"), item.Codigo}});
}

void TdmPermissoesDoGrupo::CancelaUsuarios()
{
    if (sairDaEdicao(kEditandoUsuarios))
        CarregaUsuarios(m_codGrupo);
}
