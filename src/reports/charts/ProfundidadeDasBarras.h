#pragma once

#include <QGraphicsObject>

class QAbstractBarSeries;
class QChart;

// The depth of a bar chart: the top and the side of each bar, drawn behind
// it in a darker shade, as deep as the percentage of the bar's width.
class ProfundidadeDasBarras : public QGraphicsObject
{
    Q_OBJECT

public:
    ProfundidadeDasBarras(QChart *chart, QAbstractBarSeries *series, int percentual);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QChart *m_chart;
    QAbstractBarSeries *m_series;
    int m_percentual;
};
