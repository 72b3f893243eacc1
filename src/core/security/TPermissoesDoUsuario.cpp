/*
 * Reads a user's grants from the database into a list and answers permission questions from it.
 * The look-ups reach the list through concessoes, which loads it on first use, so Recarrega need
 * not be called beforehand. The hierarchical question climbs from the given team to its parents,
 * one query per step.
 */
#include "core/security/TPermissoesDoUsuario.h"

#include "core/db/JetConnection.h"

#include <QSet>

namespace {

// Ends the climb: equipePai gives it for a team without a row. A real team with this code would
// never be tested as a parent.
constexpr int kSemEquipePai = -10000;

} // namespace

TPermissoesDoUsuario::TPermissoesDoUsuario(JetConnection &db, MessageService &messages, int codigoUsuario)
    : TPermissoes(messages), m_db(db), m_codigoUsuario(codigoUsuario)
{
}

void TPermissoesDoUsuario::Recarrega()
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT DISTINCT Permissoes.Nome, GruposXPermissoes.APartirDe, "
                       "GruposXPermissoes.Permite FROM (GruposXPermissoes INNER JOIN Permissoes "
                       "ON Permissoes.Codigo = GruposXPermissoes.CodPermissao) INNER JOIN "
                       "GruposXUsuarios ON GruposXUsuarios.CodGrupo = GruposXPermissoes.CodGrupo "
                       "WHERE GruposXUsuarios.CodUsuario = :CodUsu AND GruposXPermissoes.Permite "
                       "= 'S' AND GruposXUsuarios.DataExtincao Is Null"),
        {{QStringLiteral("CodUsu"), m_codigoUsuario}});
    // Cleared only after the query has returned, so a query that throws leaves the former grants
    // in place.
    m_concessoes.clear();
    for (const auto &row : rs.rows())
        m_concessoes.append({row.at(0).toString(), row.at(1)});
    m_lidas = true;
}

const QVector<TPermissoesDoUsuario::Concessao> &TPermissoesDoUsuario::concessoes()
{
    if (!m_lidas)
        Recarrega();
    return m_concessoes;
}

bool TPermissoesDoUsuario::PossuiPermissao(const QString &processo)
{
    // The starting team is ignored here: a grant of that name from whichever team is enough.
    for (const Concessao &c : concessoes()) {
        if (c.nome.compare(processo, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TPermissoesDoUsuario::concedidaAPartirDe(const QString &processo, int codEquipe)
{
    for (const Concessao &c : concessoes()) {
        // The null test matters because toInt turns null into 0, which would pass for a grant
        // given from team 0.
        if (c.nome.compare(processo, Qt::CaseInsensitive) == 0 && !c.aPartirDe.isNull()
            && c.aPartirDe.toInt() == codEquipe)
            return true;
    }
    return false;
}

int TPermissoesDoUsuario::equipePai(int codEquipe)
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), codEquipe}});
    return rs.IsEmpty() ? kSemEquipePai : rs.value(0, 0).toInt();
}

// The walk up the teams ends above the root (or a supplier group, which has
// no parent row) and also on a chain that comes back to a team already seen.
bool TPermissoesDoUsuario::PossuiPermissaoHierarquica(const QString &processo, int codEquipe)
{
    QSet<int> vistas;
    int equipe = codEquipe;
    // With team 7 under 3, a grant from 3 is found on the second round. If 3 pointed back to 7
    // without a grant, 7 would already be in vistas and the answer is false.
    while (!vistas.contains(equipe)) {
        if (concedidaAPartirDe(processo, equipe))
            return true;
        vistas.insert(equipe);
        equipe = equipePai(equipe);
        if (equipe == kSemEquipePai)
            break;
    }
    return false;
}
