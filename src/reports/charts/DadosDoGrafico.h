#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"
#include "reports/charts/FiltrosDoGrafico.h"

class JetConnection;

// The rows of a chart: the kinds' builders by family, and the reading of
// what they built into slices or bars.
class DadosDoGrafico
{
public:
    static ConstrucaoDoGrafico Constroi(quint8 tipo, const FiltrosDoGrafico &f, const ContextoDoGrafico &contexto);
    static QVector<PontoDoGrafico> Le(JetConnection &db, const ConstrucaoDoGrafico &construcao);
    // The age bands of the register, by their starting age.
    static QVector<FaixaEtaria> Faixas(JetConnection &db);

    // Slices named by codes take their labels, and equal labels become one
    // slice, in the order of the labels.
    static QVector<PontoDoGrafico> RotulaCodigos(const QVector<PontoDoGrafico> &pontos,
                                                 const QHash<QString, QString> &nomes);
};
