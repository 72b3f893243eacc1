/*
 * Paints two darker faces for each bar, one above it and one at its right, which give a flat bar
 * chart its depth. The item is a child of the chart and repaints when the plot area changes; the
 * places of the bars are worked out from the series at each paint and mapped to pixels by the
 * chart.
 */
#include "reports/charts/ProfundidadeDasBarras.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QPolygonF>

ProfundidadeDasBarras::ProfundidadeDasBarras(QChart *chart, QAbstractBarSeries *series, int percentual)
    : QGraphicsObject(chart), m_chart(chart), m_series(series), m_percentual(percentual)
{
    setZValue(-1);
    connect(chart, &QChart::plotAreaChanged, this, [this] { update(); });
}

QRectF ProfundidadeDasBarras::boundingRect() const
{
    // The faces lean up and to the right, so the area grows on those two sides.
    return m_chart->plotArea().adjusted(0, -m_chart->plotArea().height() / 2, m_chart->plotArea().width() / 2, 0);
}

void ProfundidadeDasBarras::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QList<QBarSet *> conjuntos = m_series->barSets();
    if (conjuntos.isEmpty())
        return;
    const qreal largura = m_series->barWidth() / conjuntos.size();
    painter->setRenderHint(QPainter::Antialiasing);
    for (int j = 0; j < conjuntos.size(); ++j) {
        QBarSet *set = conjuntos.at(j);
        const QColor escura = set->color().darker(150);
        painter->setPen(escura.darker(120));
        painter->setBrush(escura);
        for (int i = 0; i < set->count(); ++i) {
            // Category i is centred on x = i: with a bar width of 0.5 and two sets, the second bar
            // of category 3 starts at 3 - 0.25 + 0.25 = 3.
            const qreal esquerda = i - m_series->barWidth() / 2 + j * largura;
            const QPointF topo = m_chart->mapToPosition(QPointF(esquerda, set->at(i)), m_series);
            const QPointF base = m_chart->mapToPosition(QPointF(esquerda + largura, 0), m_series);
            // A bar 40 pixels wide at 25 percent has its faces shifted 10 pixels right and 10 up.
            const qreal d = (base.x() - topo.x()) * m_percentual / 100.0;
            const QPointF desvio(d, -d);
            const QPointF topoDireito(base.x(), topo.y());
            painter->drawPolygon(QPolygonF{topo, topo + desvio, topoDireito + desvio, topoDireito});
            painter->drawPolygon(QPolygonF{topoDireito, topoDireito + desvio, base + desvio, base});
        }
    }
}
