/*
 * Lists the reservations by resource type, then by resource, in order of their start. Reservations
 * with and without an event take their reason from different tables, so the statement is a union
 * of two selects built from one template. Aceita then filters the joined rows, and Monta prints
 * them in two nested groups that follow the statement's order.
 */
#include "reports/recursos/TrelReservaRecurso.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

#include "reports/recursos/FiltroRelatRecursos.h"

namespace {

// The columns of both parts; the reason's name and the event type differ.
QString parte(const QString &motivo, const QString &tipoEvento, const QString &juncao, const QString &condicao)
{
    // Sharing one template keeps the columns of both parts equal in number and order, as a union
    // requires. The resource and its type must exist, but the person may be missing. ForaDeUso is
    // not printed; it is there for the filter on the resource's state.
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

// The two conditions exclude each other, so UNION ALL repeats no reservation and also keeps two
// that look alike. The first part has no event and gives 0 as its event type; a reservation
// without a reason stays, with a null name. The order applies to the whole union and so uses the
// output names, not the table aliases.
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

void TrelReservaRecurso::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();

    // Grouping by code rather than name keeps two types of the same name on separate pages.
    GrupoDeRelatorio tipo = M::GrupoPorPagina(QStringLiteral("CodTipoRecTec"), 10);
    tipo.cabecalho.elementos.append(E::Moldura(QRectF(0, 1, largura, 7)));
    tipo.cabecalho.elementos.append(
        E::Campo(QRectF(2, 1.5, largura - 4, 6), QStringLiteral("NomeTipoRecursoTecnico"), E::Arial(12, true)));

    GrupoDeRelatorio recurso;
    recurso.coluna = QStringLiteral("CodRecTec");
    recurso.cabecalho.alturaMm = 13;
    M::Campo(recurso.cabecalho, 0, 1, largura, QStringLiteral("NomeRecTecnico"), true, 11);
    M::Rotulo(recurso.cabecalho, 5, 7, 35, QStringLiteral("Data/Hora Início"));
    M::Rotulo(recurso.cabecalho, 42, 7, 35, QStringLiteral("Data/Hora Fim"));
    M::Rotulo(recurso.cabecalho, 80, 7, 70, QStringLiteral("Reservado Para"));
    M::Rotulo(recurso.cabecalho, 152, 7, largura - 152, QStringLiteral("Motivo"));
    recurso.cabecalho.elementos.append(E::Linha(QRectF(5, 12.3, largura - 5, 0)));
    // The type is the outer group and the resource the inner one, matching the first keys of the
    // order.
    relatorio.grupos = {tipo, recurso};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    // The detail repeats the left positions of the captions above, 5, 42, 80 and 152; move a
    // column in both places.
    M::DataHora(detalhe, 5, 0, 35, QStringLiteral("DataHoraInicio"));
    M::DataHora(detalhe, 42, 0, 35, QStringLiteral("DataHoraFim"));
    M::Campo(detalhe, 80, 0, 70, QStringLiteral("NomeParticipante"));
    M::Campo(detalhe, 152, 0, largura - 152, QStringLiteral("NomeMotivoReserva"));
    // The notes start where the one-line band ends, so the band has to grow to hold them. Their
    // caption and text run from 80 to the right margin.
    M::TextoRico(detalhe, 80, M::kLinhaMm, 25, QStringLiteral("Observações:"), largura - 105, QStringLiteral("ObsMotivo"));
}
