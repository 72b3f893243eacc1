#pragma once

#include <QRect>
#include <QSize>

// Where a frame's rich edit goes when its text asks for another size: it
// grows to its content, and never gets smaller than the box that scrolls
// over it. The edit is placed two pixels up and left, so that the box's own
// border is the only one seen.
class PedidoDeDimensoes
{
public:
    static constexpr int kDeslocamento = -2;

    // The file frame: the size asked, at least the box's. A box that will
    // scroll down gives its vertical bar (barra pixels) part of its width.
    static QRect ParaArquivo(const QSize &pedido, const QSize &caixa, int barra);
    // The data-aware frame: only the height follows (at least the box's).
    static QRect ParaCampo(const QSize &pedido, const QSize &atual, const QSize &caixa);
};
