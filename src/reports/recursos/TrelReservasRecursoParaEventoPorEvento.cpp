#include "reports/recursos/TrelReservasRecursoParaEventoPorEvento.h"

#include "core/db/JetConnection.h"

namespace {

// One part of the union: the event itself, or its direct sub-events.
QString parte(const QString &condicao)
{
    return QStringLiteral("SELECT DISTINCT E.Codigo AS Codigo, E.CodEventoPai, E.Nome AS Nome, E.DataInicial AS DataInicial, "
                          "P.Nome AS NomeParticipante, "
                          "R.CodEvento, R.DataHoraInicio AS DataHoraInicio, R.DataHoraFim, T.Codigo AS CodRecTec, T.Nome AS NomeRecTecnico, "
                          "TR.Codigo AS CodTipoRecTec, TR.Nome AS NomeTipoRecursoTecnico, TR.CodGrupoRecurso "
                          "FROM RecursosReservados AS R "
                          "INNER JOIN Eventos AS E ON R.CodEvento = E.Codigo "
                          "INNER JOIN Participantes AS P ON R.CodParticipante = P.Codigo "
                          "INNER JOIN RecursosTecnicos AS T ON R.CodRecTecnico = T.Codigo "
                          "INNER JOIN TiposRecursoTecnico AS TR ON T.CodTipo = TR.Codigo "
                          "WHERE R.CodEvento > 0 AND %1")
        .arg(condicao);
}

} // namespace

QString TrelReservasRecursoParaEventoPorEvento::Titulo() const
{
    return QLatin1Char('"') + m_nomeDoEvento + QLatin1Char('"');
}

QString TrelReservasRecursoParaEventoPorEvento::Comando() const
{
    return parte(QStringLiteral("E.Codigo = :CodEvento1")) + QStringLiteral(" UNION ALL ")
           + parte(QStringLiteral("E.CodEventoPai = :CodEvento2")) + QStringLiteral(" ORDER BY ") + Ordem();
}

QString TrelReservasRecursoParaEventoPorEvento::Ordem() const
{
    return QStringLiteral("Nome, DataInicial, Codigo, NomeTipoRecursoTecnico, CodTipoRecTec, NomeRecTecnico, "
                          "DataHoraInicio");
}

QVariantMap TrelReservasRecursoParaEventoPorEvento::Valores(const ParametrosRelatRecursos &parametros) const
{
    return {{QStringLiteral("CodEvento1"), parametros.ParamCodEvento},
            {QStringLiteral("CodEvento2"), parametros.ParamCodEvento}};
}

void TrelReservasRecursoParaEventoPorEvento::Prepara(const ParametrosRelatRecursos &parametros)
{
    m_nomeDoEvento = m_db.Scalar(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c"),
                                 {{QStringLiteral("c"), parametros.ParamCodEvento}})
                         .toString();
}
