/*
 * Finds the top-level node above a team and checks the member permission that belongs to that
 * branch.
 */
#include "teams/PermissaoMembros.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "teams/HierarquiaEquipes.h"

const QString PermissaoMembros::kAdicionar = QStringLiteral("Pessoas - Adicionar participante em equipe");
const QString PermissaoMembros::kRemover = QStringLiteral("Pessoas - Remover participante de equipe");

bool PermissaoMembros::Verifica(TSessao &sessao, const QString &acao, int equipe)
{
    const std::optional<int> topo = HierarquiaEquipes(sessao.Conexao()).TopoDe(equipe);
    // No top or the suppliers' node means no check applies, so the answer is yes. This must come
    // before the branch text, which treats any other top as the chart.
    if (!topo || *topo == HierarquiaEquipes::kCodFornecedores)
        return true;
    const QString ramo = *topo == HierarquiaEquipes::kCodOutrasEquipes ? QStringLiteral(" (Outras Equipes)")
                                                                       : QStringLiteral(" (Organograma)");
    return sessao.Permissoes().PodeAcessarProcessoHierarquico(acao + ramo, equipe);
}
