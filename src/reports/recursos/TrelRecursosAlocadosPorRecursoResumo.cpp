/*
 * Summarises which resources are reserved for each event, grouped by event and then by reservation
 * type. The statement itself removes the repetitions, so the footer's count of rows is a count of
 * different resources within that type. Monta relies on the statement's order, which keeps the
 * rows of each group together.
 */
#include "reports/recursos/TrelRecursosAlocadosPorRecursoResumo.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

#include "reports/recursos/FiltroRelatRecursos.h"

QString TrelRecursosAlocadosPorRecursoResumo::Titulo() const
{
    return QStringLiteral("Recursos Alocados para o Evento - Resumo");
}

// DISTINCT works on the whole selected row: a resource reserved three times for one event under
// one type gives one row, and under two types gives two. Selecting a column that varies by
// reservation, such as its time, would bring the repetitions back. With DISTINCT the order may
// name only selected columns, so a new sort key must be selected too. A reservation without a type
// stays, with a null type name.
QString TrelRecursosAlocadosPorRecursoResumo::Comando() const
{
    // The type printed is the reservation's own; the type filter reads the
    // resource's. Codes keep two resources or types of one name apart.
    return QStringLiteral("SELECT DISTINCT TE.Nome AS NomeTipoEvento, E.DataInicial, E.DataFinal, E.Nome, E.Codigo, "
                          "E.CodTipoEvento, R.CodTipoRecurso, TR.Nome AS NomeTipoRecTecnico, "
                          "T.Codigo AS CodRecTecnico, T.Nome AS NomeRecTecnico, T.CodTipo "
                          "FROM RecursosReservados AS R "
                          "INNER JOIN Eventos AS E ON R.CodEvento = E.Codigo "
                          "INNER JOIN RecursosTecnicos AS T ON R.CodRecTecnico = T.Codigo "
                          "LEFT JOIN TiposRecursoTecnico AS TR ON R.CodTipoRecurso = TR.Codigo "
                          "LEFT JOIN TiposEvento AS TE ON E.CodTipoEvento = TE.Codigo "
                          "ORDER BY E.DataInicial, E.Codigo, TR.Nome, R.CodTipoRecurso, T.Nome, T.Codigo");
}

bool TrelRecursosAlocadosPorRecursoResumo::Aceita(const QVariantMap &linha,
                                                 const ParametrosRelatRecursos &parametros) const
{
    return FiltroRelatRecursos::AceitaAlocacao(linha, parametros);
}

void TrelRecursosAlocadosPorRecursoResumo::Monta(Relatorio &relatorio) const
{
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio evento = M::GrupoPorPagina(QStringLiteral("Codigo"), 8);
    M::Campo(evento.cabecalho, 0, 1, largura, QStringLiteral("Nome"), true, 12);

    GrupoDeRelatorio tipo;
    // Groups by the type's code, as two types may share a name.
    tipo.coluna = QStringLiteral("CodTipoRecurso");
    tipo.cabecalho.alturaMm = 7;
    M::Rotulado(tipo.cabecalho, 5, 1, 32, QStringLiteral("Tipo de Recurso:"), largura - 37, QStringLiteral("NomeTipoRecTecnico"));
    M::TotalDeRecursos(tipo.rodape, 5);
    // The outer group comes first: types are nested inside their event.
    relatorio.grupos = {evento, tipo};

    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Campo(relatorio.detalhe, 15, 0, largura - 15, QStringLiteral("NomeRecTecnico"));
}
