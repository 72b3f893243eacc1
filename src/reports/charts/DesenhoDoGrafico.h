#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"
#include "reports/charts/CrescimentoDaMembresia.h"

#include <QString>

class QChart;
class TMainSettings;

// A chart drawn from its slices or bars with the window's options: the
// title, the legend's place, "Outros", the page of bars, the pie's rotation
// and the depth of the "3D(%)" box, which Qt's charts do not draw and is
// painted here under the pie and beside the bars.
class DesenhoDoGrafico
{
public:
    struct Opcoes
    {
        QString titulo;
        int outrosPercentual = 0;  // 0: no joining
        bool legendaVisivel = true;
        Qt::Alignment legenda = Qt::AlignBottom;
        int porPagina = 0;         // 0: every bar
        int pagina = 1;
        int rotacao = 0;           // degrees
        int profundidade = 0;      // percent; 0 is flat
    };

    // The chart is the caller's.
    static QChart *Torta(const QVector<PontoDoGrafico> &fatias, const Opcoes &opcoes);
    static QChart *Barras(const QVector<PontoDoGrafico> &barras, const Opcoes &opcoes);
    static QChart *Crescimento(const CrescimentoDaMembresia::Series &series, const TMainSettings &settings,
                               const Opcoes &opcoes);

    // "Nome   valor", as the legend lists a slice.
    static QString LegendaDaFatia(const PontoDoGrafico &fatia);

private:
    static QChart *novo(const Opcoes &opcoes);
};
