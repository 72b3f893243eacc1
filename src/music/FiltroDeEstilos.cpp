/*
 * Turns the checked boxes into a string of category letters and uses it to pick style names.
 */
#include "music/FiltroDeEstilos.h"

const QVector<QPair<QChar, QString>> &FiltroDeEstilos::Categorias()
{
    static const QVector<QPair<QChar, QString>> categorias = {
        {QLatin1Char('E'), QStringLiteral("De época")},
        {QLatin1Char('R'), QStringLiteral("De região")},
        {QLatin1Char('P'), QStringLiteral("Pessoal")},
        {QLatin1Char('A'), QStringLiteral("Por assuntos ")},
        {QLatin1Char('F'), QStringLiteral("Próprio de cada forma de arte")},
        {QLatin1Char('O'), QStringLiteral("Outros")},
    };
    return categorias;
}

void FiltroDeEstilos::Define(const QVector<bool> &marcadas)
{
    m_letras.clear();
    // Boxes pair with categories by position, and a missing one counts as unchecked. The first and
    // third checked give "EP"; 2 of 6 letters switch the filter on.
    for (int i = 0; i < Categorias().size(); ++i)
        if (marcadas.value(i))
            m_letras += Categorias().at(i).first;
    m_ativo = m_letras.size() < Categorias().size();
}

QStringList FiltroDeEstilos::Aplica(const QVector<QPair<QString, QString>> &estilos) const
{
    QStringList nomes;
    // The length test matters because contains is true for an empty text, which would let styles
    // without a category through.
    for (const auto &[nome, categoria] : estilos)
        if (!m_ativo || (categoria.size() == 1 && m_letras.contains(categoria)))
            nomes << nome;
    return nomes;
}
