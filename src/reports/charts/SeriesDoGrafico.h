#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"

#include <QSize>

// What the chart window does to a drawn chart, apart from drawing it: the
// slices joined into "Outros", the pages of bars, the steps of its size and
// the title it is given.
class SeriesDoGrafico
{
public:
    // Every slice whose share is at or below the percentage becomes part of
    // one last slice "Outros"; nothing is joined while no slice is that small.
    static QVector<PontoDoGrafico> JuntaOutros(const QVector<PontoDoGrafico> &fatias, int percentual);

    // Pages of at most "porPagina" bars (0: every bar on one page).
    static int NumeroDePaginas(int barras, int porPagina);
    static QVector<PontoDoGrafico> Pagina(const QVector<PontoDoGrafico> &barras, int porPagina, int pagina);
    static QString RotuloDaPagina(int pagina, int paginas);
    // A whole number above zero, or nothing.
    static std::optional<int> BarrasPorPagina(const QString &texto);

    // A step of the width (height): 10 pixels while the chart stays inside
    // its panel (with a margin) and above 100 pixels; otherwise unchanged.
    static int AumentaLargura(int largura, int larguraDoPainel);
    static int DiminuiLargura(int largura);
    static int AumentaAltura(int altura, int alturaDoPainel);
    static int DiminuiAltura(int altura);
    // The place that centres a chart of this size in its panel.
    static QPoint Centraliza(const QSize &grafico, const QSize &painel);

    // The first line of the title for the kind's title and the choices made.
    struct Titulo
    {
        QString doTipo;            // the kinds list's text
        int valorInicial = 0;      // of the growth chart
        QString equipe;            // the class or cell chosen
        QString tipoQualificacao;
        QString pessoaJuridica;
        QString tipoInformacao;
    };
    static QString MontaTitulo(const Titulo &t);
};
