#pragma once

#include <QString>

class TPermissoes;

// Which permission a team action checks: in the suppliers tree the plain
// supplier-group permission; in the organisation chart the hierarchical team
// permission of the top-level node the team lies under, the church's
// ("(Organograma)") or "Outras Equipes" ("(Outras Equipes)").
class PermissaoEquipe
{
public:
    enum class Acao { Nova, Altera, Exclui };
    enum class Topo { Igreja, OutrasEquipes, Fornecedores };

    struct Processo
    {
        QString nome;
        bool hierarquico = false;
    };

    static Processo Para(Acao acao, Topo topo);
    // Checks it for the team (telling the user when refused).
    static bool Verifica(TPermissoes &permissoes, Acao acao, Topo topo, int codEquipe);
};
