#include "reports/recursos/TrelStatusRecursos.h"

QString TrelStatusRecursos::Titulo() const
{
    return QStringLiteral("Status dos Recursos Materiais");
}
