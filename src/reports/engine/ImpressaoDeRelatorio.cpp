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
        if (p > 0)
            dispositivo.newPage();
        DesenhaPagina(painter, paginas.at(p));
    }
    return int(paginas.size());
}

bool ImpressaoDeRelatorio::ExportaPdf(const Relatorio &relatorio, const QString &arquivo)
{
    {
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
            const QRectF &mm = e.Posicao();
            const qreal altura = e.CresceComOTexto() ? std::max(mm.height(), colocada.alturaMm - mm.top()) : mm.height();
            const QRectF area(mm.left() * pxMm, (colocada.topoMm + mm.top()) * pxMm, mm.width() * pxMm, altura * pxMm);
            e.Desenha(painter, area, colocada.contexto);
        }
        if (colocada.cortada)
            painter.restore();
    }
}
