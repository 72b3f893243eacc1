#pragma once

#include <QString>

#include <functional>

class MessageService;
class TfraRTFQuorvelle;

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

    // The copy of an imported lyrics or chart file taken out of the archive
    // its name says (RetornaZipDoRTF). Empty for a file that is not .rtf or
    // .txt, and, told to the user, when the archive or the entry is missing.
    QString ExtraiCopia(const QString &caminho) const;
    // Puts a text of the partner hymnal's files (a transposed copy of one of
    // its charts) into the archive its name says, replacing an entry of that
    // name; false, with erro saying why, when the archive cannot take it.
    bool GuardaNoArquivo(const QString &nome, const QByteArray &texto, QString *erro) const;

    // Shows a lyrics or chart file in a file frame: an imported one from its
    // copy, another from the file itself; a missing file is told. Gives the
    // file the frame's text was read from (whose size and dates the page
    // shows), empty when none was read.
    QString CarregaArquivoParaEditorRTF(const QString &caminho, TfraRTFQuorvelle &frame, bool importado) const;

private:
    bool mostra(const QString &arquivo, TfraRTFQuorvelle &frame) const;

    MessageService &m_mensagens;
    std::function<QString()> m_pastaImportacao;
    QString m_pastaTemporaria;
};
