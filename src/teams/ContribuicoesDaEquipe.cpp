/*
 * Turns a team's money movements into display text, one list of five strings per row. The order of
 * Titulos, of the selected columns and of the strings in Linhas must stay the same, since they are
 * matched by position only.
 */
#include "teams/ContribuicoesDaEquipe.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"

#include <QLocale>

QStringList ContribuicoesDaEquipe::Titulos()
{
    return {QStringLiteral("Valor"), QStringLiteral("Data de entrada"), QStringLiteral("Competência"),
            QStringLiteral("Plano de contas"), QStringLiteral("Designação")};
}

QVector<QStringList> ContribuicoesDaEquipe::Linhas(int equipe) const
{
    // The left join keeps a movement without an account, whose name then shows empty. The code
    // breaks ties between entries of the same date, so their order is stable.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Movimento.Valor, Movimento.DataEntrada, Movimento.Competencia, PlanoDeContas.Nome, "
                       "Movimento.Designacao FROM Movimento LEFT JOIN PlanoDeContas ON PlanoDeContas.Codigo = "
                       "Movimento.CodPlanoDeConta WHERE Movimento.TipoOrigem = 'E' AND Movimento.CodOrigem = :equipe "
                       "ORDER BY Movimento.DataEntrada DESC, Movimento.Codigo DESC"),
        {{QStringLiteral("equipe"), equipe}});
    // A fixed locale writes 1234.5 with Brazilian separators and the real sign whatever the
    // station's regional settings.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QVector<QStringList> linhas;
    linhas.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QDate entrada = StoredDate::dateOf(rs.value(r, 1));
        linhas.append({brasil.toCurrencyString(rs.value(r, 0).toDouble()),
                       entrada.isValid() ? entrada.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                       rs.value(r, 2).toString(), rs.value(r, 3).toString(), rs.value(r, 4).toString()});
    }
    return linhas;
}
