#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;
class TabelaParaExportacao;

// The attendance crosstab of a class or a cell over a period: one row per
// person present at least once (in name order; two namesakes keep a row of
// their own, told apart by their code), "Nome", "Total" (the days present),
// then one column per day on which somebody was present, "X" where the
// person was. Days are counted once however often a day was recorded.
class TabelaDePresenca
{
public:
    struct Linha
    {
        int codigo = 0;
        QString nome;
        int total = 0;
        QVector<bool> presente; // one a day of Datas()
    };

    void Abre(JetConnection &db, int codEquipe, const QDate &inicio, const QDate &fim);

    const QVector<QDate> &Datas() const { return m_datas; }
    const QVector<Linha> &Linhas() const { return m_linhas; }
    // "Nome", "Total" and each day as "dd/MM/yyyy".
    QStringList Titulos() const;
    // The grid's text of a cell, as shown and copied.
    QString Texto(int linha, int coluna) const;
    // The grid as a spreadsheet writes it: names as texts, totals as numbers, "X" or empty.
    TabelaParaExportacao ParaExportacao() const;

private:
    QVector<QDate> m_datas;
    QVector<Linha> m_linhas;
};
