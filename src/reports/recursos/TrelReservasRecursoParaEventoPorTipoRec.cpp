#include "reports/recursos/TrelReservasRecursoParaEventoPorTipoRec.h"

QString TrelReservasRecursoParaEventoPorTipoRec::Titulo() const
{
    return QStringLiteral("Reservas de Recurso para ") + NomeDoEvento();
}

QString TrelReservasRecursoParaEventoPorTipoRec::Ordem() const
{
    return QStringLiteral("NomeTipoRecursoTecnico, CodTipoRecTec, NomeRecTecnico, CodRecTec, DataHoraInicio");
}
