#include "mainwindow/homelist/PeopleListFilter.h"

#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"

namespace {

QDateTime aniversarioNoAno(const QDate &nascimento, int ano)
{
    // 29 February falls on 28 February in a year that has none.
    return U_OV_VarConversion::DataSem2902(ano, nascimento.month(), nascimento.day(), 0, 0, 0, 0);
}

// The last instant of a day: the whole day belongs to the period.
QDateTime fimDoDia(const QDate &dia)
{
    return StoredDate::wallClock(dia, QTime(23, 59, 59, 999));
}

} // namespace

bool PeopleListFilter::Aceita(const QDate &nascimento, const QDate &hoje) const
{
    if (FiltroIdade) {
        if (!nascimento.isValid())
            return false;
        const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje);
        if (idade < IdadeMinima || idade > IdadeMaxima)
            return false;
    }
    return !FiltroAniversario || aceitaAniversario(nascimento);
}

bool PeopleListFilter::aceitaAniversario(const QDate &nascimento) const
{
    if (!nascimento.isValid())
        return false;
    // Compared by their own fields, as the birthdays are: no time zone between them.
    const QDateTime inicio = StoredDate::wallClock(DataInicialAniv);
    const int anoInicial = DataInicialAniv.date().year();
    const int anoFinal = DataFinalAniv.date().year();
    if (anoInicial > anoFinal)
        return true;
    if (anoInicial == anoFinal) {
        const QDateTime b = aniversarioNoAno(nascimento, anoInicial);
        return b >= inicio && b <= fimDoDia(DataFinalAniv.date());
    }
    const QDateTime noInicio = aniversarioNoAno(nascimento, anoInicial);
    if (noInicio >= inicio && noInicio <= fimDoDia(QDate(anoInicial, 12, 31)))
        return true;
    const QDateTime noFim = aniversarioNoAno(nascimento, anoFinal);
    return noFim >= StoredDate::wallClock(QDate(anoFinal, 1, 1))
           && noFim <= fimDoDia(DataFinalAniv.date());
}
