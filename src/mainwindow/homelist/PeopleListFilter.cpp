#include "mainwindow/homelist/PeopleListFilter.h"

#include "core/helpers/PeriodoDeAniversario.h"
#include "core/helpers/U_OV_VarConversion.h"

bool PeopleListFilter::Aceita(const QDate &nascimento, const QDate &hoje) const
{
    if (FiltraFaixaFiltro) {
        if (!nascimento.isValid())
            return false;
        const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje);
        if (idade < IdadeInicialFiltro || idade > IdadeFinalFiltro)
            return false;
    }
    if (!FiltraPeriodoFiltro)
        return true;
    // The people list takes everybody for a period that ends in a year before it starts.
    if (nascimento.isValid() && DataInicialAniv.date().year() > DataFinalAniv.date().year())
        return true;
    return PeriodoDeAniversario::Contem(nascimento, DataInicialAniv, DataFinalAniv);
}
