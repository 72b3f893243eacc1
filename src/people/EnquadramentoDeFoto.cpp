/*
 * Does the size arithmetic for a photo and paints the framed region on a white image of the
 * standard size. Copia clips the region to the picture and has Centro place it; AreaDaFoto works
 * apart from these and sizes the display.
 */
#include "people/EnquadramentoDeFoto.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int EnquadramentoDeFoto::Arredonda(double valor)
{
    const double inteiro = std::floor(valor);
    const double resto = valor - inteiro;
    if (resto > 0.5)
        return int(inteiro) + 1;
    if (resto < 0.5)
        return int(inteiro);
    // An exact half: 12.5 gives 12 and 13.5 gives 14.
    return int(inteiro) % 2 == 0 ? int(inteiro) : int(inteiro) + 1;
}

bool EnquadramentoDeFoto::Cabe(const QSize &padrao, const QSize &figura)
{
    return padrao.width() >= figura.width() && padrao.height() >= figura.height();
}

QSize EnquadramentoDeFoto::Quadro(const QSize &padrao, const QSize &figura)
{
    return {std::min(padrao.width(), figura.width()), std::min(padrao.height(), figura.height())};
}

QPoint EnquadramentoDeFoto::Centro(const QSize &padrao, const QSize &regiao)
{
    return {Arredonda((padrao.width() - regiao.width()) / 2.0), Arredonda((padrao.height() - regiao.height()) / 2.0)};
}

QImage EnquadramentoDeFoto::Copia(const QImage &figura, const QRect &regiao, const QSize &padrao)
{
    QImage final(padrao, QImage::Format_RGB32);
    final.fill(Qt::white);
    const QRect origem = regiao.intersected(figura.rect());
    QPainter pintor(&final);
    pintor.drawImage(Centro(padrao, origem.size()), figura, origem);
    return final;
}

EnquadramentoDeFoto::Area EnquadramentoDeFoto::AreaDaFoto(const QSize &figura)
{
    // Catches an empty picture before its width and height are used as divisors.
    if (figura.width() <= 0 || figura.height() <= 0)
        return {kAreaVazia, kAreaVazia - QSize(4, 4)};
    Area area;
    if (figura.width() <= kLarguraMaxima) {
        // The picture keeps its size and the bevel grows in proportion: 100 x 140 gets a bevel of
        // 104 x 145.
        const int largura = figura.width() + 4;
        area.bevel = {largura, int(double(largura) / figura.width() * figura.height())};
        area.imagem = figura;
    } else {
        // A 212 x 300 picture shrinks to 106 x 150, with a bevel of 110 x 154.
        area.imagem = {kLarguraMaxima, int(double(kLarguraMaxima) / figura.width() * figura.height())};
        area.bevel = area.imagem + QSize(4, 4);
    }
    if (area.bevel.height() > kAlturaMaxima) {
        // Scaled down to the tallest bevel, keeping the picture's proportions.
        const int altura = kAlturaMaxima - 4;
        // For 50 x 600 the first bevel is far above 300, so the picture becomes 24 x 296 and the
        // bevel 28 x 300; max keeps a very narrow picture at least 1 wide.
        area.imagem = {std::max(1, int(double(altura) / figura.height() * figura.width())), altura};
        area.bevel = area.imagem + QSize(4, 4);
    }
    return area;
}
