/*
 * Lays out an event's reservations with one group a resource type and, inside it, one a resource.
 * Ordem sorts the rows so that those of a type, and of a resource within it, come together, which
 * the two groups in Monta rely on; the event's name comes from the base class.
 */
#include "reports/recursos/TrelReservasRecursoParaEventoPorTipoRec.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

QString TrelReservasRecursoParaEventoPorTipoRec::Titulo() const
{
    return QStringLiteral("Reservas de Recurso para ") + NomeDoEvento();
}

QString TrelReservasRecursoParaEventoPorTipoRec::Ordem() const
{
    // The names put the list in reading order; the codes after them keep two types or two
    // resources of the same name from mixing.
    return QStringLiteral("NomeTipoRecursoTecnico, CodTipoRecTec, NomeRecTecnico, CodRecTec, DataHoraInicio");
}

void TrelReservasRecursoParaEventoPorTipoRec::Monta(Relatorio &relatorio) const
{
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio tipo = M::GrupoPorPagina(QStringLiteral("CodTipoRecTec"), 8);
    M::Destaque(tipo.cabecalho, largura, 35, QStringLiteral("Tipo de Recurso:"), QStringLiteral("NomeTipoRecursoTecnico"), 11,
                M::kLinhaMm);

    GrupoDeRelatorio recurso;
    recurso.coluna = QStringLiteral("CodRecTec");
    recurso.cabecalho.alturaMm = 6;
    M::Rotulado(recurso.cabecalho, 5, 0.5, 17, QStringLiteral("Recurso:"), largura - 22, QStringLiteral("NomeRecTecnico"));
    relatorio.grupos = {tipo, recurso};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    M::Rotulado(detalhe, 10, 0, 24, QStringLiteral("Responsável:"), 41, QStringLiteral("NomeParticipante"));
    M::Rotulado(detalhe, 77, 0, 23, QStringLiteral("(Sub)Evento:"), 46, QStringLiteral("Nome"));
    M::Rotulo(detalhe, 147, 0, 19, QStringLiteral("Data/Hora:"));
    M::DataHora(detalhe, 166, 0, largura - 166, QStringLiteral("DataHoraInicio"));
}
