#include "core/helpers/ComparadorPtBr.h"

#include <QLocale>
#include <QString>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// The printable ASCII characters; control characters are left to the
// collator, which ignores them.
constexpr char16_t kPrimeiroAscii = 0x20;
constexpr char16_t kUltimoAscii = 0x7E;
// The Latin-1 letters, written in UTF-8 as 0xC3 and one more byte.
constexpr char16_t kPrimeiroLatin1 = 0xC0;
constexpr unsigned char kPrefixoLatin1 = 0xC3;

// Reads the characters of a text in UTF-8, one code point at a time, as far
// as the tables go: a character outside them reads as 0x100 or more.
struct LeitorUtf8
{
    QByteArrayView texto;
    qsizetype at = 0;

    bool fim() const { return at >= texto.size(); }
    char16_t proximo()
    {
        const auto byte = static_cast<unsigned char>(texto[at++]);
        if (byte < 0x80)
            return byte;
        if (byte == kPrefixoLatin1 && at < texto.size()) {
            const auto segundo = static_cast<unsigned char>(texto[at]);
            if ((segundo & 0xC0) == 0x80) {
                ++at;
                return char16_t(kPrimeiroLatin1 + (segundo & 0x3F));
            }
        }
        return 0x100;
    }
};

struct LeitorUtf16
{
    QStringView texto;
    qsizetype at = 0;

    bool fim() const { return at >= texto.size(); }
    char16_t proximo() { return texto[at++].unicode(); }
};

using Buffer = QVarLengthArray<QChar, 256>;

QStringView decodifica(QByteArrayView utf8, Buffer &buffer)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    buffer.resize(decoder.requiredSpace(utf8.size()));
    const QChar *end = decoder.appendToBuffer(buffer.data(), utf8);
    return QStringView(buffer.data(), end - buffer.data());
}

// Apart from the comparison from the tables, so that its buffers do not
// weigh on every call that never needs them.
[[gnu::noinline]] int comparaNoCollator(QByteArrayView utf8A, QByteArrayView utf8B)
{
    Buffer bufferA, bufferB;
    return ComparadorPtBr::Collator().compare(decodifica(utf8A, bufferA), decodifica(utf8B, bufferB));
}

QString caractere(char16_t c)
{
    return QString(QChar(c));
}

} // namespace

ComparadorPtBr::ComparadorPtBr()
{
    montaTabelas();
}

const ComparadorPtBr &ComparadorPtBr::Instancia()
{
    // The tables never change once made: every thread reads the same.
    static const ComparadorPtBr comparador;
    return comparador;
}

