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

bool continuacao(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The Latin-1 letter whose second byte in UTF-8 is `segundo`.
char16_t letraLatin1(unsigned char segundo)
{
    return char16_t(kPrimeiroLatin1 + (segundo & 0x3F));
}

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
            if (continuacao(segundo)) {
                ++at;
                return letraLatin1(segundo);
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
    // A text that begins with a byte order mark keeps it: the collator weighs it
    // as it weighs it in any other place.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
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

int comparaNoCollator(QStringView a, QStringView b)
{
    return ComparadorPtBr::Collator().compare(a, b);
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

// How many units two texts begin with alike, from `de` on.
template<typename Texto>
qsizetype prefixoComum(Texto a, Texto b, qsizetype de)
{
    const qsizetype menor = std::min(a.size(), b.size());
    while (de < menor && a[de] == b[de])
        ++de;
    return de;
}

// Eight bytes at a time (eight units of UTF-8, four of UTF-16): names share
// long beginnings in a sorted list.
template<typename Texto>
qsizetype prefixo(Texto a, Texto b)
{
    using Palavra = quint64;
    constexpr qsizetype kUnidade = sizeof(*a.data());
    constexpr qsizetype kPorPalavra = sizeof(Palavra) / kUnidade;
    if constexpr (std::endian::native != std::endian::little)
        return prefixoComum(a, b, 0);
    const qsizetype menor = std::min(a.size(), b.size());
    qsizetype comum = 0;
    for (; comum + kPorPalavra <= menor; comum += kPorPalavra) {
        Palavra x, y;
        std::memcpy(&x, a.data() + comum, sizeof x);
        std::memcpy(&y, b.data() + comum, sizeof y);
        if (x != y)
            return comum + std::countr_zero(x ^ y) / (8 * kUnidade);
    }
    return prefixoComum(a, b, comum);
}

// The order of two texts from the tables, or kDoCollator. A character the
// tables do not know sends both texts to the collator, except after the
// letters already told them apart: what follows cannot change the order of
// letters before it.
template<typename Texto, typename Leitor, typename Pesos>
int comparaRapido(Texto a, Texto b, const Pesos &pesos, qsizetype comum)
{
    // The characters both begin with weigh the same in both, at every level
    // of the order, whatever they are, and none the tables know makes one
    // weight with a character before it: only the rest decides (as the
    // collator agrees on texts of many scripts, signs and marks).
    if (comum == a.size() && comum == b.size())
        return 0;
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

constexpr int kIndecisa = 3; // not an order: the whole comparison must go on
constexpr char16_t kDesconhecido = 0x100;

// The character that holds the unit `k` where two texts first differ, when
// the tables may know it (up to U+00FF), else kDesconhecido.
char16_t caractereEm(QStringView texto, qsizetype k)
{
    const char16_t c = texto[k].unicode();
    return c < kDesconhecido ? c : kDesconhecido;
}

// In UTF-8 the texts may part at the second byte of a Latin-1 letter, whose
// first byte both share. A byte that does not make a whole character with
// its neighbours (a text that is not valid UTF-8) is left to the rest of the
// comparison.
[[gnu::always_inline]] inline char16_t caractereEm(QByteArrayView texto, qsizetype k)
{
    const auto byte = static_cast<unsigned char>(texto[k]);
    if (k > 0 && static_cast<unsigned char>(texto[k - 1]) == kPrefixoLatin1)
        return continuacao(byte) ? letraLatin1(byte) : kDesconhecido;
    if (byte < 0x80)
        return byte;
    if (byte == kPrefixoLatin1 && k + 1 < texto.size() && continuacao(static_cast<unsigned char>(texto[k + 1])))
        return letraLatin1(static_cast<unsigned char>(texto[k + 1]));
    return kDesconhecido;
}

// Most names part at a plain or accented letter in both: when their base
// letters differ, the order of those two letters, told without the rest of
// the comparison; kIndecisa for any other case.
template<typename Texto, typename Pesos>
int primeiraDiferenca(Texto a, Texto b, const Pesos &pesos, qsizetype comum)
{
    if (comum >= a.size() || comum >= b.size())
        return kIndecisa;
    const char16_t x = caractereEm(a, comum), y = caractereEm(b, comum);
    if (x == kDesconhecido || y == kDesconhecido)
        return kIndecisa;
    const quint8 px = pesos[x].base, py = pesos[y].base;
    return px == 0 || py == 0 || px == py ? kIndecisa : px < py ? -1 : 1;
}

// The comparison past the first difference, apart from it: most calls end
// there, and do not pay for what this needs.
template<typename Texto, typename Leitor, typename Pesos>
[[gnu::noinline]] int comparaDoResto(Texto a, Texto b, const Pesos &pesos, qsizetype comum)
{
    const int ordem = comparaRapido<Texto, Leitor>(a, b, pesos, comum);
    return ordem != kDoCollator ? ordem : comparaNoCollator(a, b);
}

template<typename Texto, typename Leitor, typename Pesos>
int compara(Texto a, Texto b, const Pesos &pesos)
{
    const qsizetype comum = prefixo(a, b);
    const int ordem = primeiraDiferenca(a, b, pesos, comum);
    return ordem != kIndecisa ? ordem : comparaDoResto<Texto, Leitor>(a, b, pesos, comum);
}

} // namespace

int ComparadorPtBr::Compara(QStringView a, QStringView b) const
{
    return compara<QStringView, LeitorUtf16>(a, b, m_pesos);
}

int ComparadorPtBr::Compara(QByteArrayView utf8A, QByteArrayView utf8B) const
{
    return compara<QByteArrayView, LeitorUtf8>(utf8A, utf8B, m_pesos);
}

bool ComparadorPtBr::AcrescentaChave(QStringView texto, std::string &chave) const
{
    // The base letters, then what the accents weigh as the texts are
    // compared when their letters tie: 1 for each character and, after an
    // accented one, its accent; a 0 ends the letters, so that a text that
    // ends where a longer one goes on comes first. Written in place, room
    // made once for the longest key the text can have.
    const size_t inicio = chave.size();
    chave.resize(inicio + 3 * size_t(texto.size()) + 1);
    char *escrito = chave.data() + inicio;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= m_pesos.size() || m_pesos[u].base == 0) {
            chave.resize(inicio);
            return false;
        }
        *escrito++ = char(m_pesos[u].base);
    }
    *escrito++ = '\0';
    for (const QChar c : texto) {
        *escrito++ = '\1';
        if (const quint8 acento = m_pesos[c.unicode()].acento)
            *escrito++ = char(1 + acento);
    }
    chave.resize(size_t(escrito - chave.data()));
    return true;
}
