/*
 * Lists the resources allocated for the songs of events, one event a page, in three columns.
 * Comando fixes the joins and the order of the events, then appends Ordem for the rows inside an
 * event; Monta draws whatever Colunas returns. Both are virtual, so a derived report can change
 * the sorting and the columns without touching the statement or the layout.
 */
#include "reports/recursos/TrelRecursosAlocadosPorParticipante.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

#include "reports/recursos/FiltroRelatRecursos.h"

QString TrelRecursosAlocadosPorParticipante::Titulo() const
{
    return QStringLiteral("Recursos Alocados para as Músicas do Evento");
}

// The inner joins keep only rows whose event, person, resource and song all exist, while an event
// without a type stays, with a null type name. There is no DISTINCT, so two equal allocations give
// two lines.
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

// These keys finish the ORDER BY begun in Comando, so they use its table aliases and need no
// leading comma.
QString TrelRecursosAlocadosPorParticipante::Ordem() const
{
    return QStringLiteral("P.Nome, T.Nome, M.Nome");
}

bool TrelRecursosAlocadosPorParticipante::Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const
{
    return FiltroRelatRecursos::AceitaAlocacao(linha, parametros);
}

QVector<TrelRecursosAlocadosPorParticipante::Coluna> TrelRecursosAlocadosPorParticipante::Colunas() const
{
    return {{QStringLiteral("Participante"), QStringLiteral("NomeParticipante")},
            {QStringLiteral("Recurso Material"), QStringLiteral("NomeRecTecnico")},
            {QStringLiteral("Música"), QStringLiteral("NomeMusica")}};
}

void TrelRecursosAlocadosPorParticipante::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();
    // The columns start 5 mm in and share the rest equally: a usable width of 275 gives 90 each,
    // starting at 5, 95 and 185. The divisor is fixed, so Colunas must return three entries to
    // fill the line.
    const qreal larguraColuna = (largura - 5) / 3;

    GrupoDeRelatorio evento = M::GrupoPorPagina(QStringLiteral("Codigo"));
    BandaDeRelatorio &cabecalho = evento.cabecalho;
    cabecalho.alturaMm = 16;
    M::Campo(cabecalho, 0, 1, largura, QStringLiteral("Nome"), true, 12);
    // Two double rules, with the column captions between them.
    for (const qreal y : {7.5, 8.1, 14.1, 14.7})
        cabecalho.elementos.append(E::Linha(QRectF(0, y, largura, 0)));
    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    qreal x = 5;
    for (const Coluna &coluna : Colunas()) {
        M::Rotulo(cabecalho, x, 8.6, larguraColuna, coluna.legenda);
        // The field is 2 mm narrower than its column, which keeps neighbouring texts apart.
        M::Campo(detalhe, x, 0, larguraColuna - 2, coluna.campo);
        x += larguraColuna;
    }
    // The group is copied here, so its header has to be complete by now; cabecalho still refers to
    // the local one.
    relatorio.grupos = {evento};
}
