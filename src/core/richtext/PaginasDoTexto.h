#pragma once

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// A formatted text laid out in the pages of a printer's paper: what the
// print preview shows and what it prints, page by page, alike. The text is
// laid out once, at 96 dots per inch; a page is drawn on the screen or on
// the printer by scaling that layout.
class PaginasDoTexto
{
public:
    // The least space between the paper's edge and the text, in millimetres:
    // a printer cannot print right up to the edge. Wider page margins win.
    static constexpr QMarginsF kAfastamentoMinimoMm{3.18, 2.54, 3.18, 2.54};
    static constexpr double kPontosPorPolegada = 96;

    PaginasDoTexto(const QTextDocument &texto, const QPageLayout &pagina);
    ~PaginasDoTexto();

    // No page for a text without any character.
    int Paginas() const { return m_paginas; }
    // The paper and the part of it the text takes, at 96 dots per inch.
    QSizeF TamanhoDoPapel() const { return m_papel.size(); }
    QRectF AreaDoTexto() const { return m_area; }

    // Draws a page (from 0) with its top left corner at the painter's origin,
    // in the layout's units; margens draws the text area's edge.
    void Desenha(QPainter &pintor, int pagina, bool margens) const;
    // Prints pages primeira to ultima (from 1), one paper each; false when
    // the device could not be painted on.
    bool Imprime(QPagedPaintDevice &dispositivo, int primeira, int ultima) const;

private:
    QImage m_referencia;  // the layout's device: its resolution only
    std::unique_ptr<QTextDocument> m_texto;
    QRectF m_papel;
    QRectF m_area;
    int m_paginas = 0;
};
