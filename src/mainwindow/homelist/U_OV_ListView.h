#pragma once

#include "mainwindow/homelist/ListField.h"

#include <QVector>

class JetRecordset;
struct ReferenceColumn;

// The home list's columns, built from the fields of its statement.
namespace U_OV_ListView {

struct Coluna
{
    QString caption;
    int width;
    Qt::Alignment alignment;
};

// One column a field: captioned with the field's name, as wide as its
// display width in the list's font (a long field no wider than 70% of the
// list), numbers to the right and one- or two-letter flags centred.
QVector<Coluna> CarregaTitulosListView(const QVector<ListField> &fields, int fontSize,
                                       int listWidth);

// The fields of a result whose column types the query does not give: whole
// numbers, dates (stored as "YYYY-MM-DD HH:MM:SS"), memos (texts longer than
// 255 characters) and texts as wide as their longest value. Declared fields
// replace the guess for the columns they name.
QVector<ListField> CamposDoResultado(const JetRecordset &rows,
                                     const QVector<ListField> &declarados = {});

// A column of the list shown under `caption`, typed as the schema declares it.
ListField CampoDeclarado(const QString &caption, const ReferenceColumn &column);

} // namespace U_OV_ListView
