#pragma once

#include <QDate>
#include <QDateTime>

// The record filter of the people list and tree: an age band in whole years
// and a birthday period. The report-parameter window publishes one at each
// "OK"; the people filter's "OK" hands it whole to the list and the tree.
class PeopleListFilter
{
public:
    bool FiltraFaixaFiltro = false;
    int IdadeInicialFiltro = 0;
    int IdadeFinalFiltro = 0;
    bool FiltraPeriodoFiltro = false;
    QDateTime DataInicialAniv;
    QDateTime DataFinalAniv;

    bool Ativo() const { return FiltraFaixaFiltro || FiltraPeriodoFiltro; }
    // Whether a person born on `nascimento` (invalid when unknown) is listed on `hoje`.
    bool Aceita(const QDate &nascimento, const QDate &hoje) const;
};
