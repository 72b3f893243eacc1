/*
 * Tries years, then months, then days, and words the first unit that reaches one. A start date
 * after today reaches none in months or days and ends as an empty text.
 */
#include "reports/pessoas/TextoDeIdade.h"

#include "core/helpers/U_OV_VarConversion.h"

namespace {

QString emPalavras(int n, const char *um, const char *varios)
{
    return n == 1 ? QStringLiteral("1 ") + QString::fromUtf8(um) : QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(varios);
}

} // namespace

// The last month counts once its day is reached: 20/01 to 10/03 is 2 minus 1, so 1. From 31/01 to
// 28/02 it is 0, and Idade() goes on to days.
int TextoDeIdade::Meses(const QDate &desde, const QDate &hoje)
{
    int meses = (hoje.year() - desde.year()) * 12 + hoje.month() - desde.month();
    if (hoje.day() < desde.day())
        --meses;
    return meses;
}

QString TextoDeIdade::Idade(const QDate &desde, const QDate &hoje)
{
    if (!desde.isValid())
        return {};
    const int anos = U_OV_VarConversion::IdadeN(desde, hoje);
    if (anos == -9999) // the zero date of older databases: no date
        return {};
    if (anos >= 1)
        return emPalavras(anos, "ano", "anos");
    const int meses = Meses(desde, hoje);
    if (meses >= 1)
        return emPalavras(meses, "mês", "meses");
    const qint64 dias = desde.daysTo(hoje);
    return dias >= 1 ? emPalavras(int(dias), "dia", "dias") : QString();
}
