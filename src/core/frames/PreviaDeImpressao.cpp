/*
 * Shows the laid-out pages in a scrolling window. New pages, new options and a new window size all
 * go through recalcula, which has m_layout place the pages, sets the bars from the total size and
 * asks for a repaint. The bars count in the layout's own units, so moving to a page sets the
 * vertical bar, and painting shifts by the bars' values. SetPaginas keeps a bare pointer: the
 * pages must live until another pointer replaces it.
 */
#include "core/frames/PreviaDeImpressao.h"

#include "core/richtext/PaginasDoTexto.h"

#include <QCursor>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

PreviaDeImpressao::PreviaDeImpressao(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went would change the width the pages fit into, and again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        viewport()->update();
        emit Rolou();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // While the bar is dragged, the page that will be at the top.
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [this] {
        QToolTip::showText(QCursor::pos(), LayoutDaPrevia::DicaDeRolagem(LinhaNoTopo(), m_layout.Colunas()), this);
    });
    recalcula();
}

void PreviaDeImpressao::SetPaginas(const PaginasDoTexto *paginas)
{
    m_paginas = paginas;
    recalcula();
}

void PreviaDeImpressao::SetOpcoes(const LayoutDaPrevia::Opcoes &opcoes)
{
    m_opcoes = opcoes;
    recalcula();
}

void PreviaDeImpressao::SetMargens(bool desenha)
{
    m_margens = desenha;
    // Margins change what is drawn on a page, not its place or size, so a repaint is enough.
    viewport()->update();
    emit Mudou();
}

int PreviaDeImpressao::Paginas() const
{
    return m_paginas ? m_paginas->Paginas() : 0;
}

int PreviaDeImpressao::LinhaNoTopo() const
{
    return m_layout.LinhaNoTopo(verticalScrollBar()->value());
}

void PreviaDeImpressao::MostraPagina(int indice)
{
    // The bar holds the value within its range, so a page near the end may come to rest below the
    // top of the window.
    verticalScrollBar()->setValue(int(std::lround(m_layout.RolagemDaPagina(indice))));
}

void PreviaDeImpressao::Primeira()
{
    MostraPagina(0);
}

void PreviaDeImpressao::Anterior()
{
    // One row up is as many pages back as there are columns: from page 6 in 3 columns, page 3.
    MostraPagina(m_layout.PaginaDaLinha(LinhaNoTopo()) - m_layout.Colunas());
}

void PreviaDeImpressao::Proxima()
{
    MostraPagina(m_layout.PaginaDaLinha(LinhaNoTopo()) + m_layout.Colunas());
}

void PreviaDeImpressao::Ultima()
{
    MostraPagina(Paginas() - 1);
}

void PreviaDeImpressao::recalcula()
{
    // Without pages there is no paper to ask, and the layout still needs a size.
    const QSizeF papel = m_paginas ? m_paginas->TamanhoDoPapel() : QSizeF(794, 1123);
    m_layout.Calcula(m_opcoes, Paginas(), papel, viewport()->size());
    const QSizeF total = m_layout.TamanhoTotal();
    const QSize janela = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(total.width())) - janela.width()));
    horizontalScrollBar()->setPageStep(janela.width());
    // Pages 1500 high in a window of 600 scroll from 0 to 900; pages that fit give 0 instead of a
    // negative range.
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(total.height())) - janela.height()));
    verticalScrollBar()->setPageStep(janela.height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
    emit Mudou();
}

void PreviaDeImpressao::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    recalcula();
}

void PreviaDeImpressao::paintEvent(QPaintEvent *)
{
    if (!m_paginas)
        return;
    QPainter pintor(viewport());
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QRectF visivel(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
    const double fator = m_layout.Fator();
    for (int pagina = 0; pagina < m_paginas->Paginas(); ++pagina) {
        const QRectF lugar = m_layout.RetanguloDaPagina(pagina);
        if (!lugar.intersects(visivel))
            continue;
        pintor.fillRect(lugar.translated(3, 3), QColor(0, 0, 0, 90));
        // A page draws itself in paper units from its own corner; restore brings back the scrolled
        // coordinates for the next page.
        pintor.save();
        pintor.translate(lugar.topLeft());
        pintor.scale(fator, fator);
        m_paginas->Desenha(pintor, pagina, m_margens);
        pintor.restore();
    }
}
