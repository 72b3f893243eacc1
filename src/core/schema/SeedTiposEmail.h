#pragma once

#include <QString>
#include <QVector>

// The message types the system comes with (protected, Sistema "S"): the music
// programme of an event, whose name makes the composer gather the performers
// and their song files; the material resources of an event and of the church;
// and the blank type for free text.
class SeedTiposEmail
{
public:
    struct Tipo
    {
        QString nome;
        QString assunto;
        QString corpo;
    };
    static const QVector<Tipo> &Tipos();
    // The INSERT of each, for the new database's rows.
    static QStringList Statements();
};
