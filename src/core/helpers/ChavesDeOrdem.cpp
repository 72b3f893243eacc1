/*
 * Packs the keys end to end in one buffer and compares them as bytes. Keys are kept as offsets,
 * since the buffer may move while it grows.
 */
#include "core/helpers/ChavesDeOrdem.h"

#include "core/helpers/ComparadorPtBr.h"

#include <algorithm>
#include <cstring>

ChavesDeOrdem::ChavesDeOrdem(const QList<QString> &textos) : m_textos(textos)
{
    const ComparadorPtBr &comparador = ComparadorPtBr::Instancia();
    m_chaves.reserve(size_t(textos.size()));
    for (const QString &texto : textos) {
        Chave chave;
        chave.inicio = m_bytes.size();
        // Without a key, tamanho stays -1 and Compara uses the texts.
        if (comparador.AcrescentaChave(texto, m_bytes))
            chave.tamanho = qsizetype(m_bytes.size() - chave.inicio);
        m_chaves.push_back(chave);
    }
}

int ChavesDeOrdem::Compara(qsizetype i, qsizetype j) const
{
    const Chave &a = m_chaves[size_t(i)];
    const Chave &b = m_chaves[size_t(j)];
    if (a.tamanho < 0 || b.tamanho < 0)
        return ComparadorPtBr::Instancia().Compara(QStringView(m_textos.at(i)), QStringView(m_textos.at(j)));
    const int ordem = std::memcmp(m_bytes.data() + a.inicio, m_bytes.data() + b.inicio, size_t(std::min(a.tamanho, b.tamanho)));
    // When one key begins the other, the shorter comes first: lengths 3 and 5 give -1.
    return ordem != 0 ? ordem : (a.tamanho > b.tamanho) - (a.tamanho < b.tamanho);
}
