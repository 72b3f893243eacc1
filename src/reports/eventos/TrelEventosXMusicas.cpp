/*
 * Lists the programme items of the events, one heading per event with its items below. Abre reads
 * them all with one statement, tests each row in code against the period and the chosen event, and
 * keeps the survivors in m_linhas. Monta reads no data: it describes bands whose fields name the
 * columns of that statement, so an alias changed in one must change in the other. The title ends
 * in m_periodo, so it is complete only after Abre.
 */
#include "reports/eventos/TrelEventosXMusicas.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

void TrelEventosXMusicas::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    m_periodo = NoPeriodo(p);
    // The left join keeps items without a song, with a null NomeMusica. Ordering by date and then
    // by event code keeps the rows of one event together even when two events start at the same
    // moment, as the group on Codigo needs.
    for (const QVariantMap &l :
         Le(QStringLiteral("SELECT M.Nome AS NomeMusica, E.DataInicial AS DataInicial, E.DataFinal AS DataFinal, "
                           "E.Codigo AS Codigo, E.Nome AS Nome, E.CodTipoEvento AS CodTipoEvento, A.NumOrdem AS NumOrdem "
                           "FROM Agenda AS A INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo "
                           "LEFT JOIN Musicas AS M ON A.CodMusica = M.Codigo ORDER BY E.DataInicial, E.Codigo, A.NumOrdem"))) {
        if (EventoNoPeriodo(l, p) && DoEventoEscolhido(l, p))
            m_linhas.append(l);
    }
}

void TrelEventosXMusicas::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio evento;
    evento.coluna = QStringLiteral("Codigo");
    evento.cabecalho.alturaMm = 2 * M::kLinhaMm + 2;
    M::Campo(evento.cabecalho, 0, 1, largura, QStringLiteral("Nome"), true, 11);
    M::Rotulo(evento.cabecalho, 0, 1 + M::kLinhaMm, 10, QStringLiteral("De:"));
    M::DataHora(evento.cabecalho, 10, 1 + M::kLinhaMm, 40, QStringLiteral("DataInicial"));
    M::Rotulo(evento.cabecalho, 52, 1 + M::kLinhaMm, 10, QStringLiteral("Até:"));
    M::DataHora(evento.cabecalho, 62, 1 + M::kLinhaMm, 40, QStringLiteral("DataFinal"));
    evento.rodape.alturaMm = 3;
    evento.rodape.elementos.append(E::Linha(QRectF(0, 1.5, largura, 0)));
    relatorio.grupos = {evento};
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Campo(relatorio.detalhe, 8, 0, 10, QStringLiteral("NumOrdem"));
    M::Campo(relatorio.detalhe, 20, 0, largura - 20, QStringLiteral("NomeMusica"));
}
