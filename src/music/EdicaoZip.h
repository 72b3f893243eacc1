#pragma once

#include <QSet>
#include <QString>

// Changes to an archive of the partner hymnal's edition (libzip): one entry
// removed, or one replaced by a file on disk. Entries are found by their
// file name, whatever folder the archive keeps them in. libzip writes the
// changed archive to a temporary file beside it and renames it only when
// everything went well, so a failure leaves the archive as it was.
class EdicaoZip
{
public:
    // Removes the entry of that file name; false (and the message shown by
    // the caller is "Erro na extração do arquivo "<name>"!") when the archive
    // cannot be opened or written. An archive without the entry is left alone.
    static bool ExcluiUmArquivoDoZip(const QString &nomeArquivo, const QString &arquivoZip);
    // Puts the file into the archive under its name alone, removing the
    // entry of that name first.
    static bool SubstituiArquivo(const QString &arquivo, const QString &arquivoZip);
    // The file names of the archive's entries, in lower case (empty when the
    // archive is missing or unreadable).
    static QSet<QString> NomesDasEntradas(const QString &arquivoZip);
    static QString MensagemErro(const QString &nomeArquivo);
};
