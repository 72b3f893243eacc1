/*
 * Computes the rectangle of an edit inside its scrolling box from the size its text asks for, with
 * a height never below the box's.
 */
#include "core/richtext/PedidoDeDimensoes.h"

#include <algorithm>

namespace {

int alturaNaCaixa(const QSize &pedido, const QSize &caixa)
{
    return std::max(pedido.height(), caixa.height());
}

} // namespace

QRect PedidoDeDimensoes::ParaArquivo(const QSize &pedido, const QSize &caixa, int barra)
{
    const int altura = alturaNaCaixa(pedido, caixa);
    // In a box 300 high, 302 asked still fits, as two pixels lie above the box; 303 scrolls, and
    // the bar's width is taken off.
    const bool rola = altura + kDeslocamento > caixa.height();
    const int largura = std::max(pedido.width(), caixa.width() - (rola ? barra : 0));
    return {kDeslocamento, kDeslocamento, largura, altura};
}

QRect PedidoDeDimensoes::ParaCampo(const QSize &pedido, const QSize &atual, const QSize &caixa)
{
    return {kDeslocamento, kDeslocamento, atual.width(), alturaNaCaixa(pedido, caixa)};
}
