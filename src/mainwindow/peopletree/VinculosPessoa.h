#pragma once

#include <QString>
#include <QVariantMap>

class TMainSettings;

// The configured words of the person bond codes, for statements: every word
// goes to the database as a parameter, never inside the statement's text.
class VinculosPessoa
{
public:
    // The parameters Vinculo0 ... Vinculo13, one a bond code, in code order.
    static QVariantMap Parametros(const TMainSettings &settings);
    // An expression that gives the word of the code held by the column, or
    // Null for a code that is not a person bond.
    static QString ExpressaoNome(const QString &column);
    // One (Codigo, Nome) row per bond code, ordered by the word.
    static QString SQLLista();
};
