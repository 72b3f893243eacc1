#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The tables and columns that steps 30 and 307 create, at the widths the
// forms use (the wider of the step's and the form's).
class SchemaTablesAfterLogin
{
public:
    struct Table
    {
        QString name;
        QString columns; // Jet DDL, keys included
        QStringList indexes; // "Name (Column)"
    };
    struct Columns
    {
        QString table;
        QVector<QPair<QString, QString>> columns; // name, Jet type
    };

    static const QVector<Table> &Step30Tables();
    static const QVector<Table> &Step307Tables();
    static const QVector<Columns> &Step30Columns();
    static const QVector<Columns> &Step307Columns();
};
