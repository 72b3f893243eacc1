#pragma once

#include <QString>

// One line of a list of records to choose from: the record's code and the
// name the list shows.
struct ItemDeLista
{
    int codigo = 0;
    QString nome;
};
