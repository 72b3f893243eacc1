/*
 * Tests a yearly date by moving it into the years the period touches and comparing it there with
 * the two ends. Both ends pass through StoredDate::wallClock first, so that they compare with the
 * dates noAno builds. The end is taken as given, so callers pass the last instant of the day.
 */
#include "core/helpers/PeriodoDeAniversario.h"

#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"

QDateTime PeriodoDeAniversario::FimDoDia(const QDate &dia)
{
    return StoredDate::wallClock(dia, QTime(23, 59, 59, 999));
}

QString PeriodoDeAniversario::Texto(const QDate &inicio, const QDate &fim)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return inicio.toString(formato) + QStringLiteral(" a ") + fim.toString(formato);
}

QDateTime PeriodoDeAniversario::noAno(const QDate &data, int ano)
{
    return U_OV_VarConversion::DataSem2902(ano, data.month(), data.day(), 0, 0, 0, 0);
}

bool PeriodoDeAniversario::Contem(const QDate &data, const QDateTime &inicioDado, const QDateTime &fimDado)
{
    if (!data.isValid() || !inicioDado.isValid() || !fimDado.isValid())
        return false;
    // Compared by their own fields, as the stored dates are: no time zone between them.
    const QDateTime inicio = StoredDate::wallClock(inicioDado);
    const QDateTime fim = StoredDate::wallClock(fimDado);
    const int anoInicial = inicio.date().year();
    const int anoFinal = fim.date().year();
    if (anoInicial > anoFinal || fim < inicio)
        return false;
    if (anoInicial == anoFinal) {
        const QDateTime d = noAno(data, anoInicial);
        return d >= inicio && d <= fim;
    }
    // A year between the two ends holds every date.
    if (anoFinal - anoInicial > 1)
        return true;
    // Here the ends lie in neighbouring years. For 20/12/2025 to 10/01/2026 and a birth on 5
    // January, 05/01/2025 comes before the start, but 05/01/2026 is not after the end, so the date
    // is in.
    const QDateTime noInicio = noAno(data, anoInicial);
    if (noInicio >= inicio && noInicio <= FimDoDia(QDate(anoInicial, 12, 31)))
        return true;
    return noAno(data, anoFinal) <= fim;
}
