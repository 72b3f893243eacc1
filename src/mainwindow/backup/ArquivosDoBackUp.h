#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The document files that the files backup archives: the folders of the
// program's "Arquivos" folder that hold the church's documents, searched
// with their subfolders, and the imported lyrics archive. Each file is named
// in the archive by its path under the document root, so the archive holds
// no drive, no absolute path and no "..": extracting it anywhere stays there.
// A file whose name holds a "\" or begins with a drive ("C:") is left out:
// an extractor that reads "\" as a separator (as Windows does) would take
// "Harmonias/..\..\x.txt" out of its folder.
class ArquivosDoBackUp
{
public:
    struct Entrada
    {
        QString arquivo;  // the file on disk
        QString entrada;  // its name in the archive ("Fotos/Ana.jpg")
    };

    // The archived folders, in the order they are archived, and the single file.
    static const QStringList &Pastas();
    static QString ArquivoAvulso() { return QStringLiteral("Importacao/LCFRTF.zip"); }

    // The files under root (a folder path), in archive order. Links are left
    // out: one could lead outside the document root. excluido (the archive
    // being written, when it lies under root) is never listed.
    // The names left out so are added to recusadas, where given.
    static QList<Entrada> Lista(const QString &root, const QString &excluido = QString(),
                                QStringList *recusadas = nullptr);
    // Whether a name may go into the archive as it is.
    static bool NomeSeguro(const QString &entrada);
};
