#pragma once

#include <QString>

#include <functional>

// Extracts a ZIP archive into a target folder without ever writing outside
// it: an entry whose name is absolute, carries a drive, climbs with "..",
// is a link, or would land under a link that leads out of the target is
// refused and reported, and the others are extracted. Each file is written
// to a temporary file beside its place and renamed into it, so an
// interrupted extraction never leaves half a file where a whole one was.
class ExtracaoSegura
{
public:
    enum class Evento { Extraido, Recusado, Mantido, Erro };

    struct Opcoes
    {
        // Existing files are replaced only when the user said so.
        bool sobrescreve = false;
        // Every entry as it is handled: what happened and its text.
        std::function<void(Evento, const QString &)> aviso;
        // Fraction of the archive's bytes written, 0 to 1.
        std::function<void(double)> progresso;
    };

    struct Resultado
    {
        int extraidos = 0;
        int recusados = 0;
        int mantidos = 0;
        // Non-zero when the extraction stopped on an error (a libzip code or
        // a system error number), with its text in the user's words.
        int codigoErro = 0;
        QString erro;
        bool ok() const { return codigoErro == 0; }
    };

    static Resultado Extrai(const QString &arquivoZip, const QString &pastaDestino, const Opcoes &opcoes);

    // The entry's path below the target ("Fotos/Ana.jpg"), or empty when the
    // name could leave it.
    static QString CaminhoSeguro(const QString &nomeDaEntrada);
};
