#pragma once

#include "reports/MoldeDeRelatorio.h"

// The shared layout pieces, and the group footer that counts the resources.
class MoldeDeRecursos : public MoldeDeRelatorio
{
public:
    // "Total de Recursos:" and how many rows the group closed.
    static void TotalDeRecursos(BandaDeRelatorio &rodape, qreal x);
};
