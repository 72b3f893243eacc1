#pragma once

#include <QString>

#include <functional>

class MessageService;

// The lyrics and chord charts of the partner hymnal stay in their archives:
// the song-file pages show one by taking it out into the private temporary
// folder as "~QVX9348.rtf" (the copy a text shown before had is replaced).
class TextoImportado
{
public:
    // The import folder (ending with "/") is asked for at each text: the
    // settings that name it are read after the program's parts are made.
    TextoImportado(MessageService &mensagens, std::function<QString()> pastaImportacao, QString pastaTemporaria);

    static QString NomeDaCopia() { return QStringLiteral("~QVX9348.rtf"); }

    // The file the text of an imported lyrics or chart file is read from:
    // its copy taken out of the archive its name says (RetornaZipDoRTF).
    // Empty for a file that is not .rtf or .txt, and, told to the user, when
    // the archive or the entry is missing.
    QString CarregaArquivoParaEditorRTF(const QString &caminho) const;

private:
    MessageService &m_mensagens;
    std::function<QString()> m_pastaImportacao;
    QString m_pastaTemporaria;
};
