#include "reports/recursos/TrelRecursosAlocadosPorParticipante.h"

#include "reports/recursos/FiltroRelatRecursos.h"

QString TrelRecursosAlocadosPorParticipante::Titulo() const
{
    return QStringLiteral("Recursos Alocados para as Músicas do Evento");
}

QString TrelRecursosAlocadosPorParticipante::Comando() const
{
    // The event's code follows its start in the order, so that two events
    // starting together are never printed mixed.
    return QStringLiteral("SELECT TE.Nome AS NomeTipoEvento, E.Codigo, E.DataInicial, E.DataFinal, E.Nome, "
                          "E.CodTipoEvento, P.Nome AS NomeParticipante, T.Nome AS NomeRecTecnico, T.CodTipo, "
                          "M.Nome AS NomeMusica "
                          "FROM RecursosReservados AS R "
                          "INNER JOIN Eventos AS E ON R.CodEvento = E.Codigo "
                          "INNER JOIN Participantes AS P ON R.CodParticipante = P.Codigo "
                          "INNER JOIN RecursosTecnicos AS T ON R.CodRecTecnico = T.Codigo "
                          "INNER JOIN Musicas AS M ON R.CodMusica = M.Codigo "
                          "LEFT JOIN TiposEvento AS TE ON E.CodTipoEvento = TE.Codigo "
                          "ORDER BY E.DataInicial, TE.Nome, E.Codigo, ")
           + Ordem();
}

QString TrelRecursosAlocadosPorParticipante::Ordem() const
{
    return QStringLiteral("P.Nome, T.Nome, M.Nome");
}

bool TrelRecursosAlocadosPorParticipante::Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const
{
    return FiltroRelatRecursos::AceitaAlocacao(linha, parametros);
}
