/*
 * Loads the team-to-parent links into a hash once and answers the questions about ancestry from
 * memory. The object keeps that snapshot, so links changed in the database later are not seen
 * until a new one is built. The upward walks each keep a set of the teams passed, which ends them
 * on a cycle.
 */
#include "teams/HierarquiaEquipes.h"

#include "core/db/JetConnection.h"

#include <QSet>

#include <algorithm>

HierarquiaEquipes::HierarquiaEquipes(JetConnection &db)
{
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Codigo, CodEquipePai FROM Equipes"));
    for (const QVector<QVariant> &linha : rs.rows())
        m_pais.insert(linha.at(0).toInt(), linha.at(1).toInt());
}

HierarquiaEquipes::HierarquiaEquipes(QHash<int, int> pais) : m_pais(std::move(pais)) {}

int HierarquiaEquipes::RetornaCodEquipePai(int codEquipe) const
{
    return m_pais.value(codEquipe, 0);
}

bool HierarquiaEquipes::EquipeEhPai(int codEquipe, int codAncestral) const
{
    if (codEquipe == codAncestral)
        return true;
    QSet<int> passadas;
    int atual = codEquipe;
    while (m_pais.contains(atual) && !passadas.contains(atual)) {
        passadas.insert(atual);
        const int pai = m_pais.value(atual);
        // Tested before the stop at 0, so asking for ancestor 0 is true for a team whose chain
        // reaches a parent of 0.
        if (pai == codAncestral)
            return true;
        if (pai == 0)
            return false;
        atual = pai;
    }
    return false;
}

std::optional<int> HierarquiaEquipes::TopoDe(int codEquipe) const
{
    // These two codes are tops in themselves and need no row in the hash.
    if (codEquipe == kCodOutrasEquipes || codEquipe == kCodFornecedores)
        return codEquipe;
    QSet<int> passadas;
    int atual = codEquipe;
    while (m_pais.contains(atual) && !passadas.contains(atual)) {
        passadas.insert(atual);
        const int pai = m_pais.value(atual);
        if (pai == 0)
            return atual;
        // A parent of -9998 or -9997 is itself the answer, while a parent of 0 makes the current
        // team the top.
        if (ehTopo(pai))
            return pai;
        atual = pai;
    }
    return std::nullopt;
}

QVector<int> HierarquiaEquipes::Descendentes(int codEquipe) const
{
    QVector<int> filhas;
    for (auto it = m_pais.cbegin(); it != m_pais.cend(); ++it) {
        // Walks up from every team instead of down from this one, so the cost grows with the
        // number of teams times the depth.
        if (it.key() != codEquipe && EquipeEhPai(it.key(), codEquipe))
            filhas << it.key();
    }
    // QHash has no fixed order; sorting makes the result repeatable.
    std::sort(filhas.begin(), filhas.end());
    return filhas;
}
