#pragma once

#include "reports/dtmRelatProjetos.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

// The three task lists of an event: by task group, and by executor (one
// page each) with each task's description or with the executor's progress
// notes. The header's title is the event's name.
class TrelatTarefasDoEvento
{
public:
    static QString NomeDaLista(TdmRelatProjetos::Lista lista);
    // The report of the module's tasks as last read.
    static Relatorio Monta(const TdmRelatProjetos &dados, TdmRelatProjetos::Lista lista,
                           const CabecalhoDeRelatorio::Dados &cabecalho);
};
