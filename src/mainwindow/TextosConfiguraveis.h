#pragma once

#include <QList>
#include <QString>

class TMainSettings;

// The captions and hints that carry the church's configured words: the cell
// word with its article, and the denomination levels. The window applies
// them to whichever of the named controls exist.
class TextosConfiguraveis
{
public:
    enum class Tipo { Caption, Hint };

    struct Texto
    {
        QString objeto;
        Tipo tipo;
        QString texto;
    };

    struct NivelDenominacao
    {
        QString label;
        QString edit;
        bool visivel;
        QString caption;
    };

    // Needs the articles already derived from the gender (AplicaGeneroCelula).
    static QList<Texto> TextosCelula(const TMainSettings &settings);
    static QList<NivelDenominacao> NiveisDenominacao(const TMainSettings &settings);
    // The height of the movements bevel for the levels shown.
    static int AlturaBevelMovimentacao(const QList<NivelDenominacao> &levels);
};
