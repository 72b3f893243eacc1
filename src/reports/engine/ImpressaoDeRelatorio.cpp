/*
 * Turns laid-out pages into painter calls. Imprime sets the device's page and hands over to
 * Desenha, which paginates for the printable height the device then reports and paints page after
 * page; ExportaPdf sends a PDF writer down the same path. Millimetres become device units in
 * DesenhaPagina, where NestaParte and ParteDoMemo choose what a band run over pages shows on each.
 */
#include "reports/engine/ImpressaoDeRelatorio.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

int ImpressaoDeRelatorio::Imprime(const Relatorio &relatorio, QPagedPaintDevice &dispositivo)
{
    relatorio.ConfiguraDispositivo(dispositivo);
    return Desenha(relatorio, dispositivo);
}

int ImpressaoDeRelatorio::Desenha(const Relatorio &relatorio, QPagedPaintDevice &dispositivo)
{
    const auto paginas =
        PaginadorDeRelatorio::Paginas(relatorio, dispositivo.pageLayout().paintRect(QPageLayout::Millimeter).height());
    QPainter painter(&dispositivo);
    if (!painter.isActive())
        return 0;
    for (int p = 0; p < paginas.size(); ++p) {
        // Opening the painter already begins the first page, so three pages need two calls.
        if (p > 0)
            dispositivo.newPage();
        DesenhaPagina(painter, paginas.at(p));
    }
    return int(paginas.size());
}

bool ImpressaoDeRelatorio::ExportaPdf(const Relatorio &relatorio, const QString &arquivo)
{
    {
        // The inner scope closes the writer, and so finishes the file, before its existence is
        // checked.
        QPdfWriter pdf(arquivo);
        pdf.setTitle(relatorio.titulo);
        pdf.setCreator(QStringLiteral("Quorvelle"));
        if (Imprime(relatorio, pdf) == 0)
            return false;
    }
    return QFile::exists(arquivo);
}

void ImpressaoDeRelatorio::DesenhaPagina(QPainter &painter, const PaginadorDeRelatorio::Pagina &pagina)
{
    // One scale serves both axes: at 254 dots per inch, 10 units to the millimetre.
    const qreal pxMm = painter.device()->logicalDpiY() / 25.4;
    for (const auto &colocada : pagina.bandas) {
        // Only a band cut at the page's foot needs a clip: the elements of a
        // whole band lie inside it (texts are cut to their boxes), and every
        // clip is one more path in the file.
        if (colocada.cortada) {
            painter.save();
            painter.setClipRect(QRectF(-pxMm, colocada.topoMm * pxMm, painter.device()->width() + 2 * pxMm,
                                       colocada.alturaMm * pxMm));
        }
        for (const ElementoDeRelatorio &e : colocada.banda->elementos) {
            if (!NestaParte(e, colocada))
                continue;
            const QRectF &mm = e.Posicao();
            // Negative for a memo begun on an earlier page: top 30 in a part from 100 gives -70,
            // and ParteDoMemo keeps the earlier lines out.
            const qreal topo = mm.top() - colocada.inicioMm; // from this part's top
            const qreal altura = e.CresceComOTexto() ? std::max(mm.height(), colocada.alturaMm - topo) : mm.height();
            const QRectF area(mm.left() * pxMm, (colocada.topoMm + topo) * pxMm, mm.width() * pxMm, altura * pxMm);
            e.Desenha(painter, area, colocada.contexto, ParteDoMemo(e, colocada));
        }
        if (colocada.cortada)
            painter.restore();
    }
}

bool ImpressaoDeRelatorio::NestaParte(const ElementoDeRelatorio &e, const PaginadorDeRelatorio::BandaColocada &colocada)
{
    if (e.TipoDoElemento() == ElementoDeRelatorio::Tipo::Memo)
        return true;
    // The range is half open, so an element whose top is exactly at a cut, say 100, prints only in
    // the part that begins there.
    const qreal topo = e.Posicao().top();
    return topo >= colocada.inicioMm && (!colocada.continua || topo < colocada.inicioMm + colocada.alturaMm);
}

ElementoDeRelatorio::Faixa ImpressaoDeRelatorio::ParteDoMemo(const ElementoDeRelatorio &e,
                                                            const PaginadorDeRelatorio::BandaColocada &colocada)
{
    // The first part stays open above and the last below. For a memo at 10 in a continued part
    // from 100 to 180, the stretch is 90 to 170.
    ElementoDeRelatorio::Faixa parte;
    const qreal topo = e.Posicao().top();
    if (colocada.inicioMm > 0)
        parte.topo = colocada.inicioMm - topo;
    if (colocada.continua)
        parte.fundo = colocada.inicioMm + colocada.alturaMm - topo;
    return parte;
}
