#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"
#include "reports/charts/FiltrosDoGrafico.h"

// The Sunday-school and cell charts: how students and participants divide
// by bond, by class or cell and by age band, how many members take part,
// and how attendance evolved over the period.
class GraficosDeEquipes
{
public:
    static bool EhDestaFamilia(quint8 tipo);
    static ConstrucaoDoGrafico Constroi(quint8 tipo, const FiltrosDoGrafico &f, const ContextoDoGrafico &contexto);
    // The labels of the bonds in these charts, the same whatever the settings say.
    static QHash<QString, QString> RotulosFixosDeVinculo();

private:
    static ConstrucaoDoGrafico recusaDeEscolha(quint8 tipo, const ContextoDoGrafico &contexto);
};
