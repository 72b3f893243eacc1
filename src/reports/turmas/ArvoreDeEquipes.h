#pragma once

#include <QHash>

class JetConnection;

// The tree of teams as the class reports climb it: each team's parent,
// read once per report.
class ArvoreDeEquipes
{
public:
    explicit ArvoreDeEquipes(JetConnection &db);

    // Whether the team is the ancestor itself or lies below it; false for a
    // team not found or a chain that ends (parent 0 or empty) first.
    bool EquipeEhPai(int codEquipe, int codAncestral) const;
    // The starting team's test of the class lists: with the team's children
    // the team or any team below it, else the team alone.
    bool Aceita(int codEquipe, int codInicial, bool incluiFilhas) const;

private:
    QHash<int, int> m_pais;
};
