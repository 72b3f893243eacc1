#pragma once

#include <QList>
#include <QString>

#include <string>
#include <vector>

// The sort keys of a list of texts, made once for the list, so that a sort,
// which compares each text many times, compares bytes: the same order as
// ComparadorPtBr's (and the database's), case aside, accents weighed. A text
// with characters the comparer's tables do not cover has no key and is
// compared whole.
class ChavesDeOrdem
{
public:
    explicit ChavesDeOrdem(const QList<QString> &textos);

    // <0, 0 or >0: the order of the texts at `i` and `j` of the list.
    int Compara(qsizetype i, qsizetype j) const;

private:
    // Where a text's key lies in m_bytes; tamanho < 0: the text has none.
    struct Chave
    {
        size_t inicio = 0;
        qsizetype tamanho = -1;
    };

    QList<QString> m_textos;
    std::string m_bytes;
    std::vector<Chave> m_chaves;
};
