/*
 * Turns the stamps on users, memberships and grants into audit lines. A static table describes
 * each kind: where its rows come from, which columns hold the date and the acting user, and how to
 * word the action. ConsultarAuditoria picks an entry, builds one query around it and stores the
 * lines in m_consulta. The list of users is loaded separately, at construction and on request.
 */
#include "core/users/dtmAuditoria.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"

#include <QVariantMap>


namespace {

// Each kind joins the stamped rows with the user whose name the stamp
// carries (the acting user) and with that user's person.
struct Tipo
{
    const char *nome;
    // A join here comes in its own parentheses, since Jet SQL needs them once the query adds
    // another join around it.
    const char *from;        // the stamped table (alias `alias`) with what its text needs
    const char *alias;
    const char *data;        // the date column of the stamp
    const char *stamp;       // the user-name column of the stamp
    // The aliases given here must match the names that acao passes to campo.
    const char *colunas;     // what the action text reads
    const char *restricao;   // rows of the kind, when not every row
    QString (*acao)(const JetRecordset &, int);
};

QString campo(const JetRecordset &rs, int row, const char *coluna)
{
    return rs.value(row, QString::fromLatin1(coluna)).toString();
}

const char kPermissoesEGrupos[] = "((GruposXPermissoes AS GP LEFT JOIN Permissoes AS PE ON PE.Codigo = GP.CodPermissao)"
                                  " LEFT JOIN Grupos AS G ON G.Codigo = GP.CodGrupo)";
const char kGrupoEPermissao[] = "G.Nome AS NomeGrupo, PE.Nome AS NomePermissao";

const Tipo kTipos[] = {
    {"CriacaoUsuario", "(Usuarios AS U LEFT JOIN Participantes AS P ON P.Codigo = U.CodParticipante)", "U",
     "DataCriacao", "UserNameCriador", "U.UserName AS Criado, P.Nome AS NomeCriado", nullptr,
     [](const JetRecordset &rs, int i) {
         // Passing both values to one arg call fills the places in a single pass, so a "%2" inside
         // a user name is left as it is.
         return QStringLiteral("Criou o usuário de User name \"%1\" chamado %2")
             .arg(campo(rs, i, "Criado"), campo(rs, i, "NomeCriado"));
     }},
    {"UsuarioGrupo",
     "((GruposXUsuarios AS GU LEFT JOIN Participantes AS P ON P.Codigo = GU.CodUsuario)"
     " LEFT JOIN Grupos AS G ON G.Codigo = GU.CodGrupo)",
     "GU", "DataCriacao", "UserNameCriacao", "P.Nome AS NomeMembro, G.Nome AS NomeGrupo", nullptr,
     [](const JetRecordset &rs, int i) {
         return QStringLiteral("Incluiu o usuário %1 ao grupo %2")
             .arg(campo(rs, i, "NomeMembro"), campo(rs, i, "NomeGrupo"));
     }},
    // Grants only: an active or a revoked one; a refused placeholder grants nothing.
    {"PermissaoConcedidaGrupo", kPermissoesEGrupos, "GP", "DataCriacaoPerm", "UserNameCriacao", kGrupoEPermissao,
     "(GP.Permite = 'S' OR GP.DataExtincaoPerm IS NOT NULL)",
     [](const JetRecordset &rs, int i) {
         // A revoked grant belongs to this kind and to the next: its row gives one line for its
         // creation and another for its end.
         return QStringLiteral("Concedeu ao grupo %1 a permissão de \"%2\"")
             .arg(campo(rs, i, "NomeGrupo"), campo(rs, i, "NomePermissao"));
     }},
    {"PermissaoRevogadaGrupo", kPermissoesEGrupos, "GP", "DataExtincaoPerm", "UserNameExtincao", kGrupoEPermissao,
     "GP.DataExtincaoPerm IS NOT NULL",
     [](const JetRecordset &rs, int i) {
         return QStringLiteral("Retirou do grupo %1 a permissão de \"%2\"")
             .arg(campo(rs, i, "NomeGrupo"), campo(rs, i, "NomePermissao"));
     }},
};

// Null when no entry has exactly that name; the comparison is case-sensitive.
const Tipo *tipoDe(const QString &nome)
{
    for (const Tipo &t : kTipos)
        if (nome == QLatin1String(t.nome))
            return &t;
    return nullptr;
}

} // namespace

