/*
 * Lists what each person performed, with one page group per pair of person and function and the
 * songs grouped inside it. The base class's ParticipantesDasMusicas assembles the statement with
 * the help of parte, and Abre adds the order, filters the rows and gives each a combined caption.
 * Monta then groups on the codes and prints that caption, so the sort order in Abre and the groups
 * in Monta must stay in step.
 */
#include "reports/eventos/TrelMusicasExecutadasPelosParticipantes.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

namespace {

// Handed as a function to ParticipantesDasMusicas. The source must define the aliases A, E and X,
// and the condition is joined straight onto the last join, so a condition that isn't empty must
// bring its own leading space and keyword. CodAgenda keeps two items with the same song in one
// event apart, as their rows would otherwise be equal.
QString parte(const QString &de, const QString &condicao)
{
    return QStringLiteral("SELECT A.Codigo AS CodAgenda, A.CodMusica AS Codigo, M.Nome AS NomeMusica, M.Tipo AS Tipo, "
                          "E.DataInicial AS DataInicial, E.DataFinal AS DataFinal, E.Nome AS Nome, "
                          "E.CodTipoEvento AS CodTipoEvento, P.Nome AS NomeParticipante, P.Codigo AS CodParticipante, "
                          "F.Nome AS NomeFuncao, F.Codigo AS CodFuncao FROM %1 "
                          "LEFT JOIN Musicas AS M ON A.CodMusica = M.Codigo "
                          "INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
                          "INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo%2")
        .arg(de, condicao);
}

} // namespace

void TrelMusicasExecutadasPelosParticipantes::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    m_periodo = NoPeriodo(p);
    const QString sql = ParticipantesDasMusicas(parte) + QStringLiteral(" ORDER BY CodParticipante, CodFuncao, NomeMusica, DataInicial");
    // Each row is taken by value because a column is added to it below.
    for (QVariantMap l : Le(sql)) {
        if (!EventoNoPeriodo(l, p) || !Igual(p.FiltraPorTipoEvento, l.value(QStringLiteral("CodTipoEvento")), p.ParamCodTipoEvento)
            || !Igual(p.FiltraPorParticipante, l.value(QStringLiteral("CodParticipante")), p.ParamCodParticipante)
            || !Igual(p.FiltraPorFuncao, l.value(QStringLiteral("CodFuncao")), p.ParamCodFuncao)
            || !Igual(p.FiltraPorMusica, l.value(QStringLiteral("Codigo")), p.ParamCodMusica))
            continue;
        // The caption is built once here so that the heading can print it as an ordinary field:
        // "Ana" with "Piano" gives "Ana / Piano".
        l.insert(QStringLiteral("ParticXFuncao"),
                 l.value(QStringLiteral("NomeParticipante")).toString() + QStringLiteral(" / ")
                     + l.value(QStringLiteral("NomeFuncao")).toString());
        m_linhas.append(l);
    }
}

void TrelMusicasExecutadasPelosParticipantes::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio pessoa;
    // The group changes when either code changes, so one person with two functions gets two
    // groups. The slash keeps pairs distinct: person 1 with function 23 gives "1/23", person 12
    // with function 3 gives "12/3".
    pessoa.chave = [](const ContextoDeBanda &c) {
        return c.Texto(QStringLiteral("CodParticipante")) + QLatin1Char('/') + c.Texto(QStringLiteral("CodFuncao"));
    };
    pessoa.novaPagina = true;
    pessoa.cabecalho.alturaMm = 9;
    M::Rotulado(pessoa.cabecalho, 0, 1, 42, QStringLiteral("Participante/Função:"), largura - 42, QStringLiteral("ParticXFuncao"));
    GrupoDeRelatorio musica;
    // In these rows Codigo is the code of the song, not of the event.
    musica.coluna = QStringLiteral("Codigo");
    musica.cabecalho.alturaMm = M::kLinhaMm + 2;
    M::Rotulado(musica.cabecalho, 4, 1, 16, QStringLiteral("Música:"), largura - 20, QStringLiteral("NomeMusica"));
    M::Total(musica.rodape, 8, QStringLiteral("Total de Execuções:"), 40);
    relatorio.grupos = {pessoa, musica};
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Rotulo(relatorio.detalhe, 8, 0, 22, QStringLiteral("Data/Hora:"));
    relatorio.detalhe.elementos.append(E::Calculado(QRectF(30, 0, largura - 30, M::kLinhaMm), [](const ContextoDeBanda &c) {
        return M::TextoDeDataHora(c.Valor(QStringLiteral("DataInicial"))) + QStringLiteral(" - ") + c.Texto(QStringLiteral("Nome"));
    }));
}
