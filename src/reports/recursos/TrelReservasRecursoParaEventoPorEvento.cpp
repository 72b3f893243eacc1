/*
 * Lists the resources reserved for one event and its direct sub-events, by event and then by
 * resource type. Prepara fetches the event's name for the title before the statement runs, and
 * Valores binds the same event code to both halves of the union. The rows come already narrowed to
 * the event by the statement, in the order given by Ordem, which Monta's groups depend on.
 */
#include "reports/recursos/TrelReservasRecursoParaEventoPorEvento.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

#include "core/db/JetConnection.h"

namespace {

// One part of the union: the event itself, or its direct sub-events.
QString parte(const QString &condicao)
{
    // DISTINCT merges reservations that agree in event, person, resource, start and end, such as
    // one resource booked for several songs at the same time. Reservations without a person are
    // left out by the inner join. The condition follows an AND, so one containing OR would need
    // its own brackets.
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

// The name is filled in by Prepara, so the title is complete only after Abre.
QString TrelReservasRecursoParaEventoPorEvento::Titulo() const
{
    return QLatin1Char('"') + m_nomeDoEvento + QLatin1Char('"');
}

// Only one level is followed: if event 10 has sub-event 11, and 11 has sub-event 12, asking for 10
// lists 10 and 11 but not 12.
QString TrelReservasRecursoParaEventoPorEvento::Comando() const
{
    return parte(QStringLiteral("E.Codigo = :CodEvento1")) + QStringLiteral(" UNION ALL ")
           + parte(QStringLiteral("E.CodEventoPai = :CodEvento2")) + QStringLiteral(" ORDER BY ") + Ordem();
}

// These are output names of the union, so a new key must be a selected column of both parts. The
// event's code comes before the type, which keeps events of equal name and date apart.
QString TrelReservasRecursoParaEventoPorEvento::Ordem() const
{
    return QStringLiteral("Nome, DataInicial, Codigo, NomeTipoRecursoTecnico, CodTipoRecTec, NomeRecTecnico, "
                          "DataHoraInicio");
}

// One value under two names, one for each placeholder in Comando; the keys carry no colon.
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

void TrelReservasRecursoParaEventoPorEvento::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio evento;
    evento.coluna = QStringLiteral("Codigo");
    evento.cabecalho.alturaMm = 8;
    M::Rotulo(evento.cabecalho, 0, 1, 25, QStringLiteral("(Sub)Evento:"));
    M::Campo(evento.cabecalho, 25, 1, 100, QStringLiteral("Nome"), true);
    M::Rotulo(evento.cabecalho, 130, 1, 20, QStringLiteral("Data/Hora:"));
    M::DataHora(evento.cabecalho, 150, 1, largura - 150, QStringLiteral("DataHoraInicio"));

    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("CodTipoRecTec");
    tipo.cabecalho.alturaMm = 7;
    M::Rotulado(tipo.cabecalho, 5, 1, 32, QStringLiteral("Tipo de Recurso:"), largura - 37,
                QStringLiteral("NomeTipoRecursoTecnico"));
    // The footer counts rows, so a resource reserved at two different times counts twice.
    M::TotalDeRecursos(tipo.rodape, 5);
    // The event is outside and the type inside, so each event has its own totals by type.
    relatorio.grupos = {evento, tipo};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    // A calculated element, because the printed text joins a dash to the field's value.
    detalhe.elementos.append(E::Calculado(QRectF(10, 0, 93, M::kLinhaMm), [](const ContextoDeBanda &c) {
        return QStringLiteral("- ") + c.Texto(QStringLiteral("NomeRecTecnico"));
    }));
    M::Rotulado(detalhe, 105, 0, 25, QStringLiteral("Responsável:"), largura - 130, QStringLiteral("NomeParticipante"));
}
