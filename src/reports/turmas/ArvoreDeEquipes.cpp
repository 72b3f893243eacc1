/*
 * Reads the parent of each team once, then answers questions about descent by climbing from a team
 * towards the root in memory. An empty parent is stored as 0, which ends a climb.
 */
#include "reports/turmas/ArvoreDeEquipes.h"

#include "core/db/JetConnection.h"

ArvoreDeEquipes::ArvoreDeEquipes(JetConnection &db)
{
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Codigo, CodEquipePai FROM Equipes"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        m_pais.insert(rs.value(r, 0).toInt(), rs.isNull(r, 1) ? 0 : rs.value(r, 1).toInt());
}

bool ArvoreDeEquipes::EquipeEhPai(int codEquipe, int codAncestral) const
{
    // A chain longer than the table is a loop in the data: it ends there.
    for (int passos = 0; passos <= m_pais.size(); ++passos) {
        // Compared before the parent is looked up, so a team counts as lying under itself.
        if (codEquipe == codAncestral)
            return true;
        const auto pai = m_pais.constFind(codEquipe);
        if (pai == m_pais.cend() || pai.value() == 0)
            return false;
        codEquipe = pai.value();
    }
    return false;
}

bool ArvoreDeEquipes::Aceita(int codEquipe, int codInicial, bool incluiFilhas) const
{
    return incluiFilhas ? EquipeEhPai(codEquipe, codInicial) : codEquipe == codInicial;
}
