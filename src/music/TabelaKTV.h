#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One table of the partner hymnal's edition database, read whole: its
// column names and its rows, each value a text, a whole number, a Yes/No, or
// null.
class TabelaKTV
{
public:
    explicit TabelaKTV(const QStringList &colunas = {});

    // A row with one value per column, in the order of the columns.
    void AcrescentaLinha(const QVector<QVariant> &valores);

    const QStringList &Colunas() const { return m_colunas; }
    int Linhas() const { return int(m_linhas.size()); }
    bool TemColuna(const QString &coluna) const { return m_indice.contains(coluna.toLower()); }
    // The value of a row's column: a text, or null (also for a column the table lacks).
    QVariant Valor(int linha, const QString &coluna) const;
    QString Texto(int linha, const QString &coluna) const { return Valor(linha, coluna).toString(); }
    // For a loop over many rows: the column's position (-1 when the table lacks it) and the value there.
    int Indice(const QString &coluna) const { return m_indice.value(coluna.toLower(), -1); }
    QVariant Valor(int linha, int indice) const;

private:
    QStringList m_colunas;
    QHash<QString, int> m_indice;
    QList<QVector<QVariant>> m_linhas;
};
