#include "reports/recursos/TrelReservaRecurso.h"

#include "reports/recursos/FiltroRelatRecursos.h"

namespace {

// The columns of both parts; the reason's name and the event type differ.
QString parte(const QString &motivo, const QString &tipoEvento, const QString &juncao, const QString &condicao)
{
    return QStringLiteral("SELECT P.Nome AS NomeParticipante, %1 AS NomeMotivoReserva, R.CodEvento, %2 AS CodTipoEvento, "
                          "R.ObsMotivo, R.DataHoraInicio, R.DataHoraFim, T.Codigo AS CodRecTec, T.ForaDeUso, "
                          "T.Nome AS NomeRecTecnico, TR.Codigo AS CodTipoRecTec, TR.Nome AS NomeTipoRecursoTecnico, "
                          "TR.CodGrupoRecurso "
                          "FROM RecursosReservados AS R "
                          "INNER JOIN RecursosTecnicos AS T ON R.CodRecTecnico = T.Codigo "
                          "INNER JOIN TiposRecursoTecnico AS TR ON T.CodTipo = TR.Codigo "
                          "LEFT JOIN Participantes AS P ON R.CodParticipante = P.Codigo %3 "
                          "WHERE %4")
        .arg(motivo, tipoEvento, juncao, condicao);
}

} // namespace

QString TrelReservaRecurso::Titulo() const
{
    return QStringLiteral("Reservas de Recursos Materiais");
}

QString TrelReservaRecurso::Comando() const
{
    return parte(QStringLiteral("M.Nome"), QStringLiteral("0"),
                 QStringLiteral("LEFT JOIN MotivoReserva AS M ON R.CodMotivo = M.Codigo"),
                 QStringLiteral("R.CodEvento IS NULL OR R.CodEvento = 0"))
           + QStringLiteral(" UNION ALL ")
           + parte(QStringLiteral("E.Nome"), QStringLiteral("E.CodTipoEvento"),
                   QStringLiteral("INNER JOIN Eventos AS E ON R.CodEvento = E.Codigo"), QStringLiteral("R.CodEvento > 0"))
           + QStringLiteral(" ORDER BY NomeTipoRecursoTecnico, CodTipoRecTec, NomeRecTecnico, CodRecTec, DataHoraInicio, "
                            "NomeParticipante");
}

bool TrelReservaRecurso::Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const
{
    return FiltroRelatRecursos::AceitaReserva(linha, parametros);
}
