/*
 * Picks the permission name and kind of check for an action on a team, then runs that check, so
 * both trees share one entry point.
 */
#include "teams/PermissaoEquipe.h"

#include "core/security/TPermissoes.h"

PermissaoEquipe::Processo PermissaoEquipe::Para(Acao acao, Topo topo)
{
    if (topo == Topo::Fornecedores) {
        // Indexed by the enum value, so the order must stay that of Acao: Altera is 1 and picks
        // the "Alterar" text.
        static const char *const kFornecedores[] = {"Fornecedores - Incluir grupo de fornecedores",
                                                    "Fornecedores - Alterar grupo de fornecedores",
                                                    "Fornecedores - Excluir grupo de fornecedores"};
        return {QString::fromUtf8(kFornecedores[int(acao)]), false};
    }
    static const char *const kEquipes[] = {"Equipes - Incluir equipes", "Equipes - Alterar equipes",
                                           "Equipes - Remover equipes"};
    // Altera under OutrasEquipes gives "Equipes - Alterar equipes (Outras Equipes)".
    const QString sufixo = topo == Topo::Igreja ? QStringLiteral(" (Organograma)") : QStringLiteral(" (Outras Equipes)");
    return {QString::fromUtf8(kEquipes[int(acao)]) + sufixo, true};
}

bool PermissaoEquipe::Verifica(TPermissoes &permissoes, Acao acao, Topo topo, int codEquipe)
{
    const Processo p = Para(acao, topo);
    return p.hierarquico ? permissoes.PodeAcessarProcessoHierarquico(p.nome, codEquipe)
                         : permissoes.PodeAcessarProcesso(p.nome);
}