TdmAuditoria::TdmAuditoria(JetConnection &db, QObject *parent) : QObject(parent), m_db(db)
{
    AtualizaLkpUsuarios();
}

void TdmAuditoria::AtualizaLkpUsuarios()
{
    // Cleared first, so a reload replaces the list. The inner join leaves out users without a
    // person record.
    m_usuarios.clear();
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT U.CodParticipante, U.UserName, P.Nome FROM Usuarios AS U"
                       " INNER JOIN Participantes AS P ON P.Codigo = U.CodParticipante ORDER BY U.UserName, P.Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_usuarios.append({rs.value(i, 0).toInt(), rs.value(i, 1).toString(), rs.value(i, 2).toString()});
}

// Joins conditions with AND as plain text, so one that contains OR must bring its own parentheses,
// as the restriction on grants does. ConsultarAuditoria passes values as query parameters, not
// inside the condition.
void TdmAuditoria::AddWhere(QString &where, const QString &condicao)
{
    if (condicao.trimmed().isEmpty())
        return;
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condicao;
}

const QVector<TdmAuditoria::Linha> &TdmAuditoria::ConsultarAuditoria(const QString &tipo, int codUsuario,
                                                                      const QDate &dataInicial,
                                                                      const QDate &dataFinal)
{
    // The returned reference is to this member: each call overwrites the result of the one before,
    // and an unknown kind leaves it empty.
    m_consulta.clear();
    const Tipo *t = tipoDe(tipo);
    if (!t)
        return m_consulta;
    const QString data = QStringLiteral("%1.%2").arg(QLatin1String(t->alias), QLatin1String(t->data));
    const QString stamp = QStringLiteral("%1.%2").arg(QLatin1String(t->alias), QLatin1String(t->stamp));
    QString where;
    QVariantMap params;
    if (t->restricao)
        AddWhere(where, QString::fromLatin1(t->restricao));
    // Both dates must be valid; with one alone no period applies.
    if (dataInicial.isValid() && dataFinal.isValid()) {
        // Stamps carry their time: the last day counts up to its last second.
        AddWhere(where, QStringLiteral("%1 >= :DataInicial AND %1 < :DataFinal").arg(data));
        // For 1 to 31 March the bounds are 1 March 00:00 and 1 April 00:00, the second excluded.
        params.insert(QStringLiteral("DataInicial"), dataInicial.startOfDay());
        params.insert(QStringLiteral("DataFinal"), dataFinal.addDays(1).startOfDay());
    }
    // This condition also drops rows whose stamp matches no user, since A is null there.
    if (codUsuario > 0) {
        AddWhere(where, QStringLiteral("A.CodParticipante = :CodUsuario"));
        params.insert(QStringLiteral("CodUsuario"), codUsuario);
    }
    // The left joins keep a stamp whose user name matches no user; the code then reads as 0 and
    // the stamped name remains.
    const QString sql =
        QStringLiteral("SELECT %1 AS Data, %2 AS UserNameAtor, A.CodParticipante AS CodAtor, PA.Nome AS NomeAtor, %3"
                       " FROM (%4 LEFT JOIN Usuarios AS A ON A.UserName = %2)"
                       " LEFT JOIN Participantes AS PA ON PA.Codigo = A.CodParticipante%5 ORDER BY %1, %2")
            .arg(data, stamp, QLatin1String(t->colunas), QLatin1String(t->from), where);
    const JetRecordset rs = m_db.Query(sql, params);
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_consulta.append({rs.value(i, QStringLiteral("CodAtor")).toInt(), campo(rs, i, "UserNameAtor"),
                           StoredDate::wallClock(rs.value(i, QStringLiteral("Data"))), t->acao(rs, i),
                           campo(rs, i, "NomeAtor")});
    return m_consulta;
}
