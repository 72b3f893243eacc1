/*
 * Turns presence records into a grid of people by days with one query. Abre first collects people,
 * days and person-day pairs, and marks the grid only after the query ends, when the number of
 * columns is known. The other methods just read that result.
 */
#include "reports/turmas/TabelaDePresenca.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRow.h"
#include "core/db/StoredDate.h"
#include "mainwindow/export/TabelaParaExportacao.h"
#include "reports/turmas/ConsultasDeTurmas.h"

#include <QHash>

#include <algorithm>
#include <map>

void TabelaDePresenca::Abre(JetConnection &db, int codEquipe, const QDate &inicio, const QDate &fim)
{
    m_datas.clear();
    m_linhas.clear();
    QVariantMap valores = ConsultasDeTurmas::Periodo(inicio, fim);
    valores.insert(QStringLiteral("equipe"), codEquipe);
    // A std::map keeps the days sorted and unique while records arrive in name order. The 0 is a
    // placeholder until the loop below numbers the columns.
    std::map<QDate, int> colunas;
    QHash<int, int> linhaDe; // person code -> row
    QVector<std::pair<int, QDate>> pares;
    db.QueryEach(QStringLiteral("SELECT P.Codigo, P.Nome, PC.Data FROM PresencaClasse AS PC INNER JOIN Participantes AS P "
                                "ON PC.CodParticipante = P.Codigo WHERE PC.CodEquipe = :equipe AND PC.Presente = 'S' "
                                "AND PC.Data >= :inicio AND PC.Data < :fimExclusivo ORDER BY P.Nome, P.Codigo"),
                 valores, [&](const JetRow &r) {
                     const int codigo = r.value(0).toInt();
                     const QDate dia = StoredDate::dateOf(r.value(2));
                     // Keyed by code, so a person's later records find the row made by the first.
                     if (!linhaDe.contains(codigo)) {
                         linhaDe.insert(codigo, int(m_linhas.size()));
                         m_linhas.append({codigo, r.value(1).toString(), 0, {}});
                     }
                     colunas.emplace(dia, 0);
                     pares.append({linhaDe.value(codigo), dia});
                 });
    for (auto &[dia, indice] : colunas) {
        indice = int(m_datas.size());
        m_datas.append(dia);
    }
    // Every row must have one flag per day before any pair is marked.
    for (Linha &l : m_linhas)
        l.presente.fill(false, m_datas.size());
    for (const auto &[linha, dia] : pares) {
        // Only the first mark of a day counts: records on the 3rd, the 3rd and the 10th give a
        // total of 2.
        bool &marca = m_linhas[linha].presente[colunas.at(dia)];
        if (!marca)
            ++m_linhas[linha].total;
        marca = true;
    }
}

QStringList TabelaDePresenca::Titulos() const
{
    QStringList titulos{QStringLiteral("Nome"), QStringLiteral("Total")};
    for (const QDate &d : m_datas)
        titulos << d.toString(QStringLiteral("dd/MM/yyyy"));
    return titulos;
}

QString TabelaDePresenca::Texto(int linha, int coluna) const
{
    const Linha &l = m_linhas.at(linha);
    if (coluna == 0)
        return l.nome;
    if (coluna == 1)
        return QString::number(l.total);
    // Day columns start at 2. Past the last day value() returns false, so the text is empty.
    return l.presente.value(coluna - 2) ? QStringLiteral("X") : QString();
}

TabelaParaExportacao TabelaDePresenca::ParaExportacao() const
{
    TabelaParaExportacao tabela;
    tabela.titulos = Titulos();
    for (const Linha &l : m_linhas) {
        QVector<QVariant> linha{l.nome, l.total};
        for (bool p : l.presente)
            linha << (p ? QVariant(QStringLiteral("X")) : QVariant());
        tabela.linhas << linha;
    }
    return tabela;
}
