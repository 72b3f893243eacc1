/*
 * Adjusts the base style's handling of tabs: the size and label of side tabs, and the space beside
 * a caption; other requests pass through.
 */
#include "people/EstiloDeAbas.h"

#include <QStyleOptionTab>
#include <QTabBar>

namespace {

bool aoLado(QTabBar::Shape forma)
{
    return forma == QTabBar::RoundedWest || forma == QTabBar::RoundedEast || forma == QTabBar::TriangularWest
           || forma == QTabBar::TriangularEast;
}

} // namespace

EstiloDeAbas::EstiloDeAbas(QObject *parent) : QProxyStyle()
{
    setParent(parent);
}

QSize EstiloDeAbas::sizeFromContents(ContentsType tipo, const QStyleOption *opcao, const QSize &tamanho,
                                     const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, widget);
    const auto *aba = qstyleoption_cast<const QStyleOptionTab *>(opcao);
    // Qt hands over a side tab's size already turned, so 30 × 120 becomes 120 × 30 and the level
    // caption fits.
    if (tipo == CT_TabBarTab && aba && aoLado(aba->shape))
        s.transpose();
    return s;
}

void EstiloDeAbas::drawControl(ControlElement elemento, const QStyleOption *opcao, QPainter *pintor,
                               const QWidget *widget) const
{
    const auto *aba = qstyleoption_cast<const QStyleOptionTab *>(opcao);
    if (elemento == CE_TabBarTabLabel && aba && aoLado(aba->shape)) {
        // Only the copy's shape changes: the base style then draws the label unrotated in the same
        // rectangle, and the caller's const option stays as it was.
        QStyleOptionTab nivelada(*aba);
        nivelada.shape = QTabBar::RoundedNorth;
        QProxyStyle::drawControl(elemento, &nivelada, pintor, widget);
        return;
    }
    QProxyStyle::drawControl(elemento, opcao, pintor, widget);
}

int EstiloDeAbas::pixelMetric(PixelMetric metrica, const QStyleOption *opcao, const QWidget *widget) const
{
    // Applies to tabs along the top as well; the shape is not consulted here.
    if (metrica == PM_TabBarTabHSpace)
        return kEspacoAoLado;
    return QProxyStyle::pixelMetric(metrica, opcao, widget);
}
