#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

// A person's photo as the picture of a letter: a JPEG or PNG file goes in
// as the bytes it is (no converted copy is left beside the photos), any
// other picture Qt can read as PNG. It is shown at most kLado points wide
// and high, in its own proportions, never larger than its own size.
class FotoDaCarta
{
public:
    static constexpr qreal kLado = 170; // 6 cm

    // The RTF picture group; empty when the file is missing or no picture.
    static QByteArray Rtf(const QString &caminho);
    // The size a picture of these pixels is shown at.
    static QSizeF Tamanho(const QSize &pixels);
};
