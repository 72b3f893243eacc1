#pragma once

#include "music/MusicasDaLiturgia.h"

#include <QString>

class MessageService;
class QTextDocument;
class TMainSettings;

// The lyrics a song brings into an order of service: a lyrics file read as it
// is (an .rtf through the RTF layer, formats kept; a .txt as lines), or the
// lyrics made from a chord chart by leaving out its chord lines, in the lyrics
// font of the local settings. Files imported from the partner hymnal are taken
// out of their archive into the private temporary folder first.
class LetraParaLiturgia
{
public:
    struct Contexto
    {
        MessageService &mensagens;
        const TMainSettings &settings;
        // The folder of the partner hymnal's archives, ending with "/".
        QString pastaImportacao;
        QString pastaTemporaria;
    };

    // The working copy of an imported file.
    static QString NomeDaCopia() { return QStringLiteral("~QVX9348.rtf"); }

    explicit LetraParaLiturgia(Contexto contexto) : m_ctx(std::move(contexto)) {}

    // The preview of the file: its lyrics, or those of its chart. A file that
    // cannot be read is said and leaves the text empty (false).
    bool Carrega(const MusicasDaLiturgia::Arquivo &arquivo, QTextDocument &destino) const;
    // One file into the text as it is.
    bool CarregaArquivo(const QString &caminho, bool importado, QTextDocument &destino) const;
    // The chart's lines that are not chord lines, upper-cased when the settings say so.
    bool TransformaHarmoniaEmLetra(const QString &caminho, bool importado, QTextDocument &destino) const;

private:
    QString copiaLocal(const QString &caminho, bool importado) const;

    Contexto m_ctx;
};
