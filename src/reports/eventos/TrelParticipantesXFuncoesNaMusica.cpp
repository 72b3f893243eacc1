/*
 * Lists, event by event, each participant with the songs and the function held in each.
 * ParticipantesDasMusicas in the base class builds the statement from the pieces that parte
 * returns; Abre sorts it and keeps the rows of the chosen event and song. Monta prints the person
 * once as a heading and the songs as detail lines in the columns beside it, which relies on the
 * rows arriving sorted by event and then by person.
 */
#include "reports/eventos/TrelParticipantesXFuncoesNaMusica.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

namespace {

// Passed as a function to ParticipantesDasMusicas, which supplies the source and the condition.
// The source must define A, E and X. The inner join on Musicas drops programme items without a
// song, so each row has a song to show.
QString parte(const QString &de, const QString &condicao)
{
    return QStringLiteral("SELECT E.Codigo AS Codigo, E.Nome AS Nome, T.Nome AS NomeTipoEvento, E.DataInicial AS DataInicial, "
                          "E.DataFinal AS DataFinal, E.CodTipoEvento AS CodTipoEvento, P.Nome AS NomeParticipante, "
                          "M.Codigo AS CodMusica, M.Nome AS NomeMusica, F.Nome AS NomeFuncao FROM %1 "
                          "INNER JOIN Musicas AS M ON A.CodMusica = M.Codigo "
                          "INNER JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo "
                          "INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
                          "INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo%2")
        .arg(de, condicao);
}

} // namespace

void TrelParticipantesXFuncoesNaMusica::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    // The date comes first so that events print in time order, and the code next so that two
    // events starting together don't mix their rows.
    const QString sql = ParticipantesDasMusicas(parte) + QStringLiteral(" ORDER BY DataInicial, Codigo, NomeParticipante, NomeMusica");
    for (const QVariantMap &l : Le(sql)) {
        // The period isn't tested here, only the event and the song.
        if (DoEventoEscolhido(l, p) && Igual(p.FiltraPorMusica, l.value(QStringLiteral("CodMusica")), p.ParamCodMusica))
            m_linhas.append(l);
    }
}

void TrelParticipantesXFuncoesNaMusica::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    // The 15 mm hold the event name at 1, the column titles at 8 and the double rule at 13.5 and
    // 14.3; a lower rule would need a taller band.
    GrupoDeRelatorio evento = M::GrupoPorPagina(QStringLiteral("Codigo"), 15);
    M::Campo(evento.cabecalho, 0, 1, largura, QStringLiteral("Nome"), true, 12);
    M::Rotulo(evento.cabecalho, 0, 8, 70, QStringLiteral("Participante"));
    M::Rotulo(evento.cabecalho, 70, 8, 75, QStringLiteral("Música"));
    M::Rotulo(evento.cabecalho, 145, 8, largura - 145, QStringLiteral("Função"));
    evento.cabecalho.elementos.append(E::Linha(QRectF(0, 13.5, largura, 0)));
    evento.cabecalho.elementos.append(E::Linha(QRectF(0, 14.3, largura, 0)));
    GrupoDeRelatorio pessoa;
    pessoa.coluna = QStringLiteral("NomeParticipante");
    pessoa.cabecalho.alturaMm = M::kLinhaMm + 1;
    M::Campo(pessoa.cabecalho, 0, 1, 70, QStringLiteral("NomeParticipante"), true);
    pessoa.rodape.alturaMm = 1.5;
    pessoa.rodape.elementos.append(E::Linha(QRectF(0, 0.7, largura, 0)));
    relatorio.grupos = {evento, pessoa};
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    // The left edges 70 and 145 repeat those of the titles "Música" and "Função" in the event
    // heading and must move with them. The width of 74 leaves 1 mm before the function.
    M::Campo(relatorio.detalhe, 70, 0, 74, QStringLiteral("NomeMusica"));
    M::Campo(relatorio.detalhe, 145, 0, largura - 145, QStringLiteral("NomeFuncao"));
}
