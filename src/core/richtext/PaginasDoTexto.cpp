/*
 * Lays out a private copy of a text in pages once, then paints pages of that one layout on a
 * screen or a printer. The constructor fixes the resolution, the text area and the page count, in
 * units of 96 to the inch. Desenha shifts the page's slice of the layout into the text area;
 * Imprime scales the painter to the device and calls Desenha for each page. Line and page breaks
 * are therefore the same wherever a page is drawn.
 */
#include "core/richtext/PaginasDoTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextDocument>

#include <algorithm>

namespace {

double pixels(double milimetros)
{
    return milimetros / 25.4 * PaginasDoTexto::kPontosPorPolegada;
}

} // namespace

// The copy keeps the caller's document free of this page size and device. m_referencia is declared
// before m_texto, so it outlives the layout that points at it.
PaginasDoTexto::PaginasDoTexto(const QTextDocument &texto, const QPageLayout &pagina)
    : m_referencia(1, 1, QImage::Format_ARGB32), m_texto(texto.clone())
{
    const int pontosPorMetro = qRound(kPontosPorPolegada / 0.0254);
    m_referencia.setDotsPerMeterX(pontosPorMetro);
    m_referencia.setDotsPerMeterY(pontosPorMetro);
    const QSizeF papel = pagina.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margens = pagina.margins(QPageLayout::Millimeter);
    const double esquerda = pixels(std::max(margens.left(), kAfastamentoMinimoMm.left()));
    const double topo = pixels(std::max(margens.top(), kAfastamentoMinimoMm.top()));
    const double direita = pixels(std::max(margens.right(), kAfastamentoMinimoMm.right()));
    const double base = pixels(std::max(margens.bottom(), kAfastamentoMinimoMm.bottom()));
    m_papel = QRectF(0, 0, pixels(papel.width()), pixels(papel.height()));
    m_area = QRectF(esquerda, topo, std::max(1.0, m_papel.width() - esquerda - direita),
                    std::max(1.0, m_papel.height() - topo - base));
    m_texto->documentLayout()->setPaintDevice(&m_referencia);
    m_texto->setDocumentMargin(0);
    m_texto->setPageSize(m_area.size());
    m_paginas = texto.isEmpty() ? 0 : m_texto->pageCount();
}

PaginasDoTexto::~PaginasDoTexto() = default;

void PaginasDoTexto::Desenha(QPainter &pintor, int pagina, bool margens) const
{
    pintor.save();
    pintor.fillRect(m_papel, Qt::white);
    if (margens) {
        pintor.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        pintor.drawRect(m_area);
    }
    pintor.translate(m_area.topLeft());
    // Clipped before the shift to the page's slice, so the clip stays on the text area: with an
    // area 900 high, pagina 2 shows the layout from 1800 to 2700.
    pintor.setClipRect(QRectF(QPointF(0, 0), m_area.size()), Qt::IntersectClip);
    const QRectF vista(0, pagina * m_area.height(), m_area.width(), m_area.height());
    pintor.translate(0, -vista.top());
    QAbstractTextDocumentLayout::PaintContext contexto;
    // The layout draws whatever touches the clip's edges: a paragraph starting
    // right at the next page's top would be drawn (invisibly, but present in a
    // PDF's text) on this page too.
    contexto.clip = vista.adjusted(0, 0.5, 0, -0.5);
    contexto.palette.setColor(QPalette::Text, Qt::black);
    m_texto->documentLayout()->draw(&pintor, contexto);
    pintor.restore();
}

bool PaginasDoTexto::Imprime(QPagedPaintDevice &dispositivo, int primeira, int ultima) const
{
    if (m_paginas == 0)
        return true;
    // Asking for 0 to 99 of 5 pages prints 1 to 5; a last page before the first prints just the
    // first.
    primeira = std::clamp(primeira, 1, m_paginas);
    ultima = std::clamp(ultima, primeira, m_paginas);
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return false;
    // The device paints from its printable area; the text keeps its place on the paper.
    const QPointF inicio = dispositivo.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    // At 300 dots per inch the scale is 3.125; the shift that follows is then in layout units.
    pintor.scale(dispositivo.logicalDpiX() / kPontosPorPolegada, dispositivo.logicalDpiY() / kPontosPorPolegada);
    pintor.translate(-pixels(inicio.x()), -pixels(inicio.y()));
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // begin has already opened the first sheet, so newPage comes only before the later ones.
        if (pagina > primeira && !dispositivo.newPage())
            return false;
        Desenha(pintor, pagina - 1, false);
    }
    return pintor.end();
}
