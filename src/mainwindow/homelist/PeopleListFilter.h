#pragma once

#include <QDate>
#include <QDateTime>

// The record filter of the people list: an age band and a birthday period,
// as the people filter was last confirmed.
class PeopleListFilter
{
public:
    bool FiltroIdade = false;
    int IdadeMinima = 0;
    int IdadeMaxima = 0;
    bool FiltroAniversario = false;
    QDateTime DataInicialAniv;
    QDateTime DataFinalAniv;

    bool Ativo() const { return FiltroIdade || FiltroAniversario; }
    // Whether a person born on `nascimento` (invalid when unknown) is listed on `hoje`.
    bool Aceita(const QDate &nascimento, const QDate &hoje) const;
};
