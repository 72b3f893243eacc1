/*
 * Lists a person's contributions with one query and turns each into the texts of a grid row. Lista
 * reads the columns by index, so its SELECT and the append must change together; Titulos and Linha
 * likewise share one column order.
 */
#include "people/ContribuicoesDaPessoa.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"

#include <QLocale>

QVector<ContribuicoesDaPessoa::Contribuicao> ContribuicoesDaPessoa::Lista(int pessoa) const
{
    // The inner join leaves out movements without a matching account, and M.Codigo settles the
    // order of entries with the same date.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT M.Valor, M.DataEntrada, M.Competencia, C.Nome, M.Designacao FROM Movimento M "
                       "INNER JOIN PlanoDeContas C ON C.Codigo = M.CodPlanoDeConta WHERE M.TipoOrigem = 'P' "
                       "AND M.CodOrigem = :pessoa AND C.MostrarEmPlanContrib = 'S' "
                       "ORDER BY M.DataEntrada DESC, M.Codigo DESC"),
        {{QStringLiteral("pessoa"), pessoa}});
    QVector<Contribuicao> lista;
    lista.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r)
        lista.append({rs.value(r, 0).toDouble(), StoredDate::dateOf(rs.value(r, 1)), rs.value(r, 2).toString(),
                      rs.value(r, 3).toString(), rs.value(r, 4).toString()});
    return lista;
}

QStringList ContribuicoesDaPessoa::Titulos()
{
    return {QStringLiteral("Valor"), QStringLiteral("Data"), QStringLiteral("Competência"), QStringLiteral("Conta"),
            QStringLiteral("Designação")};
}

QStringList ContribuicoesDaPessoa::Linha(const Contribuicao &c)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // A value of 1234.5 comes out in the form R$ 1.234,50; an invalid date gives an empty cell.
    return {brasil.toCurrencyString(c.valor), c.entrada.isValid() ? c.entrada.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            c.competencia, c.conta, c.designacao};
}
