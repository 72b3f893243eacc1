#pragma once

#include "reports/engine/GrupoDeRelatorio.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVariantMap>
#include <QVector>

class QPagedPaintDevice;

// A band report: its page, its bands and groups, and the rows it prints.
// The title band prints once, above the first rows; the page header and
// footer on every page; the summary after the last group footer. Groups nest
// in the order given, the first the outermost.
class Relatorio
{
public:
    // A4 (unless another paper is set) portrait with 6.35 mm on every side unless changed.
    Relatorio();

    QString titulo;
    QPageSize::PageSizeId papel = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margensMm{6.35, 6.35, 6.35, 6.35};

    BandaDeRelatorio cabecalhoDePagina;
    BandaDeRelatorio tituloDoRelatorio;
    QVector<GrupoDeRelatorio> grupos;
    BandaDeRelatorio detalhe;
    BandaDeRelatorio sumario;
    BandaDeRelatorio rodapeDePagina;

    QVector<QVariantMap> linhas;

    QPageLayout Pagina() const;
    // The printable width and height inside the margins, in millimetres.
    qreal LarguraUtilMm() const;
    qreal AlturaUtilMm() const;
    // Gives the device this report's paper, orientation and margins.
    void ConfiguraDispositivo(QPagedPaintDevice &dispositivo) const;
};
