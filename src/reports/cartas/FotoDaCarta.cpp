/*
 * Turns a picture file into an RTF picture group: Rtf reads the whole file, finds the format from
 * its content and takes the display size from Tamanho.
 */
#include "reports/cartas/FotoDaCarta.h"

#include "core/richtext/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

QSizeF FotoDaCarta::Tamanho(const QSize &pixels)
{
    const QSizeF natural = QSizeF(pixels) * 0.75;
    if (natural.width() <= kLado && natural.height() <= kLado)
        return natural;
    // Only pictures over the limit get here, shrunk until the longer side fits: 400 x 300 pixels
    // count as 300 x 225 points and are shown at 170 x 127.5.
    return natural.scaled(kLado, kLado, Qt::KeepAspectRatio);
}

QByteArray FotoDaCarta::Rtf(const QString &caminho)
{
    if (caminho.isEmpty())
        return {};
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dados = arquivo.readAll();
    QBuffer leitura;
    // The reader sees a buffer without a file name, so the content decides the format: a PNG named
    // .jpg goes in as PNG.
    leitura.setData(dados);
    QImageReader leitor(&leitura);
    const QByteArray formato = leitor.format();
    const QSize pixels = leitor.size();
    if (formato == "jpeg" && pixels.isValid())
        return RtfWriter::PictureGroup(dados, RtfWriter::PictureKind::Jpeg, pixels, Tamanho(pixels));
    if (formato == "png" && pixels.isValid())
        return RtfWriter::PictureGroup(dados, RtfWriter::PictureKind::Png, pixels, Tamanho(pixels));
    // Also reached by a JPEG or PNG whose size the reader could not tell.
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return {};
    QByteArray png;
    QBuffer escrita(&png);
    escrita.open(QIODevice::WriteOnly);
    imagem.save(&escrita, "PNG");
    return RtfWriter::PictureGroup(png, RtfWriter::PictureKind::Png, imagem.size(), Tamanho(imagem.size()));
}
