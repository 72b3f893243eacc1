/*
 * Converts pictures between files and QImage, with le for reading and grava for writing. The new
 * file takes the old path with another extension. A picture is encoded whole in memory before
 * AtomicFileWriter gets it, so a failed encoding leaves the destination untouched.
 */
#include "core/helpers/U_OV_Foto.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

bool grava(const QImage &imagem, const QString &destino, const char *formato)
{
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    // The first letter of the format picks the quality: 92 for "JPG", and -1, Qt's default, for
    // "BMP".
    if (imagem.isNull() || !imagem.save(&buffer, formato, formato[0] == 'J' ? 92 : -1))
        return false;
    return AtomicFileWriter::WriteFile(destino, dados);
}

QImage le(const QString &arquivo)
{
    QImageReader leitor(arquivo);
    // Turns the picture as its orientation metadata says; without this, photos taken sideways
    // would be converted sideways.
    leitor.setAutoTransform(true);
    return leitor.read();
}

} // namespace

QString U_OV_Foto::TrocaExtensao(const QString &arquivo, const QString &extensao)
{
    const QFileInfo info(arquivo);
    // Only the last suffix goes, with its dot: "foto.old.jpeg" becomes "foto.old" plus the new
    // extension.
    const QString base = info.suffix().isEmpty() ? arquivo : arquivo.left(arquivo.size() - info.suffix().size() - 1);
    return base + extensao;
}

bool U_OV_Foto::SalvaBmpToJpg(const QImage &imagem, const QString &arquivo)
{
    return grava(imagem.convertToFormat(QImage::Format_RGB32), TrocaExtensao(arquivo, QStringLiteral(".jpg")), "JPG");
}

QString U_OV_Foto::JpgToBmp(const QString &arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        return QString();
    const QString destino = TrocaExtensao(arquivo, QStringLiteral(".bmp"));
    return grava(le(arquivo), destino, "BMP") ? destino : QString();
}

void U_OV_Foto::ArqJpgToBmp(const QString &arquivo, QImage &bitmap)
{
    if (!QFileInfo(arquivo).isFile())
        return;
    const QImage imagem = le(arquivo);
    if (!imagem.isNull())
        bitmap = imagem.convertToFormat(QImage::Format_RGB32);
}
