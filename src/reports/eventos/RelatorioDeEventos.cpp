#include "reports/eventos/RelatorioDeEventos.h"

#include "core/db/JetConnection.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

QVector<QVariantMap> RelatorioDeEventos::Le(const QString &sql, const QVariantMap &valores) const
{
    const JetRecordset rs = m_db.Query(sql, valores);
    const QStringList &colunas = rs.columns();
    QVector<QVariantMap> linhas;
    linhas.reserve(rs.RecordCount());
    for (const QVector<QVariant> &valoresDaLinha : rs.rows()) {
        QVariantMap linha;
        for (int c = 0; c < colunas.size(); ++c)
            linha.insert(colunas.at(c), valoresDaLinha.at(c));
        linhas.append(linha);
    }
    return linhas;
}

QString RelatorioDeEventos::ParticipantesDasMusicas(const Selecao &selecao)
{
    return selecao(QStringLiteral("ParticipantesXFuncoesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
                                  "INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo"),
                   QString())
           + QStringLiteral(" UNION ")
           + selecao(QStringLiteral("ParticipantesXFuncoesNoEvento AS X INNER JOIN Eventos AS E ON X.CodEvento = E.Codigo "
                                    "INNER JOIN Agenda AS A ON A.CodEvento = E.Codigo"),
                     QStringLiteral(" WHERE F.TipoFuncao BETWEEN 1 AND 3"));
}

Relatorio RelatorioDeEventos::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, Titulo(), Paisagem());
    Monta(relatorio);
    relatorio.linhas = m_linhas;
    return relatorio;
}
