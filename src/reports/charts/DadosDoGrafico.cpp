/*
 * Takes a chart from its kind to its points: Constroi picks the family that builds the statement,
 * and Le runs it and makes one point per row. Whether the rows are slices or bars is told by the
 * columns that come back, not by the kind. Slices named by codes pass through RotulaCodigos at the
 * end, which labels, merges and sorts them. Faixas reads the age bands a builder gets in its
 * context.
 */
#include "reports/charts/DadosDoGrafico.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "reports/charts/GraficosDeEquipes.h"
#include "reports/charts/GraficosDePessoas.h"

#include <QCollator>
#include <QLocale>
#include <QMap>

#include <algorithm>

ConstrucaoDoGrafico DadosDoGrafico::Constroi(quint8 tipo, const FiltrosDoGrafico &f, const ContextoDoGrafico &contexto)
{
    if (GraficosDePessoas::EhDestaFamilia(tipo))
        return GraficosDePessoas::Constroi(tipo, f, contexto);
    if (GraficosDeEquipes::EhDestaFamilia(tipo))
        return GraficosDeEquipes::Constroi(tipo, f, contexto);
    // A kind of neither family gives an empty statement, for which Le returns no points.
    return {};
}

QVector<FaixaEtaria> DadosDoGrafico::Faixas(JetConnection &db)
{
    const JetRecordset rs =
        db.Query(QStringLiteral("SELECT Nome, IdadeInic, IdadeFim FROM FaixasEtarias ORDER BY IdadeInic"));
    QVector<FaixaEtaria> faixas;
    for (int r = 0; r < rs.RecordCount(); ++r)
        faixas.append({rs.text(r, 0), rs.value(r, 1).toInt(), rs.value(r, 2).toInt()});
    return faixas;
}

QVector<PontoDoGrafico> DadosDoGrafico::Le(JetConnection &db, const ConstrucaoDoGrafico &construcao)
{
    QVector<PontoDoGrafico> pontos;
    // Also covers a refusal, which carries a message and no statement.
    if (construcao.consulta.sql.isEmpty())
        return pontos;
    const JetRecordset rs = db.Query(construcao.consulta.sql, construcao.consulta.params);
    const int nome = rs.columnIndex(QStringLiteral("Nome"));
    const int data = rs.columnIndex(QStringLiteral("Data"));
    const int valor = rs.columnIndex(QStringLiteral("Valor"));
    pontos.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        PontoDoGrafico p;
        p.valor = rs.value(r, valor).toDouble();
        // A Nome column marks a pie; without one the rows are bars and Data is read.
        if (nome >= 0) {
            p.nome = rs.text(r, nome);
        } else if (construcao.dataEmPeriodo) {
            p.nome = rs.text(r, data);
            // "2024/03" becomes 1 March 2024 for the date, while the text itself stays as the
            // label.
            p.data = QDate(p.nome.left(4).toInt(), p.nome.right(2).toInt(), 1);
        } else {
            p.data = StoredDate::dateOf(rs.value(r, data));
            p.nome = p.data.toString(QStringLiteral("dd/MM/yyyy"));
        }
        pontos.append(p);
    }
    if (construcao.nomesDosCodigos)
        return RotulaCodigos(pontos, *construcao.nomesDosCodigos);
    // Without a table of codes the points keep the order of the statement.
    return pontos;
}

QVector<PontoDoGrafico> DadosDoGrafico::RotulaCodigos(const QVector<PontoDoGrafico> &pontos,
                                                      const QHash<QString, QString> &nomes)
{
    QVector<PontoDoGrafico> rotulados;
    for (const PontoDoGrafico &p : pontos) {
        // Looked up in upper case, so the table's keys must be in upper case. Unknown codes get an
        // empty label and thus end up together in one unnamed slice.
        const QString rotulo = nomes.value(p.nome.toUpper());
        auto igual = std::find_if(rotulados.begin(), rotulados.end(),
                                  [&](const PontoDoGrafico &q) { return q.nome == rotulo; });
        // Two codes with the same label and values 3 and 4 make one slice of 7. Labels are
        // compared exactly here, so a difference in case keeps them apart.
        if (igual == rotulados.end())
            rotulados.append({rotulo, p.valor, {}});
        else
            igual->valor += p.valor;
    }
    // Brazilian collation puts accented letters beside their plain ones, so "Água" comes before
    // "Bola"; by character code it would come after.
    QCollator ordem{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so labels that differ only in case keep the order in which they first appeared.
    std::stable_sort(rotulados.begin(), rotulados.end(),
                     [&](const PontoDoGrafico &a, const PontoDoGrafico &b) { return ordem.compare(a.nome, b.nome) < 0; });
    return rotulados;
}
