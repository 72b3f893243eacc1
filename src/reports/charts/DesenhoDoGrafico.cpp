/*
 * Turns lists of named values into QChart objects: a pie, one page of bars, or a growth chart with
 * two bar sets and two lines on shared axes. Each drawing starts from novo, which applies the
 * title and legend, and then adds its series; the two charts with bars then call poeEixos, which
 * needs those series to be in the chart already. Depth is handled in two ways: the pie stacks
 * darker copies under itself, while the bars leave it to ProfundidadeDasBarras. No state is kept
 * between calls.
 */
#include "reports/charts/DesenhoDoGrafico.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/charts/ProfundidadeDasBarras.h"
#include "reports/charts/SeriesDoGrafico.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMap>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>

namespace {

// The bars of one series, and the axes that label them.
void poeEixos(QChart *chart, const QStringList &rotulos, const QList<QAbstractSeries *> &series, double minimo,
              double maximo)
{
    auto *x = new QBarCategoryAxis;
    // QBarCategoryAxis keeps a repeated label only once, so bars and labels line up only while the
    // labels are distinct.
    x->append(rotulos);
    auto *y = new QValueAxis;
    // Leaves a tenth of headroom and keeps zero in view: a maximum of 40 gives a top of 44, and a
    // minimum of -10 gives a bottom of -11. The floor of 1 for the top keeps the range from
    // collapsing when all values are zero.
    y->setRange(std::min(0.0, minimo * 1.1), std::max(1.0, maximo * 1.1));
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to an axis of the chart it belongs to, hence the axes are
    // added first and callers must have added the series.
    for (QAbstractSeries *s : series) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

// The search starts at zero, so an empty or wholly negative list gives 0.
double maior(const QVector<PontoDoGrafico> &pontos)
{
    double m = 0;
    for (const PontoDoGrafico &p : pontos)
        m = std::max(m, p.valor);
    return m;
}

// Mirror of maior: the result is 0 unless some value is negative, so the axis never starts above
// zero.
double menor(const QVector<PontoDoGrafico> &pontos)
{
    double m = 0;
    for (const PontoDoGrafico &p : pontos)
        m = std::min(m, p.valor);
    return m;
}

} // namespace

QString DesenhoDoGrafico::LegendaDaFatia(const PontoDoGrafico &fatia)
{
    return fatia.nome + QStringLiteral("   ") + QString::number(fatia.valor, 'f', 0);
}

QChart *DesenhoDoGrafico::novo(const Opcoes &opcoes)
{
    auto *chart = new QChart;
    chart->setTitle(opcoes.titulo);
    QFont fonte(QStringLiteral("Arial"), 12, QFont::Bold);
    chart->setTitleFont(fonte);
    chart->setTitleBrush(QColor(0, 0, 128));
    chart->legend()->setVisible(opcoes.legendaVisivel);
    chart->legend()->setAlignment(opcoes.legenda);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QChart *DesenhoDoGrafico::Torta(const QVector<PontoDoGrafico> &fatias, const Opcoes &opcoes)
{
    QChart *chart = novo(opcoes);
    // Joining happens before anything is drawn, so slices, layers, shares and legend all work from
    // the same list and can be matched by index.
    const QVector<PontoDoGrafico> pontos =
        opcoes.outrosPercentual > 0 ? SeriesDoGrafico::JuntaOutros(fatias, opcoes.outrosPercentual) : fatias;
    // Shared by the pie and its layers so that they have equal angles, size and slice order; a
    // layer built differently would show from behind the wrong slice.
    const auto fatiaDe = [&](QPieSeries *serie) {
        serie->setPieStartAngle(opcoes.rotacao);
        serie->setPieEndAngle(opcoes.rotacao + 360);
        serie->setPieSize(0.7);
        for (const PontoDoGrafico &p : pontos)
            serie->append(LegendaDaFatia(p), p.valor);
    };
    // The depth: darker copies of the pie, each a little lower, under it.
    const int camadas = std::clamp(opcoes.profundidade / 5, 0, 20);
    // One layer per 5 percent of depth, by integer division and at most 20: a depth of 30 gives 6
    // layers, and one below 5 gives none.
    auto *principal = new QPieSeries;
    fatiaDe(principal);
    // The lowest layer goes in first and the pie itself last, because later pies are painted over
    // earlier ones. With no layers the loop is skipped, so the division by camadas never meets a
    // zero.
    for (int k = camadas; k >= 1; --k) {
        auto *camada = new QPieSeries;
        fatiaDe(camada);
        // At depth 30 with 6 layers, the lowest centre is 0.5 + 0.045 = 0.545 of the height and
        // the nearest is 0.5075.
        camada->setVerticalPosition(0.5 + 0.15 * opcoes.profundidade / 100.0 * k / camadas);
        for (QPieSlice *s : camada->slices())
            s->setLabelVisible(false);
        chart->addSeries(camada);
        // Markers exist only once the series is in the chart. Left visible, they would repeat each
        // slice in the legend once per layer.
        for (QLegendMarker *m : chart->legend()->markers(camada))
            m->setVisible(false);
    }
    chart->addSeries(principal);
    double total = 0;
    for (const PontoDoGrafico &p : pontos)
        total += p.valor;
    for (int i = 0; i < principal->count(); ++i) {
        QPieSlice *s = principal->slices().at(i);
        // A slice of 30 in a total of 120 gives 25.0; a total of zero gives 0 instead of a
        // division by zero.
        const double pct = total > 0 ? pontos.at(i).valor * 100.0 / total : 0;
        s->setLabel(LegendaDaFatia(pontos.at(i)));
        s->setLabelVisible(true);
        // Only the percentage literal goes through arg, so a name that contains a "%1" of its own
        // is left as it is.
        s->setProperty("rotuloDaMarca", pontos.at(i).nome + QStringLiteral(" %1%").arg(pct, 0, 'f', 1));
    }
    // Layers take the colours of the slices they stand under, darker.
    for (QAbstractSeries *serie : chart->series()) {
        // Only pies were added to this chart, which is what makes the static_cast valid.
        auto *camada = static_cast<QPieSeries *>(serie);
        if (camada == principal)
            continue;
        // The colours can be copied only now: the chart's theme gives the slices their brushes
        // when the series is added.
        for (int i = 0; i < camada->count(); ++i)
            camada->slices().at(i)->setBrush(principal->slices().at(i)->brush().color().darker(160));
    }
    // The marks show the label and its share; the legend the label and its value.
    for (QPieSlice *s : principal->slices())
        s->setLabel(s->property("rotuloDaMarca").toString());
    const QList<QLegendMarker *> marcas = chart->legend()->markers(principal);
    // Markers and points are paired by position, so the loop stops at the shorter of the two.
    for (int i = 0; i < marcas.size() && i < pontos.size(); ++i)
        marcas.at(i)->setLabel(LegendaDaFatia(pontos.at(i)));
    return chart;
}

QChart *DesenhoDoGrafico::Barras(const QVector<PontoDoGrafico> &barras, const Opcoes &opcoes)
{
    QChart *chart = novo(opcoes);
    // Everything below uses the page alone, so the value axis scales to the bars shown and can
    // change from one page to another.
    const QVector<PontoDoGrafico> pagina = SeriesDoGrafico::Pagina(barras, opcoes.porPagina, opcoes.pagina);
    auto *serie = new QBarSeries;
    auto *set = new QBarSet(QStringLiteral("Valor"));
    QStringList rotulos;
    for (const PontoDoGrafico &p : pagina) {
        *set << p.valor;
        rotulos << p.nome;
    }
    serie->append(set);
    serie->setBarWidth(opcoes.profundidade > 0 ? 0.5 : 0.6);
    serie->setLabelsVisible(true);
    serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(serie);
    poeEixos(chart, rotulos, {serie}, 0, maior(pagina));
    if (opcoes.profundidade > 0)
        new ProfundidadeDasBarras(chart, serie, opcoes.profundidade);
    return chart;
}

QChart *DesenhoDoGrafico::Crescimento(const CrescimentoDaMembresia::Series &s, const TMainSettings &settings,
                                      const Opcoes &opcoes)
{
    QChart *chart = novo(opcoes);
    // Every month (year) with a movement, whichever series shows it.
    QMap<QDate, QString> meses;
    // The map removes repeated dates and sorts them. Its keys give the positions and its values
    // the labels, both in the same order.
    for (const QVector<PontoDoGrafico> *serie : {&s.admissoes, &s.demissoes, &s.diferenca, &s.crescimento}) {
        for (const PontoDoGrafico &p : *serie)
            meses.insert(p.data, p.nome);
    }
    const QList<QDate> datas = meses.keys();
    // A bar set needs one value per category, so dates the series lacks stay at zero: with
    // January, February and March on the axis, a series with 5 in January and 2 in March becomes
    // 5, 0, 2.
    const auto valores = [&](const QVector<PontoDoGrafico> &serie) {
        QVector<double> v(datas.size(), 0);
        for (const PontoDoGrafico &p : serie)
            v[datas.indexOf(p.data)] = p.valor;
        return v;
    };
    auto *barras = new QBarSeries;
    // The width is that of the whole group, so each of the two sets gets a quarter of the
    // category.
    barras->setBarWidth(0.25 * 2);
    const auto conjunto = [&](const QString &nome, const QVector<PontoDoGrafico> &serie, const QColor &cor) {
        auto *set = new QBarSet(nome);
        set->setColor(cor);
        for (double v : valores(serie))
            *set << v;
        barras->append(set);
    };
    conjunto(settings.MovAdmissao(), s.admissoes, QColor(0, 128, 64));
    conjunto(settings.MovDemissao(), s.demissoes, Qt::red);
    chart->addSeries(barras);
    QList<QAbstractSeries *> todas{barras};
    const auto linha = [&](const QString &nome, const QVector<PontoDoGrafico> &serie, const QColor &cor) {
        auto *l = new QLineSeries;
        l->setName(nome);
        l->setPen(QPen(cor, 3));
        // Unlike the bars, a line gets only the points it has. Category n is centred at x = n on
        // the axis, so the index of the date puts the point over its bars.
        for (const PontoDoGrafico &p : serie)
            l->append(datas.indexOf(p.data), p.valor);
        chart->addSeries(l);
        todas << l;
    };
    linha(QStringLiteral("Diferença"), s.diferenca, QColor(0, 128, 192));
    linha(QStringLiteral("Crescimento"), s.crescimento, QColor(78, 163, 139));
    // All four series share one value axis, so its range must cover them all, including a negative
    // difference.
    double minimo = 0, maximo = 0;
    for (const QVector<PontoDoGrafico> *serie : {&s.admissoes, &s.demissoes, &s.diferenca, &s.crescimento}) {
        minimo = std::min(minimo, menor(*serie));
        maximo = std::max(maximo, maior(*serie));
    }
    poeEixos(chart, meses.values(), todas, minimo, maximo);
    if (opcoes.profundidade > 0)
        new ProfundidadeDasBarras(chart, barras, opcoes.profundidade);
    return chart;
}