const QCollator &ComparadorPtBr::Collator()
{
    // A collator is not safe to share between threads; SQLite may call the
    // collation from any thread that holds a connection.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

void ComparadorPtBr::montaTabelas()
{
    // The base characters in the collator's order; capitals and small
    // letters compare equal and share a place.
    std::vector<char16_t> ascii;
    for (char16_t c = kPrimeiroAscii; c <= kUltimoAscii; ++c)
        ascii.push_back(c);
    std::stable_sort(ascii.begin(), ascii.end(), [](char16_t a, char16_t b) {
        return Collator().compare(caractere(a), caractere(b)) < 0;
    });
    quint8 lugar = 0;
    for (size_t i = 0; i < ascii.size(); ++i) {
        if (i == 0 || Collator().compare(caractere(ascii[i - 1]), caractere(ascii[i])) != 0)
            ++lugar;
        m_pesos[ascii[i]].base = lugar;
    }

    // A Latin-1 letter made of a base letter and one accent takes the place of
    // its letter and the accent's place in the collator's order of accents.
    std::vector<char16_t> acentos;
    for (char16_t c = kPrimeiroLatin1; c <= 0xFF; ++c) {
        const QString partes = caractere(c).normalized(QString::NormalizationForm_D);
        if (partes.size() == 2 && partes[0].unicode() <= kUltimoAscii && partes[0].isLetter()
            && partes[1].category() == QChar::Mark_NonSpacing)
            acentos.push_back(partes[1].unicode());
    }
    std::sort(acentos.begin(), acentos.end());
    acentos.erase(std::unique(acentos.begin(), acentos.end()), acentos.end());
    auto comAcento = [](char16_t acento) { return QStringLiteral("a") + QChar(acento); };
    std::stable_sort(acentos.begin(), acentos.end(), [&](char16_t a, char16_t b) {
        return Collator().compare(comAcento(a), comAcento(b)) < 0;
    });
    for (char16_t c = kPrimeiroLatin1; c <= 0xFF; ++c) {
        const QString partes = caractere(c).normalized(QString::NormalizationForm_D);
        const auto acento = partes.size() == 2 ? std::find(acentos.begin(), acentos.end(), partes[1].unicode())
                                               : acentos.end();
        if (acento == acentos.end() || m_pesos[partes[0].unicode()].base == 0)
            continue;
        m_pesos[c].base = m_pesos[partes[0].unicode()].base;
        m_pesos[c].acento = quint8(1 + (acento - acentos.begin()));
    }

    for (int byte = 0; byte < 0x80; ++byte)
        m_bytesConhecidos[size_t(byte)] = m_pesos[size_t(byte)].base != 0;
    m_bytesConhecidos[kPrefixoLatin1] = true;
    for (int byte = 0x80; byte < 0xC0; ++byte)
        m_bytesConhecidos[size_t(byte)] = m_pesos[size_t(kPrimeiroLatin1 + (byte & 0x3F))].base != 0;
}

namespace {

// Reads a text's accents as the collator compares them after the letters:
// each character gives the common weight (0), then its accent if it has one.
template<typename Leitor, typename Pesos>
struct LeitorDeAcentos
{
    Leitor leitor;
    const Pesos &pesos;
    quint8 pendente = 0;

    bool proximo(quint8 &peso)
    {
        if (pendente) {
            peso = pendente;
            pendente = 0;
            return true;
        }
        if (leitor.fim())
            return false;
        peso = 0;
        pendente = pesos[leitor.proximo()].acento;
        return true;
    }
};

// The base weight of the next character, 0 for one the tables do not know.
template<typename Leitor, typename Pesos>
quint8 base(Leitor &leitor, const Pesos &pesos)
{
    const char16_t c = leitor.proximo();
    return c < pesos.size() ? pesos[c].base : 0;
}

template<typename Leitor, typename Pesos>
bool conhecido(Leitor leitor, const Pesos &pesos)
{
    while (!leitor.fim()) {
        if (base(leitor, pesos) == 0)
            return false;
    }
    return true;
}

// Where the character holding the unit `k` begins.
qsizetype inicioDoCaractere(QByteArrayView texto, qsizetype k)
{
    while (k > 0 && k < texto.size() && (static_cast<unsigned char>(texto[k]) & 0xC0) == 0x80)
        --k;
    return k;
}

qsizetype inicioDoCaractere(QStringView, qsizetype k)
{
    return k; // a surrogate is no character of the tables: the collator takes the text
}

constexpr int kDoCollator = 2; // not an order: the collator must compare the texts

// The units two texts begin with alike, and whether the tables know every
// character among them.
struct Prefixo
{
    qsizetype tamanho = 0;
    bool conhecido = true;
};

template<typename Texto, typename Conhecido>
Prefixo prefixoComum(Texto a, Texto b, qsizetype de, Conhecido conhecido)
{
    Prefixo p{de, true};
    for (const qsizetype menor = std::min(a.size(), b.size()); p.tamanho < menor && a[p.tamanho] == b[p.tamanho];
         ++p.tamanho)
        p.conhecido &= conhecido(a[p.tamanho]);
    return p;
}

using Palavra = quint64;
constexpr Palavra kUns = 0x0101010101010101ULL;
constexpr Palavra kAltos = kUns * 0x80;

// The high bit of each byte of the word that is not printable ASCII (0x20 to
// 0x7E: no high bit, none below the blank, none the delete character); a
// printable byte right after one below the blank may be marked too.
Palavra naoImprimiveis(Palavra x)
{
    const Palavra abaixoDoBranco = (x - kUns * 0x20) & ~x & kAltos;
    const Palavra d = x ^ (kUns * 0x7F);
    const Palavra delecao = (d - kUns) & ~d & kAltos;
    return (x & kAltos) | abaixoDoBranco | delecao;
}

// Whether the tables know each of the first `n` bytes of the word, read
// from `bytes`: printable ASCII always, the others one by one.
template<typename Conhecido>
bool conhecidos(Palavra x, const char *bytes, int n, Conhecido conhecido)
{
    const Palavra primeiros = n >= 8 ? kAltos : ((Palavra(1) << (8 * n)) - 1) & kAltos;
    for (Palavra suspeitos = naoImprimiveis(x) & primeiros; suspeitos; suspeitos &= suspeitos - 1) {
        if (!conhecido(bytes[std::countr_zero(suspeitos) / 8]))
            return false;
    }
    return true;
}

// Of two texts in UTF-8, eight bytes at a time: most names share long
// beginnings in a sorted list, and printable ASCII, which the tables always
// know, is told a word at a time.
template<typename Conhecido>
Prefixo prefixoUtf8(QByteArrayView a, QByteArrayView b, Conhecido conhecido)
{
    if constexpr (std::endian::native != std::endian::little)
        return prefixoComum(a, b, 0, conhecido);
    const qsizetype menor = std::min(a.size(), b.size());
    Prefixo p;
    for (; p.tamanho + qsizetype(sizeof(Palavra)) <= menor; p.tamanho += sizeof(Palavra)) {
        Palavra x, y;
        std::memcpy(&x, a.data() + p.tamanho, sizeof x);
        std::memcpy(&y, b.data() + p.tamanho, sizeof y);
        const int iguais = x == y ? 8 : std::countr_zero(x ^ y) / 8;
        p.conhecido = p.conhecido && conhecidos(x, a.data() + p.tamanho, iguais, conhecido);
        if (iguais < 8) {
            p.tamanho += iguais;
            return p;
        }
    }
    const Prefixo resto = prefixoComum(a, b, p.tamanho, conhecido);
    return {resto.tamanho, p.conhecido && resto.conhecido};
}

// The order of two texts from the tables, or kDoCollator. A character the
// tables do not know sends both texts to the collator, except after the
// letters already told them apart: what follows cannot change the order of
// letters before it.
template<typename Texto, typename Leitor, typename Pesos>
int comparaRapido(Texto a, Texto b, const Pesos &pesos, Prefixo prefixo)
{
    // The units both begin with weigh the same in both: only the rest
    // decides, once the tables know every character of the beginning.
    qsizetype comum = prefixo.tamanho;
    if (comum == a.size() && comum == b.size())
        return 0;
    if (!prefixo.conhecido)
        return kDoCollator;
    comum = inicioDoCaractere(a.size() > comum ? a : b, comum);
    a = a.sliced(comum);
    b = b.sliced(comum);

    Leitor x{a}, y{b};
    while (!x.fim() && !y.fim()) {
        const quint8 px = base(x, pesos), py = base(y, pesos);
        if (px == 0 || py == 0)
            return kDoCollator;
        if (px != py)
            return px < py ? -1 : 1;
    }
    if (!x.fim() || !y.fim())
        return !conhecido(x, pesos) || !conhecido(y, pesos) ? kDoCollator : x.fim() ? -1 : 1;

    LeitorDeAcentos<Leitor, Pesos> ax{Leitor{a}, pesos}, ay{Leitor{b}, pesos};
    for (;;) {
        quint8 px = 0, py = 0;
        const bool temX = ax.proximo(px), temY = ay.proximo(py);
        if (!temX || !temY)
            return temX ? 1 : temY ? -1 : 0;
        if (px != py)
            return px < py ? -1 : 1;
    }
}

} // namespace

int ComparadorPtBr::Compara(QStringView a, QStringView b) const
{
    const Prefixo prefixo = prefixoComum(a, b, 0, [this](QChar c) {
        return c.unicode() < m_pesos.size() && m_pesos[c.unicode()].base != 0;
    });
    const int ordem = comparaRapido<QStringView, LeitorUtf16>(a, b, m_pesos, prefixo);
    return ordem != kDoCollator ? ordem : Collator().compare(a, b);
}

int ComparadorPtBr::Compara(QByteArrayView utf8A, QByteArrayView utf8B) const
{
    // Byte by byte: a lead byte other than Latin-1's, or a byte of a
    // character the tables do not know, is enough to tell.
    const Prefixo prefixo = prefixoUtf8(utf8A, utf8B, [this](char byte) {
        return m_bytesConhecidos[static_cast<unsigned char>(byte)];
    });
    const int ordem = comparaRapido<QByteArrayView, LeitorUtf8>(utf8A, utf8B, m_pesos, prefixo);
    return ordem != kDoCollator ? ordem : comparaNoCollator(utf8A, utf8B);
}
