#pragma once

#include "reports/engine/PaginadorDeRelatorio.h"

class QPagedPaintDevice;
class QPainter;

// Draws a report's pages, as the paginator laid them out, on any paged
// device: a printer, a print preview's, a PDF writer.
class ImpressaoDeRelatorio
{
public:
    // Gives the device the report's page, draws every page; the number of
    // pages drawn (0 when the device cannot be painted on).
    static int Imprime(const Relatorio &relatorio, QPagedPaintDevice &dispositivo);
    // Draws every page on a device already set up (a preview's printer,
    // whose paper the user may have changed), paginated for its paper.
    static int Desenha(const Relatorio &relatorio, QPagedPaintDevice &dispositivo);
    // Writes the report to a PDF file; false when the file cannot be written.
    static bool ExportaPdf(const Relatorio &relatorio, const QString &arquivo);
    // One page on a painter whose origin is the page's printable top left.
    static void DesenhaPagina(QPainter &painter, const PaginadorDeRelatorio::Pagina &pagina);

private:
    // Of a band run over pages, each page draws the elements whose tops lie
    // in its part, and the lines of the memos that fall in it.
    static bool NestaParte(const ElementoDeRelatorio &e, const PaginadorDeRelatorio::BandaColocada &colocada);
    static ElementoDeRelatorio::Faixa ParteDoMemo(const ElementoDeRelatorio &e,
                                                  const PaginadorDeRelatorio::BandaColocada &colocada);
};
