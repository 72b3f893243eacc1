#pragma once

#include <QHash>
#include <QVector>

#include <optional>

class JetConnection;

// The parent links of every team, read in one statement, and the walks up
// the organisation chart. The stored chain is not trusted to end: a walk
// stops at a top (the root team's parent 0, "Outras Equipes" -9998, the
// suppliers' root -9997), at a parent that has no row and at a team it has
// already passed, so a damaged chain never hangs the program.
class HierarquiaEquipes
{
public:
    static constexpr int kCodOutrasEquipes = -9998;
    static constexpr int kCodFornecedores = -9997;

    // Reads the links of every team, active or not.
    explicit HierarquiaEquipes(JetConnection &db);
    // Links given by the caller (code -> parent code).
    explicit HierarquiaEquipes(QHash<int, int> pais);

    // The team's parent code; 0 when the team has no row.
    int RetornaCodEquipePai(int codEquipe) const;
    // True when the codes are equal or the ancestor lies on the team's chain.
    bool EquipeEhPai(int codEquipe, int codAncestral) const;
    // The code of the top-level node the team lies under: the root team's
    // code, -9998 or -9997. Empty when the chain ends nowhere (a missing
    // parent or a cycle).
    std::optional<int> TopoDe(int codEquipe) const;
    // Every team whose chain passes through the code, the code excluded.
    QVector<int> Descendentes(int codEquipe) const;

private:
    static bool ehTopo(int codPai) { return codPai == 0 || codPai == kCodOutrasEquipes || codPai == kCodFornecedores; }

    QHash<int, int> m_pais;
};
