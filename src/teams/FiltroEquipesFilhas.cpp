#include "teams/FiltroEquipesFilhas.h"

#include "teams/HierarquiaEquipes.h"

#include <QStringList>

namespace {

const QString kMembrosDe = QStringLiteral(" And (Participantes.Codigo in (Select CodParticipante From "
                                          "EquipesXParticipantes Where CodEquipe ");

QString condicaoDeFuncao(const FiltroEquipesFilhas::Caixas &c)
{
    if (!c.funcoesVisiveis || c.semFuncao == c.comFuncao)
        return QString();
    return c.semFuncao ? QStringLiteral(" And CodFuncao Is Null ") : QStringLiteral(" And CodFuncao Is Not Null ");
}

} // namespace

// With the teams below, the team itself and each descendant is listed; the
// root team's own row is left out as it always was. The list never comes out
// empty (the team's own code stands alone), so the statement stays valid
// whichever boxes the form shows.
FiltroEquipesFilhas::Fragmento FiltroEquipesFilhas::GeraWhereEquipesFilhas(const HierarquiaEquipes &hierarquia,
                                                                          int codEquipe, Tabela tabela,
                                                                          const Caixas &caixas)
{
    Fragmento f;
    const bool participantes = tabela == Tabela::Participantes;
    if (!caixas.incluiFilhas) {
        f.valores.insert(QStringLiteral("eqFiltro0"), codEquipe);
        f.sql = participantes ? kMembrosDe + QStringLiteral("= :eqFiltro0)) ")
                              : QStringLiteral(" And EquipesXParticipantes.CodEquipe = :eqFiltro0 ");
        return f;
    }
    QVector<int> codigos;
    if (hierarquia.RetornaCodEquipePai(codEquipe) != 0)
        codigos << codEquipe;
    codigos << hierarquia.Descendentes(codEquipe);
    if (codigos.isEmpty())
        codigos << codEquipe;
    QStringList nomes;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("eqFiltro%1").arg(i);
        nomes << QLatin1Char(':') + nome;
        f.valores.insert(nome, codigos.at(i));
    }
    const QString lista = QStringLiteral("in (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
    f.sql = (participantes ? kMembrosDe : QStringLiteral(" And EquipesXParticipantes.CodEquipe ")) + lista
        + condicaoDeFuncao(caixas) + (participantes ? QStringLiteral(")) ") : QString());
    return f;
}
