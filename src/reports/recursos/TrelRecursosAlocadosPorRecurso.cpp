#include "reports/recursos/TrelRecursosAlocadosPorRecurso.h"

QString TrelRecursosAlocadosPorRecurso::Ordem() const
{
    return QStringLiteral("T.Nome, P.Nome, M.Nome");
}
