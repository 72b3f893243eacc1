/*
 * Lists which teams serve at which events, either as a schedule for each team or as the teams of
 * each event. Abre unites the teams linked to programme items with those linked to the event
 * itself, sorts them for the chosen view and keeps the rows that aceita passes. Monta then groups
 * by team or by event to match that sort. The title includes the period stored by Abre, so it is
 * complete only after Abre has run.
 */
#include "reports/eventos/TrelEquipesNosEventos.h"

#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

namespace {

QString parte(const QString &de)
{
    // The text in de must define X with a CodEquipe and E as the event. Both halves of the union
    // come from here, so their columns match in number and order, and the aliases give ORDER BY
    // names it can use. The INNER JOINs leave out events without a type.
    return QStringLiteral("SELECT E.Codigo AS Codigo, E.Nome AS Nome, E.CodTipoEvento AS CodTipoEvento, "
                          "Q.Codigo AS CodEquipe, Q.TipoEquipe AS TipoEquipe, Q.Nome AS NomeEquipe, "
                          "T.Nome AS NomeTipoEvento, E.DataInicial AS DataInicial, E.DataFinal AS DataFinal FROM %1 "
                          "INNER JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo "
                          "INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo")
        .arg(de);
}

} // namespace

QString TrelEquipesNosEventos::Titulo() const
{
    return (m_visao == Visao::PorEquipe ? QStringLiteral("Escala das Equipes") : QStringLiteral("Eventos X Equipes"))
           + m_periodo;
}

void TrelEquipesNosEventos::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    m_periodo = p.FiltraPorPeriodo ? QStringLiteral(" de ") + PeriodoDeAniversario::Texto(p.DataInicial, p.DataFinal)
                                   : QString();
    // The sort begins with what Monta groups by. The code follows the name or the date, so two
    // teams with the same name, or two events starting at the same moment, do not mix their rows.
    const QString ordem = m_visao == Visao::PorEquipe ? QStringLiteral("NomeEquipe, CodEquipe, DataInicial, NomeTipoEvento")
                                                      : QStringLiteral("DataInicial, Codigo, NomeTipoEvento, NomeEquipe");
    // UNION removes equal rows: a team linked to three songs of an event and also to the event
    // itself is listed once for it.
    const QString sql = parte(QStringLiteral("EquipesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
                                             "INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo"))
                        + QStringLiteral(" UNION ")
                        + parte(QStringLiteral("EquipesNoEvento AS X INNER JOIN Eventos AS E ON X.CodEvento = E.Codigo"))
                        + QStringLiteral(" ORDER BY ") + ordem;
    for (const QVariantMap &l : Le(sql))
        if (aceita(l, p))
            m_linhas.append(l);
}

// The period by the event's start; the team types always; the team; and,
// for the teams of each event, the event type and the event.
bool TrelEquipesNosEventos::aceita(const QVariantMap &l, const ParametrosRelatEventos &p) const
{
    // Only the start counts, with both limits included; an event that begins on the last day
    // passes even if it ends later. A row without a valid start fails while the period is on.
    if (p.FiltraPorPeriodo) {
        const QDateTime inicio = StoredDate::wallClock(l.value(QStringLiteral("DataInicial")));
        if (!inicio.isValid() || inicio < StoredDate::wallClock(p.DataInicial)
            || inicio > PeriodoDeAniversario::FimDoDia(p.DataFinal))
            return false;
    }
    const QString tipo = l.value(QStringLiteral("TipoEquipe")).toString();
    // This test has no box to switch it off, so an empty list of types leaves the report without
    // rows.
    if (tipo.isEmpty() || !p.TiposEquipe.contains(tipo))
        return false;
    if (!Igual(p.FiltraPorEquipe, l.value(QStringLiteral("CodEquipe")), p.ParamCodEquipe))
        return false;
    // The schedule by team ignores the event-type and event filters, even when they are ticked.
    return m_visao == Visao::PorEquipe || DoEventoEscolhido(l, p);
}

void TrelEquipesNosEventos::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio grupo;
    // Each team or event starts on its own page in both views.
    grupo.novaPagina = true;
    BandaDeRelatorio &cabecalho = grupo.cabecalho;
    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    if (m_visao == Visao::PorEquipe) {
        grupo.coluna = QStringLiteral("CodEquipe");
        cabecalho.alturaMm = 10;
        cabecalho.elementos.append(E::Linha(QRectF(0, 1, largura, 0)));
        cabecalho.elementos.append(E::Calculado(QRectF(0, 2, largura, 6), [](const ContextoDeBanda &c) {
            return QStringLiteral("Equipe: ") + c.Texto(QStringLiteral("NomeEquipe"));
        }, E::Arial(12, true)));
        cabecalho.elementos.append(E::Linha(QRectF(0, 8.5, largura, 0)));
        // The team is already in the heading, so the line shows only the event's start and name.
        detalhe.elementos.append(E::Calculado(QRectF(5, 0, largura - 5, M::kLinhaMm), [](const ContextoDeBanda &c) {
            return M::TextoDeDataHora(c.Valor(QStringLiteral("DataInicial"))) + QStringLiteral(" - ")
                   + c.Texto(QStringLiteral("Nome"));
        }));
    } else {
        // Grouping by code keeps events that share a name under separate headings.
        grupo.coluna = QStringLiteral("Codigo");
        cabecalho.alturaMm = 15;
        M::Campo(cabecalho, 0, 1, largura, QStringLiteral("Nome"), true, 12);
        M::Rotulo(cabecalho, 0, 7, 22, QStringLiteral("Data/Hora:"));
        M::DataHora(cabecalho, 22, 7, 50, QStringLiteral("DataInicial"));
        cabecalho.elementos.append(E::Linha(QRectF(0, 13, largura, 0)));
        cabecalho.elementos.append(E::Linha(QRectF(0, 14, largura, 0)));
        M::Campo(detalhe, 5, 0, largura - 5, QStringLiteral("NomeEquipe"));
    }
    relatorio.grupos = {grupo};
}
