/*
 * Lists performances of songs in two layouts chosen by m_por: song by song, or team by team with
 * the songs below each team. The comando method builds the statement for the layout, Abre filters
 * its rows into m_linhas, and Monta describes the bands. The three share the column aliases, and
 * the sort order of each statement has to follow the groups that Monta sets up.
 */
#include "reports/eventos/TrelMusicasExecutadas.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

namespace {

// Shared by all the statements here, so both sides of the UNION have the same columns in the same
// order. The FROM clause of each must define the aliases M, E and T; the last join text supplies M
// and T.
const QString kColunas = QStringLiteral(
    "M.Codigo AS CodMusica, M.Nome AS NomeMusica, M.Tipo AS Tipo, E.DataInicial AS DataInicial, E.Nome AS Nome, "
    "E.DataFinal AS DataFinal, T.Nome AS NomeTipoEvento, E.CodTipoEvento AS CodTipoEvento");
const QString kMusicaETipo = QStringLiteral(" LEFT JOIN Musicas AS M ON A.CodMusica = M.Codigo "
                                            "LEFT JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo");

// The source passed in must define X with a CodEquipe column, A for the programme item and E for
// the event, because the shared columns and joins refer to them. The inner join on Equipes gives
// the type to test.
QString daEquipe(const QString &de)
{
    return QStringLiteral("SELECT ") + kColunas + QStringLiteral(", Q.Nome AS NomeEquipe, Q.Codigo AS CodEquipe FROM ") + de
           + kMusicaETipo + QStringLiteral(" INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo WHERE Q.TipoEquipe IN ('M', 'L', 'D')");
}

} // namespace

QString TrelMusicasExecutadas::comando() const
{
    if (m_por == Por::Musica)
        return QStringLiteral("SELECT ") + kColunas
               + QStringLiteral(" FROM Agenda AS A INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo") + kMusicaETipo
               + QStringLiteral(" ORDER BY M.Nome, E.DataInicial");
    // The first half finds teams set on a single programme item, the second pairs teams set on the
    // whole event with each of its items. UNION drops equal rows, so a team set both ways for the
    // same song gives one row, not two. The final ORDER BY applies to the whole union and
    // therefore uses output aliases.
    return daEquipe(QStringLiteral("EquipesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
                                   "INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo"))
           + QStringLiteral(" UNION ")
           + daEquipe(QStringLiteral("EquipesNoEvento AS X INNER JOIN Eventos AS E ON X.CodEvento = E.Codigo "
                                     "INNER JOIN Agenda AS A ON A.CodEvento = E.Codigo"))
           + QStringLiteral(" ORDER BY NomeEquipe, CodEquipe, Tipo, NomeMusica, DataInicial");
}

void TrelMusicasExecutadas::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    m_periodo = NoPeriodo(p);
    for (const QVariantMap &l : Le(comando())) {
        // The song filter is skipped in the team layout and the team filter in the song layout,
        // whose rows have no CodEquipe column at all. The other tests apply to both.
        if (EventoNoPeriodo(l, p) && TipoAceito(l, p)
            && Igual(p.FiltraPorTipoEvento, l.value(QStringLiteral("CodTipoEvento")), p.ParamCodTipoEvento)
            && (m_por == Por::Equipe || Igual(p.FiltraPorMusica, l.value(QStringLiteral("CodMusica")), p.ParamCodMusica))
            && (m_por == Por::Musica || Igual(p.FiltraPorEquipe, l.value(QStringLiteral("CodEquipe")), p.ParamCodEquipe)))
            m_linhas.append(l);
    }
}

void TrelMusicasExecutadas::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio musica;
    musica.coluna = QStringLiteral("CodMusica");
    musica.cabecalho.alturaMm = M::kLinhaMm + 2;
    M::Total(musica.rodape, 8, m_por == Por::Musica ? QStringLiteral("Total de execuções:") : QStringLiteral("Total de Execuções:"), 40);
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    if (m_por == Por::Musica) {
        musica.cabecalho.alturaMm = 2 * M::kLinhaMm + 2;
        M::Campo(musica.cabecalho, 0, 1, largura, QStringLiteral("NomeMusica"), true, 11);
        M::Rotulo(musica.cabecalho, 8, 1 + M::kLinhaMm, 30, QStringLiteral("Evento"));
        M::Campo(relatorio.detalhe, 8, 0, largura - 8, QStringLiteral("Nome"));
        // The song layout needs a single group and ends here; what follows is for the team layout
        // only.
        relatorio.grupos = {musica};
        return;
    }
    M::Rotulado(musica.cabecalho, 4, 1, 16, QStringLiteral("Música:"), largura - 20, QStringLiteral("NomeMusica"));
    GrupoDeRelatorio equipe = M::GrupoPorPagina(QStringLiteral("CodEquipe"), 9);
    equipe.cabecalho.elementos.append(E::Calculado(QRectF(0, 1, largura, 6), [](const ContextoDeBanda &c) {
        return QStringLiteral("Equipe: ") + c.Texto(QStringLiteral("NomeEquipe"));
    }, E::Arial(12, true)));
    // Outer group first: the songs are grouped within a team, matching the statement, which sorts
    // by team before type and song name.
    relatorio.grupos = {equipe, musica};
    relatorio.detalhe.elementos.append(E::Calculado(QRectF(10, 0, largura - 10, M::kLinhaMm), [](const ContextoDeBanda &c) {
        return QStringLiteral(" - ") + c.Texto(QStringLiteral("Nome"));
    }));
}
