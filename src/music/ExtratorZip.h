#pragma once

#include <QString>

// Takes single files out of a ZIP archive (libzip). An entry is found by its
// file name, whatever folder the archive keeps it in, and written under that
// name alone into the target folder, replacing a file of the same name; an
// entry whose name is absolute or climbs out with ".." is never taken.
class ExtratorZip
{
public:
    // The extracted file's path, or empty with Erro() saying why.
    QString ExtraiUmArquivo(const QString &nomeArquivo, const QString &arquivoZip, const QString &pastaDestino);
    const QString &Erro() const { return m_erro; }
    // Extracts the file and gives it the name of the copy the program works
    // on (replacing an older copy); empty when either step failed, and then
    // Extraido() is the extracted file when only the renaming failed.
    QString ExtraiComo(const QString &nomeArquivo, const QString &arquivoZip, const QString &pastaDestino,
                       const QString &nomeDaCopia);
    const QString &Extraido() const { return m_extraido; }

    // Removes a file taken out of an archive, read-only or not.
    static void RemoveArquivo(const QString &caminho);

    // Whether an entry name may be taken out at all.
    static bool EntradaSegura(const QString &entrada);

private:
    QString m_erro;
    QString m_extraido;
};
