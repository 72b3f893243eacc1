#pragma once

#include <QString>
#include <QVector>

// The permission rows that the steps after the login add, rename and delete.
class SeedPermissoesAfterLogin
{
public:
    struct Row
    {
        int code;
        QString name;
        bool hierarchical; // APartirDe "E"
    };
    struct Rename
    {
        QString from;
        QString to;
        bool hierarchical; // the renamed row becomes hierarchical too
    };

    static const QVector<Row> &Step250();
    static const QVector<Row> &Step30();
    static const QVector<Row> &Step303();
    static const QVector<Row> &Step307();
    static const QVector<Rename> &Step30Renames();
    static const QStringList &Step30Deleted();
};
