#pragma once

#include <QByteArrayView>
#include <QCollator>
#include <QStringView>

#include <array>
#include <string>

// The order of texts in Portuguese (Brazil), without regard to case, with
// regard to accents: the order of the system's collator, compared without
// making a new string each time. Names written in plain letters, digits,
// signs and the accented letters of Portuguese (and the other Western ones
// made of one letter and one accent) are compared straight from their bytes
// with tables taken from the collator itself, from where the two texts
// part; when what follows holds any other character, the texts go to the
// collator, decoded into buffers on the stack.
//
// The tables are made once and shared; the collator, which is not safe to
// share between threads, is one per thread.
class ComparadorPtBr
{
public:
    ComparadorPtBr();

    static const ComparadorPtBr &Instancia();

    // <0, 0 or >0.
    int Compara(QStringView a, QStringView b) const;
    int Compara(QByteArrayView utf8A, QByteArrayView utf8B) const;
    // Appends to `chave` a sort key of the text: bytes that memcmp orders
    // as this class orders the texts (the shorter of two keys that begin
    // alike first). False, and `chave` as it was, when the tables do not
    // cover every character of the text: it has no key and is compared whole.
    bool AcrescentaChave(QStringView texto, std::string &chave) const;
    // The collator itself (the calling thread's), for the texts the tables do not cover.
    static const QCollator &Collator();

private:
    // What the tables know of one character: its place in the order of base
    // characters (0: the tables do not know it) and its accent (0: none).
    struct Peso
    {
        quint8 base = 0;
        quint8 acento = 0;
    };

    void montaTabelas();

    // Code points 0 to 255.
    std::array<Peso, 256> m_pesos{};
};
