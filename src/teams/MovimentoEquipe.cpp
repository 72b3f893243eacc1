/*
 * Decides from the two chart nodes and the hierarchy whether a drop is accepted, and words the
 * question that confirms it.
 */
#include "teams/MovimentoEquipe.h"

#include "teams/HierarquiaEquipes.h"

bool MovimentoEquipe::Aceita(const Arraste &a, const HierarquiaEquipes &hierarquia)
{
    if (a.selecionados != 1 || a.formStatus != 0 || !a.origem.ehEquipe || !a.destino.ehEquipe)
        return false;
    if (a.destino.tipo == QLatin1String("U") || a.destino.tipo == QLatin1String("C"))
        return false;
    if (a.origem.legenda == a.destino.legenda || a.destino.legenda == a.legendaPaiDaOrigem)
        return false;
    return !hierarquia.EquipeEhPai(a.destino.codigo, a.origem.codigo);
}

QString MovimentoEquipe::Pergunta(const QString &origem, const QString &destino, bool fornecedores)
{
    const QString texto =
        fornecedores
            ? QStringLiteral("Confirma a movimentação do grupo de fornecedores \"%1\" para o grupo de fornecedores \"%2\"?")
            : QStringLiteral("Confirma a movimentação da equipe \"%1\" para a equipe \"%2\"?");
    // Both names go in with one call, so a name that itself contains "%2" is kept as written
    // instead of being replaced by the target.
    return texto.arg(origem, destino);
}
