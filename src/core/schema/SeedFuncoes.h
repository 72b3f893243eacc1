#pragma once

#include <QStringList>
#include <QVector>

class StepSql;

// The functions catalogue rows that the steps after the login insert, by kind.
// A name is inserted only when no row carries it yet, so a catalogue that a
// church edited keeps its own rows and the first kind wins.
class SeedFuncoes
{
public:
    struct Kind
    {
        int tipoFuncao;
        QStringList names;
    };

    static const QVector<Kind> &Step2100();
    static const QVector<Kind> &Step30();
    static const QVector<Kind> &Step3013();

    static void Insert(StepSql &sql, const QVector<Kind> &kinds);
};
