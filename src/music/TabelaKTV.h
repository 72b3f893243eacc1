#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One table of the partner hymnal's edition database, read whole, in the
// shape mdb-export prints it: a header row with the column names, then one
// row a line, fields separated by commas, text in double quotes (a quote
// inside doubled, line breaks kept inside the quotes), numbers bare and a
// null as an empty field without quotes. A quoted empty field is an empty
// text, never a null.
class TabelaKTV
{
public:
    // The table read from that text (UTF-8); false with the reason in erro
    // when the text is not in that shape.
    bool Le(const QByteArray &texto, QString &erro);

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
