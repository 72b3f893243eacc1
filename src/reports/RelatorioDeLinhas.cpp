/*
 * Reads a query into maps keyed by column name, so that layouts can ask for a field by name, then
 * puts the kept rows on a report begun with the shared header.
 */
#include "reports/RelatorioDeLinhas.h"

#include "core/db/JetConnection.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

QVector<QVariantMap> RelatorioDeLinhas::Le(JetConnection &db, const QString &sql, const QVariantMap &valores,
                                           const Teste &aceita)
{
    const JetRecordset rs = db.Query(sql, valores);
    const QStringList &colunas = rs.columns();
    QVector<QVariantMap> linhas;
    linhas.reserve(rs.RecordCount());
    for (const QVector<QVariant> &valoresDaLinha : rs.rows()) {
        QVariantMap linha;
        for (int c = 0; c < colunas.size(); ++c)
            linha.insert(colunas.at(c), valoresDaLinha.at(c));
        // An empty test counts as false here, so without one each row is kept.
        if (!aceita || aceita(linha))
            linhas.append(linha);
    }
    return linhas;
}

Relatorio RelatorioDeLinhas::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, Titulo(), Paisagem(), ContaPaginas());
    Monta(relatorio);
    // The rows are a copy, independent of this object.
    relatorio.linhas = m_linhas;
    return relatorio;
}
