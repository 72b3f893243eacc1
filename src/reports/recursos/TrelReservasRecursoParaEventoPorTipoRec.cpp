#include "reports/recursos/TrelReservasRecursoParaEventoPorTipoRec.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

QString TrelReservasRecursoParaEventoPorTipoRec::Titulo() const
{
    return QStringLiteral("Reservas de Recurso para ") + NomeDoEvento();
}

QString TrelReservasRecursoParaEventoPorTipoRec::Ordem() const
{
    return QStringLiteral("NomeTipoRecursoTecnico, CodTipoRecTec, NomeRecTecnico, CodRecTec, DataHoraInicio");
}

void TrelReservasRecursoParaEventoPorTipoRec::Monta(Relatorio &relatorio) const
{
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("CodTipoRecTec");
    tipo.novaPagina = true;
    tipo.cabecalho.alturaMm = 8;
    M::Rotulo(tipo.cabecalho, 0, 1, 35, QStringLiteral("Tipo de Recurso:"), true, 11);
    M::Campo(tipo.cabecalho, 35, 1, largura - 35, QStringLiteral("NomeTipoRecursoTecnico"), true, 11);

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
