/*
 * Stores rows by position and finds columns through a lower-cased index, so lookups ignore case.
 */
#include "music/TabelaKTV.h"

TabelaKTV::TabelaKTV(const QStringList &colunas) : m_colunas(colunas)
{
    // If two names differ only in case, the later column wins.
    for (int i = 0; i < m_colunas.size(); ++i)
        m_indice.insert(m_colunas.at(i).toLower(), i);
}

void TabelaKTV::AcrescentaLinha(const QVector<QVariant> &valores)
{
    Q_ASSERT(valores.size() == m_colunas.size());
    m_linhas.append(valores);
}

QVariant TabelaKTV::Valor(int linha, const QString &coluna) const
{
    return Valor(linha, Indice(coluna));
}

QVariant TabelaKTV::Valor(int linha, int indice) const
{
    // An unknown column arrives as -1 and yields a null value.
    if (indice < 0 || linha < 0 || linha >= m_linhas.size())
        return {};
    return m_linhas.at(linha).at(indice);
}
