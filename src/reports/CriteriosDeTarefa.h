#pragma once

#include "core/interfaces/FiltragemDeTarefas.h"

#include <QString>

// The task filter's choices, as letter sets and codes (0: no choice), and
// the conditions they make on Tarefas. Every value is a statement parameter.
struct CriteriosDeTarefa
{
    QString status;      // letters of the ticked status boxes (N, A, C, D, R)
    QString prioridades; // letters of the ticked priority boxes (1, 5, 9)
    QString lidas;       // "S" read, "N" not yet read
    int evento = 0;
    int executor = 0;
    int tipo = 0;
    int grupo = 0;

    // No status or no priority ticked filters nothing by it; both read
    // states ticked keep also the tasks whose read mark was never written.
    CondicoesDeTarefas CalculaWhereSQLTarefa() const;
};
