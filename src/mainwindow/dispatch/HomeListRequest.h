#pragma once

#include "mainwindow/homelist/ListField.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

// What a group node lists on the home page: the title, the statement with
// its values, the image of every row (-1: by person) and the fields whose
// type the statement's rows do not tell. A request without a statement
// keeps the list as it is.
struct HomeListRequest
{
    QString titulo;
    QString sql;
    QVariantMap params;
    int icone = 0;
    QVector<ListField> campos;
};
