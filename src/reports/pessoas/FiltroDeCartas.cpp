/*
 * Tests a letter recipient by age band and then by birthday period; both must pass.
 */
#include "reports/pessoas/FiltroDeCartas.h"

#include "core/helpers/U_OV_VarConversion.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/pessoas/TrelListagemEnderecos.h"

int FiltroDeCartas::Idade(const QDate &nascimento, const QDate &hoje)
{
    return nascimento.isValid() ? U_OV_VarConversion::IdadeN(nascimento, hoje) : kSemIdade;
}

bool FiltroDeCartas::Aceita(const ParametrosDosRelatorios &p, const QDate &nascimento, int idade)
{
    // No birth date fails a ticked band. Both ends are inclusive: 18 to 30 keeps 18 and 30.
    if (p.FiltraFaixaFiltro && (idade == kSemIdade || idade < p.IdadeInicialFiltro || idade > p.IdadeFinalFiltro))
        return false;
    return TrelListagemEnderecos::AceitaPeriodo(p.FiltraPeriodoFiltro, nascimento, p.DataInicial, p.DataFinal);
}
