/*
 * Lays out each letter's RTF as a text document and paints its pages through one painter, begun in
 * the constructor and ended in the destructor, so that several calls of Imprime make one print
 * job. The page count runs on from letter to letter. The device is held by reference and must
 * outlive this object.
 */
#include "reports/cartas/ImpressaoDeCartas.h"

#include "core/richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

ImpressaoDeCartas::ImpressaoDeCartas(QPagedPaintDevice &dispositivo) : m_dispositivo(dispositivo)
{
    m_painter.begin(&m_dispositivo);
}

ImpressaoDeCartas::~ImpressaoDeCartas()
{
    if (m_painter.isActive())
        m_painter.end();
}

void ImpressaoDeCartas::Imprime(const QByteArray &carta)
{
    if (!Pronta())
        return;
    QTextDocument documento;
    RtfReader::Read(carta, documento);
    documento.documentLayout()->setPaintDevice(&m_dispositivo);
    documento.setDocumentMargin(0);
    // A letter's margins inside what the printer can print.
    const qreal margem = kMargemEmCm / 2.54 * m_dispositivo.logicalDpiY();
    const QSizeF pagina = m_dispositivo.pageLayout().paintRectPixels(m_dispositivo.logicalDpiX()).size()
                          - QSizeF(2 * margem, 2 * margem);
    documento.setPageSize(pagina);
    const int paginas = documento.pageCount();
    for (int p = 0; p < paginas; ++p) {
        // The device already stands on a blank first page, so a new one is asked for only from the
        // second page of the job on.
        if (m_paginas > 0)
            m_dispositivo.newPage();
        m_painter.save();
        const QRectF area(0, p * pagina.height(), pagina.width(), pagina.height());
        // The document is one tall strip: with pages 1000 high and a margin of 50, page 2 starts
        // at 2000 and moves by -1950, landing at 50.
        m_painter.translate(margem, margem - area.top());
        documento.drawContents(&m_painter, area);
        m_painter.restore();
        ++m_paginas;
    }
}
