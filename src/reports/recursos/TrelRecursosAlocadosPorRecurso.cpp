/*
 * Puts the resource first in the inherited allocation report. Ordem and Colunas change together,
 * so the leading column is also the leading sort key.
 */
#include "reports/recursos/TrelRecursosAlocadosPorRecurso.h"

QString TrelRecursosAlocadosPorRecurso::Ordem() const
{
    return QStringLiteral("T.Nome, P.Nome, M.Nome");
}

QVector<TrelRecursosAlocadosPorParticipante::Coluna> TrelRecursosAlocadosPorRecurso::Colunas() const
{
    return {{QStringLiteral("Recurso Material"), QStringLiteral("NomeRecTecnico")},
            {QStringLiteral("Participante"), QStringLiteral("NomeParticipante")},
            {QStringLiteral("Música"), QStringLiteral("NomeMusica")}};
}
