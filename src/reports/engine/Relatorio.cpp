/*
 * Builds the page layout anew from paper, orientation and margins at each call, so a changed field
 * shows at once in the printable size and the device's setup.
 */
#include "reports/engine/Relatorio.h"

#include <QPageSize>
#include <QPagedPaintDevice>

Relatorio::Relatorio() = default;

QPageLayout Relatorio::Pagina() const
{
    return QPageLayout(QPageSize(papel), orientacao, margensMm, QPageLayout::Millimeter);
}

qreal Relatorio::LarguraUtilMm() const
{
    return Pagina().paintRect(QPageLayout::Millimeter).width();
}

qreal Relatorio::AlturaUtilMm() const
{
    return Pagina().paintRect(QPageLayout::Millimeter).height();
}

void Relatorio::ConfiguraDispositivo(QPagedPaintDevice &dispositivo) const
{
    dispositivo.setPageLayout(Pagina());
}
