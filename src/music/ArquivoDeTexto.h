#pragma once

#include <QString>

#include <optional>

class QTextDocument;

// The text of a chart, lyrics or score file, read and written in the form
// it came in: an .rtf file through the RTF layer, a .txt file in its own
// encoding (UTF-8, with or without its mark, or Windows-1252 as older
// installations wrote). New text files are UTF-8. Every write goes through
// the atomic writer, so a failed save never leaves half a file.
class ArquivoDeTexto
{
public:
    enum class Formato { Utf8, Utf8ComMarca, Windows1252, Rtf };

    struct Conteudo
    {
        QString texto;  // lines separated by "\n"
        Formato formato = Formato::Utf8;
        QByteArray rtf;  // an RTF file as it is, formats and pictures included
    };

    static bool ERtf(const QString &caminho);
    // The form a new file of that name gets.
    static Formato FormatoNovo(const QString &caminho);
    // Nothing when the file cannot be read (erro says why).
    static std::optional<Conteudo> Le(const QString &caminho, QString *erro = nullptr);
    // Plain text in the given form; RTF in a fixed-pitch font, so the chords
    // stay above their words. A text with characters Windows-1252 lacks is
    // written as UTF-8 rather than lose them.
    static bool Grava(const QString &caminho, const Conteudo &conteudo, QString *erro = nullptr);
    // A formatted document: RTF for an .rtf name, its plain text otherwise.
    static bool GravaDocumento(const QString &caminho, const QTextDocument &documento, Formato formato,
                               QString *erro = nullptr);
    // The document's paragraphs as lines (a line break inside a paragraph too).
    static QString Linhas(const QTextDocument &documento);
    static QString FonteDeCifra();
};
