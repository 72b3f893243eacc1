/*
 * Reads and stores the history types configured for each team type. Casos is the one source of the
 * column names: TiposEquipe selects them and Salva assigns them in that order, which the index in
 * TipoEquipe::historico follows too. A 0 in memory stands for an empty column. Salva catches
 * database errors, shows them and returns false; the two reading methods have no handler.
 */
#include "people/ConfiguracaoHistorico.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"

const std::array<std::pair<const char *, const char *>, ConfiguracaoHistorico::kNumCasos> &ConfiguracaoHistorico::Casos()
{
    // These names become SQL text, so each must be a column of TiposEquipe; reordering them
    // changes what each index of historico means.
    static const std::array<std::pair<const char *, const char *>, kNumCasos> casos = {{
        {"CodTipoHistInicioSemFuncao", "Inclusão de pessoa sem função associada"},
        {"CodTipoHistInicioComFuncao", "Inclusão de pessoa com função associada"},
        {"CodTipoHistFimSemFuncao", "Remoção de pessoa sem função associada"},
        {"CodTipoHistFimComFuncao", "Remoção de pessoa com função associada "},
    }};
    return casos;
}

QVector<ConfiguracaoHistorico::TipoEquipe> ConfiguracaoHistorico::TiposEquipe()
{
    QString colunas;
    for (const auto &caso : Casos())
        colunas += QStringLiteral(", ") + QLatin1String(caso.first);
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome") + colunas + QStringLiteral(" FROM TiposEquipe ORDER BY Nome"));
    QVector<TipoEquipe> tipos;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        TipoEquipe t{rs.value(r, 0).toString(), rs.value(r, 1).toString(), {}};
        // Codigo and Nome take columns 0 and 1, so case c lies in column 2 + c; a null reads as 0.
        for (int c = 0; c < kNumCasos; ++c)
            t.historico[c] = rs.value(r, 2 + c).toInt();
        tipos.append(t);
    }
    return tipos;
}

QVector<ConfiguracaoHistorico::TipoHistorico> ConfiguracaoHistorico::TiposHistorico()
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM TiposHistorico ORDER BY Nome"));
    QVector<TipoHistorico> tipos;
    for (int r = 0; r < rs.RecordCount(); ++r)
        tipos.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString()});
    return tipos;
}

bool ConfiguracaoHistorico::Salva(const TipoEquipe &tipo)
{
    QString atribuicoes;
    QVariantMap v{{QStringLiteral("codigo"), tipo.codigo}};
    for (int c = 0; c < kNumCasos; ++c) {
        const QString coluna = QLatin1String(Casos()[c].first);
        // Each column name doubles as its placeholder, and a comma goes before all but the first
        // assignment.
        atribuicoes += (c ? QStringLiteral(", ") : QString()) + coluna + QStringLiteral(" = :") + coluna;
        // An empty case is stored empty: no history item is proposed for it.
        v.insert(coluna, tipo.historico[c] ? QVariant(tipo.historico[c]) : QVariant());
    }
    try {
        // A result of 0 counts as a failed save although nothing was thrown: the user gets a
        // message and the caller gets false.
        if (m_db.Execute(QStringLiteral("UPDATE TiposEquipe SET ") + atribuicoes + QStringLiteral(" WHERE Codigo = :codigo"), v) == 0) {
            m_messages.ShowMessage(QStringLiteral("Este registro foi alterado ou excluído por outro usuário!"));
            return false;
        }
        return true;
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
}
