#pragma once

#include "core/helpers/PeriodoDeAniversario.h"
#include "reports/CriteriosDePessoas.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// What the people lists take from the report-parameter window: the people
// criteria, the birthday period (its first day at 00:00, its last at its
// last instant) when its box is ticked, the chosen order, today's date for
// the ages and the address complement separator of the settings.
struct ParametrosRelatPessoas
{
    CriteriosDePessoas Criterios;
    bool FiltraPeriodo = false;
    QDateTime DataInicial;
    QDateTime DataFinal;
    // Each list's own order: 0 is its first choice ("Nome" for most).
    int Ordem = 0;
    QDate Hoje = QDate::currentDate();
    QString SepComp = QStringLiteral("/");

    // The period as the titles print it: "01/03/2026 a 31/03/2026".
    QString Periodo() const
    {
        return PeriodoDeAniversario::Texto(DataInicial.date(), DataFinal.date());
    }
};
