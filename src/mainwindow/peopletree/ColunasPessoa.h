#pragma once

#include "mainwindow/homelist/ListField.h"

#include <QString>
#include <QVector>
#include <QVariantMap>

class TMainSettings;

// The head of the statements of the home page's people lists: the standard
// person columns, captioned as the list shows them. The configured words
// that are values (bond names, the church's name) go as parameters; those
// that are column captions go bracketed, with any closing bracket removed,
// so that no setting can change what the statement does.
class ColunasPessoa
{
public:
    // "Select ..." up to the last column; the caller adds From, Where and Order By.
    // With comFuncao the column "Função" (Funcoes.Nome) follows "Nome".
    static QString SQLCabecalho(const TMainSettings &settings, bool comFuncao);
    static QVariantMap Parametros(const TMainSettings &settings);
    // The plain columns with the types and widths the schema declares for them.
    static QVector<ListField> Campos();
    // A configured word as a column caption.
    static QString Titulo(const QString &word);
};
