/*
 * Gathers the contributions of family leaders and their relatives, one family after another. Sql
 * builds the statement together with its values, and Abre reads the rows, then adds formatted
 * texts and totals to each. Monta only refers to those added columns, so Abre must have run before
 * the report is laid out.
 */
#include "reports/pessoas/TrelContribuicoesFamiliares.h"

#include "core/db/StoredDate.h"
#include "reports/MoldeDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/RelatorioDePessoas.h"
#include "reports/pessoas/TrelContribuicoes.h"

#include <QHash>

namespace {

// Which leaders count: the chosen one, or those the group and the team allow.
QString lideres(const TrelContribuicoesFamiliares::Escolhas &e, QVariantMap &valores)
{
    // These two conditions hold even for a leader chosen by code.
    QString condicao = QStringLiteral("L.LiderFamiliar = 'S' AND L.DataFalec IS NULL");
    if (e.lider != CriteriosDePessoas::kNenhum) {
        valores.insert(QStringLiteral("lider"), e.lider);
        // Returning here means that a chosen leader overrides the bond, activity and team choices
        // below.
        return condicao + QStringLiteral(" AND L.Codigo = :lider");
    }
    if (e.mostraNaFolha) {
        if (e.apenasMembros)
            condicao += QStringLiteral(" AND L.CodVinculo = 'M'");
        // With both or neither of the two set there is nothing to restrict; only a single choice
        // adds a condition.
        if (e.ativos != e.naoAtivos)
            condicao += e.ativos ? QStringLiteral(" AND L.Ativo = 'S'") : QStringLiteral(" AND L.Ativo = 'N'");
    }
    if (e.equipe != CriteriosDePessoas::kNenhum) {
        // The value is stored only along with the clause that names it, so statement and values
        // stay matched.
        valores.insert(QStringLiteral("equipe"), e.equipe);
        condicao += QStringLiteral(" AND L.Codigo IN (SELECT CodParticipante FROM EquipesXParticipantes WHERE CodEquipe = :equipe)");
    }
    return condicao;
}

} // namespace

CriteriosDePessoas::Sql TrelContribuicoesFamiliares::Sql(const Escolhas &e)
{
    CriteriosDePessoas::Sql sql;
    const QString condicao = lideres(e, sql.valores);
    QString periodo;
    if (e.filtraPeriodo) {
        // The upper bound is exclusive and lies one day after fim: for 31 May it is 1 June, which
        // keeps entries made at any hour of 31 May.
        periodo = QStringLiteral(" AND Movimento.DataEntrada >= :de AND Movimento.DataEntrada < :depois");
        sql.valores.insert(QStringLiteral("de"), StoredDate::wallClock(e.inicio));
        sql.valores.insert(QStringLiteral("depois"), StoredDate::wallClock(e.fim.addDays(1)));
    }
    // The first half of the union lists each leader as their own relative, with 100 as Relacao;
    // the second adds the people at the other end of the leader's relationships. Sorting Relacao
    // downwards puts the leader ahead of types below 100. The leader condition goes into both
    // halves, so it may refer only to L. The inner joins drop anyone without a counted movement,
    // and a person related to two leaders appears in both families.
    sql.texto =
        QStringLiteral("SELECT M.CodLider, M.Lider, M.CodParente, M.Parente, M.Relacao, Movimento.DataEntrada, "
                       "Movimento.Competencia, PlanoDeContas.Nome AS PlanoDeContas, "
                       "IIf(Movimento.TipoMovimento = 'E', Movimento.Valor, -Movimento.Valor) AS Valor FROM ("
                       "SELECT L.Codigo AS CodLider, L.Nome AS Lider, L.Codigo AS CodParente, L.Nome AS Parente, 100 AS Relacao "
                       "FROM Participantes AS L WHERE %1 UNION ALL "
                       "SELECT L.Codigo, L.Nome, P.Codigo, P.Nome, R.CodTipoRelacionamento FROM (Relacionamentos AS R "
                       "INNER JOIN Participantes AS L ON L.Codigo = R.CodOrigem) INNER JOIN Participantes AS P ON P.Codigo = R.CodDestino "
                       "WHERE %1) AS M INNER JOIN (Movimento INNER JOIN PlanoDeContas ON PlanoDeContas.Codigo = Movimento.CodPlanoDeConta) "
                       "ON Movimento.CodOrigem = M.CodParente "
                       "WHERE Movimento.TipoOrigem = 'P' AND PlanoDeContas.MostrarEmPlanContrib = 'S'%2 "
                       "ORDER BY M.Lider, M.CodLider, M.Relacao DESC, M.Parente, M.CodParente, Movimento.DataEntrada")
            .arg(condicao, periodo);
    return sql;
}

