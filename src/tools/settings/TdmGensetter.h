#pragma once

#include "core/settings/SharedSettings.h"

#include <QString>

// The rules of the shared settings editor that do not need its window: where
// the shared file is, what it refuses, the checks of its fields and what a
// confirmed save writes besides them.
class TdmGensetter
{
public:
    // The shared file this station edits, or the message that ends the editor.
    struct Localizacao
    {
        QString caminho;
        QString erro;
    };
    // From "Quorvelle.ini" of the folder: the folder's own file on the
    // principal station, the principal station's on a secondary one.
    static Localizacao Localiza(const ProgramFolder &pasta);

    // Empty when the interval is a whole number of at least 100 milliseconds.
    static QString VerificaIntervalo(const QString &texto);
    // Empty when the backup folder exists; otherwise the question whether to
    // save it as it is.
    static QString PerguntaDaPastaDeBackup(const QString &texto);

    // "M" for "Masculino", "F" for "Feminino" (the first letter).
    static QString Genero(const QString &textoDaLista) { return textoDaLista.left(1); }
    static QString TextoDoGenero(const QString &genero);

    // The word for a small group's participant: stored under the key the
    // main program reads; the key earlier editors wrote goes away, so that
    // one word is left in the file.
    static void GravaComponente(SharedSettings &remoto, const QString &palavra);
    // What a confirmed save writes besides the fields.
    static void GravaConfirmacao(SharedSettings &remoto);
};
