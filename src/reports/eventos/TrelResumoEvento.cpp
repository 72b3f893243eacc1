/*
 * Gathers the teams and performers of the chosen events with one SQL union and lays them out as a
 * report of event pages, song blocks and participant lines. Abre fills m_linhas with rows that
 * carry the event's and the song's columns along with one participant; Monta then binds bands to
 * those column names. The aliases written in the query and the field names used in Monta must
 * therefore stay the same on both sides.
 */
#include "reports/eventos/TrelResumoEvento.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

namespace {

// One part of the union: who takes part (a function and a person, or
// "Participação na música" and a team) from the given tables.
QString parte(const QString &funcao, const QString &participante, const QString &tipo, const QString &de,
              const QString &condicao = QString())
{
    // The text in de must bring in the aliases E and A, since the joins added here hang the song
    // (M) and the event type (T) on them. Both are inner joins, so an event without a type or
    // without a song in its programme yields no row. Note that %3 is quoted here, while funcao and
    // participante go in as SQL expressions: a column, or a literal with its own quotes.
    return QStringLiteral("SELECT E.Codigo AS Codigo, T.Nome AS NomeTipoEvento, E.CodTipoEvento AS CodTipoEvento, "
                          "E.DataInicial AS DataInicial, E.DataFinal AS DataFinal, E.Nome AS Nome, E.Obs AS Obs, "
                          "A.NumOrdem AS NumOrdem, M.Nome AS NomeMusica, %1 AS NomeFuncao, %2 AS NomeParticipante, "
                          "'%3' AS Tipo FROM %4 INNER JOIN Musicas AS M ON A.CodMusica = M.Codigo "
                          "INNER JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo%5")
        .arg(funcao, participante, tipo, de, condicao);
}

// Needs the alias F, which comes with the join on Funcoes; the two team parts have no such join
// and so go without this condition.
const QString kFuncoesExecutadas = QStringLiteral(" WHERE F.TipoFuncao BETWEEN 1 AND 3");

} // namespace

void TrelResumoEvento::Abre(const ParametrosRelatEventos &p)
{
    // Cleared first, so that opening the report again does not add to the rows of the previous
    // run.
    m_linhas.clear();
    const QString pessoa = QStringLiteral(" INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
                                          "INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo");
    const QString equipe = QStringLiteral(" INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo");
    const QString naMusica = QStringLiteral(" INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
                                            "INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo");
    // Joining the programme by event, not by programme entry, is what repeats a participant of the
    // whole event under each song: one team in an event of four songs gives four rows.
    const QString noEvento = QStringLiteral(" INNER JOIN Eventos AS E ON X.CodEvento = E.Codigo "
                                            "INNER JOIN Agenda AS A ON A.CodEvento = E.Codigo");
    const QString participacao = QStringLiteral("'Participação na música'");
    // UNION, unlike UNION ALL, drops equal rows, so somebody entered with the same function both
    // for the event and for one of its songs is listed once under that song. The Tipo letters also
    // sort: 'E' comes before 'P', which puts teams ahead of performers. Codigo after DataInicial
    // keeps two events with the same start apart.
    const QString sql =
        parte(QStringLiteral("F.Nome"), QStringLiteral("P.Nome"), QStringLiteral("P"),
              QStringLiteral("ParticipantesXFuncoesNaMusica AS X") + naMusica + pessoa, kFuncoesExecutadas)
        + QStringLiteral(" UNION ")
        + parte(QStringLiteral("F.Nome"), QStringLiteral("P.Nome"), QStringLiteral("P"),
                QStringLiteral("ParticipantesXFuncoesNoEvento AS X") + noEvento + pessoa, kFuncoesExecutadas)
        + QStringLiteral(" UNION ")
        + parte(participacao, QStringLiteral("Q.Nome"), QStringLiteral("E"), QStringLiteral("EquipesNoEvento AS X") + noEvento + equipe)
        + QStringLiteral(" UNION ")
        + parte(participacao, QStringLiteral("Q.Nome"), QStringLiteral("E"), QStringLiteral("EquipesNaMusica AS X") + naMusica + equipe)
        + QStringLiteral(" ORDER BY DataInicial, Codigo, NumOrdem, Tipo, NomeParticipante");
    for (const QVariantMap &l : Le(sql)) {
        if (DoEventoEscolhido(l, p))
            m_linhas.append(l);
    }
}

void TrelResumoEvento::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();

    // Grouped by the event's code and not by its name, so two events of the same name get separate
    // headings.
    GrupoDeRelatorio evento = M::GrupoPorPagina(QStringLiteral("Codigo"));
    BandaDeRelatorio &cabecalho = evento.cabecalho;
    cabecalho.alturaMm = 3 * M::kLinhaMm + 2;
    M::Rotulado(cabecalho, 0, 1, 14, QStringLiteral("Nome:"), largura - 14, QStringLiteral("Nome"));
    M::Rotulado(cabecalho, 0, 1 + M::kLinhaMm, 12, QStringLiteral("Tipo:"), 60, QStringLiteral("NomeTipoEvento"));
    M::Rotulo(cabecalho, 75, 1 + M::kLinhaMm, 14, QStringLiteral("Início:"));
    M::DataHora(cabecalho, 89, 1 + M::kLinhaMm, 35, QStringLiteral("DataInicial"));
    M::Rotulo(cabecalho, 128, 1 + M::kLinhaMm, 10, QStringLiteral("Fim:"));
    M::DataHora(cabecalho, 138, 1 + M::kLinhaMm, 35, QStringLiteral("DataFinal"));
    M::TextoRico(cabecalho, 0, 1 + 2 * M::kLinhaMm, 28, QStringLiteral("Observações:"), largura - 28, QStringLiteral("Obs"));

    GrupoDeRelatorio musica;
    // The key is the place in the programme, so a song that is sung twice in one event gets two
    // blocks, each with its own participants.
    musica.chave = [](const ContextoDeBanda &c) { return c.Texto(QStringLiteral("NumOrdem")); };
    musica.cabecalho.alturaMm = 15;
    musica.cabecalho.elementos.append(E::Linha(QRectF(0, 1, largura, 0)));
    musica.cabecalho.elementos.append(E::Calculado(QRectF(0, 2, largura, M::kLinhaMm), [](const ContextoDeBanda &c) {
        return QStringLiteral("Música Nº ") + c.Texto(QStringLiteral("NumOrdem")) + QStringLiteral(" - ")
               + c.Texto(QStringLiteral("NomeMusica"));
    }, E::Arial(10, true)));
    musica.cabecalho.elementos.append(E::Linha(QRectF(0, 7.5, largura, 0)));
    M::Rotulo(musica.cabecalho, 5, 8.5, 100, QStringLiteral("Equipe/Participante"));
    M::Rotulo(musica.cabecalho, 110, 8.5, largura - 110, QStringLiteral("Função"));
    // Outer group first: the order matches the query, which sorts by event before NumOrdem.
    relatorio.grupos = {evento, musica};

    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Campo(relatorio.detalhe, 5, 0, 100, QStringLiteral("NomeParticipante"));
    M::Campo(relatorio.detalhe, 110, 0, largura - 110, QStringLiteral("NomeFuncao"));
}
