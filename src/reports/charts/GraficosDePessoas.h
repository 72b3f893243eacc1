#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"
#include "reports/charts/FiltrosDoGrafico.h"

// The people charts: how the church's people divide by neighbourhood, age
// band, sex, blood type, bond, schooling, civil state, qualification and
// congregation, and the monthly numbers kept for a legal person.
class GraficosDePessoas
{
public:
    static bool EhDestaFamilia(quint8 tipo);
    static ConstrucaoDoGrafico Constroi(quint8 tipo, const FiltrosDoGrafico &f, const ContextoDoGrafico &contexto);

    // The slices of the age bands over the rows that "de" and "onde" give
    // (alias P for the person), each band by its birth dates, then the
    // persons without a birth date; shared by the class and cell charts.
    static void FaixasEtarias(ConsultaDoGrafico &c, const QString &de, const QString &onde,
                              const QString &ondeSemData, const ContextoDoGrafico &contexto);
    // The latest birth date of someone who has turned "anos" on "hoje".
    static QDate NascidoAte(const QDate &hoje, int anos);

private:
    static QString filtros(const FiltrosDoGrafico &f, ConsultaDoGrafico &c);
    static void porExpressao(ConsultaDoGrafico &c, const QString &nome, const QString &de, const QString &onde);
};