void TrelContribuicoesFamiliares::Abre(const Escolhas &e)
{
    m_linhas = RelatorioDePessoas::Le(m_db, Sql(e));
    QHash<QString, double> daFamilia, doFamiliar;
    const auto chaves = [](const QVariantMap &l) {
        const QString lider = l.value(QStringLiteral("CodLider")).toString();
        // The relative's key includes the leader: person 7 under leaders 3 and 5 gives "3|7" and
        // "5|7", so each family has its own sum for that person.
        return std::pair{lider, lider + QLatin1Char('|') + l.value(QStringLiteral("CodParente")).toString()};
    };
    for (const QVariantMap &l : m_linhas) {
        const auto [lider, parente] = chaves(l);
        daFamilia[lider] += l.value(QStringLiteral("Valor")).toDouble();
        doFamiliar[parente] += l.value(QStringLiteral("Valor")).toDouble();
    }
    // The totals are complete only after the first loop, hence a second one to write them into the
    // rows.
    for (QVariantMap &l : m_linhas) {
        const auto [lider, parente] = chaves(l);
        l.insert(QStringLiteral("DataTexto"), l.value(QStringLiteral("DataEntrada")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        l.insert(QStringLiteral("ValorTexto"), TrelContribuicoes::Valor(l.value(QStringLiteral("Valor")).toDouble()));
        l.insert(QStringLiteral("TotalDaFamilia"), TrelContribuicoes::Valor(daFamilia.value(lider), QStringLiteral("R$")));
        l.insert(QStringLiteral("TotalDoFamiliar"), TrelContribuicoes::Valor(doFamiliar.value(parente), QStringLiteral("R$")));
    }
}

void TrelContribuicoesFamiliares::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = r.LarguraUtilMm();
    // Five edges bound four columns, and the last edge is the right margin. The first 40 mm stay
    // free for the "Familiar" heading.
    const qreal x[] = {40, 62, 88, 160, largura};
    const char *titulos[] = {"Referente a", "Data", "Tipo de Contribuição", "Valor"};
    const char *campos[] = {"Competencia", "DataTexto", "PlanoDeContas", "ValorTexto"};
    const auto total = [&](BandaDeRelatorio &banda, const QString &rotulo, const QString &campo) {
        banda.alturaMm = 8;
        banda.elementos << E::Linha(QRectF(0, 0.5, largura, 0), 0.1)
                        << E::Rotulo(QRectF(0, 1.5, 60, 5), rotulo, E::Arial(10, true))
                        << E::Campo(QRectF(x[3], 1.5, largura - x[3], 5), campo, E::Arial(10, true)).Alinhamento(Qt::AlignRight | Qt::AlignVCenter);
    };
    // Grouped by code and not by name, so two leaders with the same name do not share a page or a
    // total.
    GrupoDeRelatorio familia = MoldeDeRelatorio::GrupoPorPagina(QStringLiteral("CodLider"), 15);
    MoldeDeRelatorio::Destaque(familia.cabecalho, largura, 35, QStringLiteral("Líder Familiar:"), QStringLiteral("Lider"), 11);
    familia.cabecalho.elementos << E::Rotulo(QRectF(0, 9, x[0], 5), QStringLiteral("Familiar"), E::Arial(9, true))
                                << E::Linha(QRectF(0, 14.5, largura, 0));
    for (int i = 0; i < 4; ++i) {
        const Qt::Alignment alinhamento = (i == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Each column stops 1 mm before the next edge, so the first runs from 40 to 61 mm. The
        // heading reuses the rectangle 9 mm lower, which keeps it aligned with the detail.
        const QRectF coluna(x[i], 0, x[i + 1] - x[i] - 1, 5);
        familia.cabecalho.elementos << E::Rotulo(coluna.translated(0, 9), QString::fromUtf8(titulos[i]), E::Arial(9, true)).Alinhamento(alinhamento);
        r.detalhe.elementos << E::Campo(coluna, QString::fromLatin1(campos[i]), E::Arial(9)).Alinhamento(alinhamento);
    }
    total(familia.rodape, QStringLiteral("Total da Família:"), QStringLiteral("TotalDaFamilia"));
    GrupoDeRelatorio familiar;
    familiar.coluna = QStringLiteral("CodParente");
    familiar.cabecalho.alturaMm = 6;
    familiar.cabecalho.elementos << E::Campo(QRectF(0, 0.5, largura, 5), QStringLiteral("Parente"), E::Arial(10, true));
    total(familiar.rodape, QStringLiteral("Total do Familiar:"), QStringLiteral("TotalDoFamiliar"));
    // Both groups are copied in once complete, the family first as the outer level and the
    // relative inside it.
    r.grupos << familia << familiar;
    r.detalhe.alturaMm = 5;
}
