/*
 * Builds one SQL text that finds the performers of programme items, calling the caller's function
 * once for each source and joining the two results.
 */
#include "reports/eventos/RelatorioDeEventos.h"

QString RelatorioDeEventos::ParticipantesDasMusicas(const Selecao &selecao)
{
    // The caller's text must define alias F, which the second condition reads; UNION drops a row
    // that both halves return alike.
    return selecao(QStringLiteral("ParticipantesXFuncoesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
                                  "INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo"),
                   QString())
           + QStringLiteral(" UNION ")
           + selecao(QStringLiteral("ParticipantesXFuncoesNoEvento AS X INNER JOIN Eventos AS E ON X.CodEvento = E.Codigo "
                                    "INNER JOIN Agenda AS A ON A.CodEvento = E.Codigo"),
                     QStringLiteral(" WHERE F.TipoFuncao BETWEEN 1 AND 3"));
}
