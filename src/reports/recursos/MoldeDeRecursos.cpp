/*
 * Captions the inherited Total so a group footer counts its resources.
 */
#include "reports/recursos/MoldeDeRecursos.h"

void MoldeDeRecursos::TotalDeRecursos(BandaDeRelatorio &rodape, qreal x)
{
    Total(rodape, x, QStringLiteral("Total de Recursos:"));
}
