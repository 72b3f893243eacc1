#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The geometry of a person's photo: the frame over a picture larger than
// the standard size, the framed region centred in the final image, and the
// photo area of the person page sized after the picture.
class EnquadramentoDeFoto
{
public:
    // The photo area: the bevel around the picture and the picture's box.
    struct Area
    {
        QSize bevel;
        QSize imagem;
    };

    static constexpr QSize kAreaVazia{110, 141};
    static constexpr int kLarguraMaxima = 106;
    // The tallest bevel a photo may ask for; a very narrow or very tall
    // picture is shown smaller instead.
    static constexpr int kAlturaMaxima = 300;

    // Halves go to the even neighbour.
    static int Arredonda(double valor);
    // Whether the whole picture fits in the standard size ("Copia").
    static bool Cabe(const QSize &padrao, const QSize &figura);
    // The frame: the standard size, or the picture's along a dimension where it is smaller.
    static QSize Quadro(const QSize &padrao, const QSize &figura);
    // Where a region of this size goes in an image of the standard size.
    static QPoint Centro(const QSize &padrao, const QSize &regiao);
    // The final image: the region of the picture centred in the standard size.
    static QImage Copia(const QImage &figura, const QRect &regiao, const QSize &padrao);
    // The photo area for a picture of this size.
    static Area AreaDaFoto(const QSize &figura);
};
