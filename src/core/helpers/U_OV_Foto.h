#pragma once

#include <QString>

class QImage;

// Picture files of the people's photos, also used by letters and reports.
namespace U_OV_Foto {

// Writes the image as a JPEG file named like the given file with its
// extension replaced by ".jpg"; false when the image is empty or the file
// could not be written.
bool SalvaBmpToJpg(const QImage &imagem, const QString &arquivo);
// Converts a JPEG file into a bitmap file of the same name with the
// extension ".bmp", in the same folder; returns its path, empty when the
// file does not exist or cannot be read.
QString JpgToBmp(const QString &arquivo);
// Draws a JPEG file into the bitmap, which takes the picture's size;
// nothing happens when the file does not exist.
void ArqJpgToBmp(const QString &arquivo, QImage &bitmap);
// The file name with its extension replaced.
QString TrocaExtensao(const QString &arquivo, const QString &extensao);

} // namespace U_OV_Foto
