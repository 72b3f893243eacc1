#pragma once

#include <QString>
#include <QVector>

// The codes a task keeps for its status and its priority, with the texts the
// user reads for them, in the order the lists offer them.
class CodigosTarefa
{
public:
    struct Item
    {
        QString codigo;
        QString texto;
    };

    static const QVector<Item> &Status();
    static const QVector<Item> &Prioridades();
    // Empty for a code the lists do not hold.
    static QString TextoStatus(const QString &codigo);
    static QString TextoPrioridade(const QString &codigo);
};
