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
    const QSizeF pagina = m_dispositivo.pageLayout().paintRectPixels(m_dispositivo.logicalDpiX()).size();
    documento.setPageSize(pagina);
    const int paginas = documento.pageCount();
    for (int p = 0; p < paginas; ++p) {
        if (m_paginas > 0)
            m_dispositivo.newPage();
        m_painter.save();
        const QRectF area(0, p * pagina.height(), pagina.width(), pagina.height());
        m_painter.translate(0, -area.top());
        documento.drawContents(&m_painter, area);
        m_painter.restore();
        ++m_paginas;
    }
}
