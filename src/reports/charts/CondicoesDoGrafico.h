#pragma once

#include "reports/CondicoesDePessoas.h"
#include "reports/charts/ConsultaDoGrafico.h"
#include "reports/charts/FiltrosDoGrafico.h"

#include <QDateTime>

// The conditions the chart kinds share, over the people table under the
// alias P; each binds its values into the statement it is written for.
// Bonds, activity and congregation are the people criteria's own conditions.
class CondicoesDoGrafico
{
public:
    // The ticked bonds; none ticked selects nobody. Every code is a
    // physical person's, so legal persons never pass.
    static QString CalculaVinculos(const FiltrosDoGrafico &f, ConsultaDoGrafico &c);
    // The ticked activity states ("S", "N"); neither ticked selects nobody.
    static QString CalculaAtividade(const FiltrosDoGrafico &f, ConsultaDoGrafico &c);
    // Where the person attends; empty when every place counts.
    static QString RetornaSQLCongrega(const FiltrosDoGrafico &f, ConsultaDoGrafico &c);
    // The column lies in the window's period, from the first day of the
    // initial month at 00:00:00 to the last day of the final month at 23:59:59.
    static QString RetornaSQLEntreDatasDeJvSpEdt(const QString &coluna, const FiltrosDoGrafico &f,
                                                 ConsultaDoGrafico &c);
    static QDateTime InicioDoPeriodo(const FiltrosDoGrafico &f);
    static QDateTime FimDoPeriodo(const FiltrosDoGrafico &f);
    // "01" to "12".
    static QString MesCom2Digitos(int mes);

    // The conditions joined by " AND ", leaving out the empty ones.
    static QString E(const QStringList &condicoes);

private:
    static CondicoesDePessoas DasPessoas(ConsultaDoGrafico &c);
};
