#include "music/dtmArquivosMusicais.h"

#include "music/TabelaTonalidades.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The sets of characters and words below are searched inline, as plain
// UTF-16: a chart of a thousand lines asks them tens of thousands of times.
using Texto16 = std::u16string_view;

Texto16 u16(QStringView texto) { return Texto16(texto.utf16(), size_t(texto.size())); }

bool contem(Texto16 conjunto, QChar c) { return conjunto.find(c.unicode()) != Texto16::npos; }

// The words of a chord's quality: minor, major, diminished, augmented,
// suspended, added and omitted notes, in the order they are tried.
constexpr Texto16 kPalavrasDaQualidade[] = {u"maj", u"min", u"mi", u"dim", u"aug", u"sus", u"add", u"omit", u"no"};
// Its single signs: extensions and altered notes, with or without brackets,
// and the triangle of the major seventh.
constexpr Texto16 kSinaisDaQualidade = u"mM\u00BA\u00B0\u00F8\u0394\u2206+-#b(),0123456789";
// The plain characters among the signs, a table a character at a time.
constexpr std::array<bool, 0x80> kSinaisAscii = [] {
    std::array<bool, 0x80> sinais{};
    for (const char16_t c : kSinaisDaQualidade)
        if (c < 0x80)
            sinais[c] = true;
    return sinais;
}();

bool eSinal(QChar c)
{
    return c.unicode() < 0x80 ? kSinaisAscii[c.unicode()] : contem(kSinaisDaQualidade, c);
}

// Whether a quality word may begin with the character.
bool iniciaPalavra(QChar c)
{
    switch (c.unicode()) {
    case u'm': case u'd': case u'a': case u's': case u'o': case u'n':
        return true;
    default:
        return false;
    }
}

// Brackets a chord may be written against: "(E", "C#m)", "[G", "D]".
constexpr Texto16 kAbertura = u"([{";
constexpr Texto16 kFechamento = u")]}";

bool eNota(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('G'); }

// A note at the start of the text: a capital A to G and a sharp or a flat.
qsizetype nota(QStringView texto)
{
    if (texto.isEmpty() || !eNota(texto.front()))
        return 0;
    return texto.size() > 1 && (texto.at(1) == QLatin1Char('#') || texto.at(1) == QLatin1Char('b')) ? 2 : 1;
}

// The length of the quality word that starts the text, 0 for none.
qsizetype palavraDaQualidade(QStringView resto)
{
    if (!iniciaPalavra(resto.front()))
        return 0;
    for (const Texto16 palavra : kPalavrasDaQualidade)
        if (u16(resto).starts_with(palavra))
            return qsizetype(palavra.size());
    return 0;
}

// The length of the quality that starts the text ("m7(b5)", Brazilian "7/9").
qsizetype qualidade(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size()) {
        const QStringView resto = texto.sliced(i);
        qsizetype passo = palavraDaQualidade(resto);
        // "ma7", the major seventh; "madd9" is a minor chord with an added ninth.
        if (passo == 0 && u16(resto).starts_with(u"ma") && resto.size() > 2 && resto.at(2).isDigit())
            passo = 2;
        if (passo == 0 && eSinal(resto.front()))
            passo = 1;
        if (passo == 0 && resto.front() == QLatin1Char('/') && resto.size() > 1 && resto.at(1).isDigit())
            passo = 1;
        if (passo == 0)
            break;
        i += passo;
    }
    return i;
}

// Whether the text is a chord symbol. Each of its notes, as it is read, goes
// to `nota` as (start, length), `deslocamento` added: its root, then each
// note after a slash ("D/F#", "C/E/G", "C/G7", "D/F#m").
template<typename Nota>
bool notasDoAcorde(QStringView texto, qsizetype deslocamento, Nota &nota)
{
    qsizetype i = 0;
    for (;;) {
        const qsizetype n = ::nota(texto.sliced(i));
        if (n == 0)
            return false;
        nota(deslocamento + i, n);
        i += n;
        i += qualidade(texto.sliced(i));
        if (i == texto.size())
            return true;
        if (texto.at(i) != QLatin1Char('/'))
            return false;
        ++i;
    }
}

// Whether a token is a chord; the notes of its symbol, placed in the token,
// go to `nota`; `desfaz` is told when the notes given so far were not a
// chord's after all.
template<typename Nota, typename Desfaz>
bool leAcorde(QStringView token, Nota &&nota, Desfaz &&desfaz)
{
    // Brackets before the chord are its own; those after it only when the
    // chord read with them fails ("Am7(b5)" keeps its bracket, "D]" loses it).
    qsizetype abre = 0;
    while (abre < token.size() && contem(kAbertura, token.at(abre)))
        ++abre;
    const QStringView miolo = token.sliced(abre);
    for (qsizetype fecha = 0;; ++fecha) {
        if (notasDoAcorde(miolo.chopped(fecha), abre, nota))
            return true;
        desfaz();
        if (fecha >= miolo.size() || !contem(kFechamento, miolo.at(miolo.size() - 1 - fecha)))
            return false;
    }
}

bool eAcorde(QStringView token)
{
    return leAcorde(token, [](qsizetype, qsizetype) {}, [] {});
}

bool eDigito(QChar c) { return c.isDigit(); }

bool eX(QChar c) { return c == QLatin1Char('x') || c == QLatin1Char('X'); }

// Whether the whole text is made of the character.
bool soDe(QStringView texto, QChar c)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [c](QChar t) { return t == c; });
}

// The length of the digits that start the text.
qsizetype digitos(QStringView texto)
{
    return std::find_if_not(texto.begin(), texto.end(), eDigito) - texto.begin();
}

// "bis" in any case (a long s too, which case rules take for an s).
bool eBis(QStringView texto)
{
    auto igual = [](QChar c, char16_t pequena) { return c.unicode() == pequena || c.unicode() == pequena - 0x20; };
    return texto.size() == 3 && igual(texto.at(0), u'b') && igual(texto.at(1), u'i')
           && (igual(texto.at(2), u's') || texto.at(2).unicode() == u'\u017F');
}

// A repeat count in brackets or not: "2x", "(2x)", "x2", "(x2)", "(bis)".
bool eRepeticao(QStringView token)
{
    if (token.startsWith(QLatin1Char('(')))
        token = token.sliced(1);
    if (token.endsWith(QLatin1Char(')')))
        token = token.chopped(1);
    if (eBis(token))
        return true;
    if (token.size() < 2)
        return false;
    if (eX(token.front()))
        return digitos(token.sliced(1)) == token.size() - 1;
    return eX(token.back()) && digitos(token.chopped(1)) == token.size() - 1;
}

// Marks a chord line may hold besides chords: bars, repeat signs, rhythm
// slashes, "2x" and "(x2)" repeat counts, "(bis)".
bool eMarcaDeCompasso(QStringView token)
{
    if (soDe(token, QLatin1Char('|')) || soDe(token, QLatin1Char('/')) || soDe(token, QLatin1Char('-')))
        return true;
    if (token == u"|:" || token == u":|")
        return true;
    if (token.size() == 1 && contem(u"%()[]", token.front()))
        return true;
    return eRepeticao(token);
}

bool eBranco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Each blank-separated word of the text, by where it begins and ends, until
// `palavra` says stop; false when it did.
template<typename Palavra>
bool cadaPalavra(QStringView texto, Palavra &&palavra)
{
    qsizetype i = 0;
    while (i < texto.size()) {
        if (eBranco(texto.at(i))) {
            ++i;
            continue;
        }
        const qsizetype inicio = i;
        while (i < texto.size() && !eBranco(texto.at(i)))
            ++i;
        if (!palavra(inicio, i))
            return false;
    }
    return true;
}

QStringView semFinal(QStringView linha, QChar fim) { return linha.endsWith(fim) ? linha.chopped(1) : linha; }

// The pitch class of a note name (C 0 ... B 11), sharps and flats included.
int classeDe(QStringView n)
{
    static constexpr int kNaturais[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int classe = kNaturais[n.front().unicode() - 'A'];
    if (n.size() > 1)
        classe += n.at(1) == QLatin1Char('#') ? 1 : -1;
    return (classe + 12) % 12;
}

// The place of a note's spelling among the 21: letter by letter, natural,
// sharp, flat.
size_t lugarDaNota(QStringView n)
{
    const size_t acidente = n.size() < 2 ? 0 : n.at(1) == QLatin1Char('#') ? 1 : 2;
    return size_t(n.front().unicode() - 'A') * 3 + acidente;
}

char16_t pequenaAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; }

// Whether the tag stands at the start of the text, case ignored as the text
// search ignores it: plain letters compared here, any other through Qt.
bool comecaSemCaixa(QStringView texto, QStringView marca)
{
    for (qsizetype k = 0; k < marca.size(); ++k) {
        const char16_t a = texto.at(k).unicode(), b = marca.at(k).unicode();
        if (a >= 0x80 || b >= 0x80)
            return texto.first(marca.size()).compare(marca, Qt::CaseInsensitive) == 0;
        if (pequenaAscii(a) != pequenaAscii(b))
            return false;
    }
    return true;
}

// Where the tag starts in the line, -1 when it is not there; case ignored
// or not. A tag that begins with a plain character is looked for only where
// that character stands (in either case, when case is ignored, or as a
// character that folds into it).
qsizetype procura(QStringView linha, QStringView marca, Qt::CaseSensitivity caixa)
{
    const char16_t primeira = marca.front().unicode();
    if (primeira >= 0x80)
        return linha.indexOf(marca, 0, caixa);
    if (caixa == Qt::CaseSensitive) {
        const size_t achado = u16(linha).find(u16(marca));
        return achado == Texto16::npos ? -1 : qsizetype(achado);
    }
    const char16_t pequena = pequenaAscii(primeira);
    const char16_t grande = pequena >= u'a' && pequena <= u'z' ? char16_t(pequena - 0x20) : pequena;
    for (qsizetype i = 0; i + marca.size() <= linha.size(); ++i) {
        const char16_t c = linha.at(i).unicode();
        const bool candidata = c == pequena || c == grande || (c >= 0x80 && QChar::toCaseFolded(c) == pequena);
        if (candidata && comecaSemCaixa(linha.sliced(i), marca))
            return i;
    }
    return -1;
}

} // namespace

const QString &TdmArquivosMusicais::Notas::de(QStringView nota) const
{
    return nomes[lugarDaNota(nota)];
}

bool TdmArquivosMusicais::EAcorde(QStringView token)
{
    return eAcorde(token);
}

bool TdmArquivosMusicais::ELinhaDeHarmonia(QStringView linha)
{
    // Word by word, stopping at the first that is neither a chord nor a mark:
    // a line of lyrics costs little more than its first word.
    const QStringView texto = semFinal(linha, QLatin1Char('\r'));
    bool temAcorde = false;
    return cadaPalavra(texto,
                       [&](qsizetype inicio, qsizetype fim) {
                           const QStringView palavra = texto.sliced(inicio, fim - inicio);
                           if (eAcorde(palavra))
                               temAcorde = true;
                           else if (!eMarcaDeCompasso(palavra))
                               return false;
                           return true;
                       })
           && temAcorde;
}

int TdmArquivosMusicais::ELinhaDeTonalidade(QStringView linha, const QString &formato)
{
    return formato.isEmpty() ? 0 : int(procura(linha, formato, Qt::CaseSensitive)) + 1;
}

int TdmArquivosMusicais::ELinhaDeIntroducao(QStringView linha, const QString &formato)
{
    return formato.isEmpty() ? 0 : int(procura(linha, formato, Qt::CaseInsensitive)) + 1;
}

TdmArquivosMusicais::Notas TdmArquivosMusicais::montaNotas(const QString &tomOrigem, const QString &tomDestino)
{
    // Every spelling of a note, the ones the key tables never use (E#, B#,
    // Cb, Fb) too, to the destination key's note of its degree in the source key.
    Notas mapa;
    const QVector<TabelaTonalidades::Linha> *origem = TabelaTonalidades::LinhasDoTom(tomOrigem);
    const QVector<TabelaTonalidades::Linha> *destino = TabelaTonalidades::LinhasDoTom(tomDestino);
    if (!origem || !destino)
        return mapa;
    const int tonica = classeDe(origem->front().Nota);
    for (char16_t letra = u'A'; letra <= u'G'; ++letra)
        for (const char16_t acidente : {u'\0', u'#', u'b'}) {
            const char16_t grafia[] = {letra, acidente};
            const QStringView n(grafia, acidente ? 2 : 1);
            mapa.nomes[lugarDaNota(n)] = destino->at((classeDe(n) - tonica + 12) % 12).Nota;
        }
    mapa.vazio = false;
    return mapa;
}

const TdmArquivosMusicais::Notas &TdmArquivosMusicais::notas(const QString &tomOrigem, const QString &tomDestino)
{
    // The charts of a folder go from one key to the same other: the table of
    // the last two keys serves the next chart.
    thread_local struct
    {
        QString origem, destino;
        std::optional<Notas> mapa;
    } ultima;
    if (!ultima.mapa || ultima.origem != tomOrigem || ultima.destino != tomDestino)
        ultima = {tomOrigem, tomDestino, montaNotas(tomOrigem, tomDestino)};
    return *ultima.mapa;
}

void TdmArquivosMusicais::transpoeAcorde(QStringView acorde, const Notas &mapa, QString &saida)
{
    // Each note is written in its new name as it is read, with what stands
    // before it; a reading that fails is taken back.
    const qsizetype marca = saida.size();
    qsizetype feito = 0;
    const bool lido = !mapa.vazio
                      && leAcorde(
                          acorde,
                          [&](qsizetype inicio, qsizetype tamanho) {
                              saida += acorde.sliced(feito, inicio - feito);
                              saida += mapa.de(acorde.sliced(inicio, tamanho));
                              feito = inicio + tamanho;
                          },
                          [&] {
                              saida.truncate(marca);
                              feito = 0;
                          });
    saida += lido ? acorde.sliced(feito) : acorde;
}

QString TdmArquivosMusicais::TranspoeAcorde(const QString &acorde, const QString &tomOrigem,
                                            const QString &tomDestino)
{
    QString saida;
    transpoeAcorde(acorde, notas(tomOrigem, tomDestino), saida);
    return saida;
}

// The chords in their columns: each at its own column when the one before
// leaves room, else one blank after it; the blanks after the last kept.
void TdmArquivosMusicais::transpoeTokens(QStringView texto, const Notas &mapa, QString &saida)
{
    const qsizetype base = saida.size();
    bool algum = false;
    cadaPalavra(texto, [&](qsizetype inicio, qsizetype fim) {
        const qsizetype escrito = saida.size() - base;
        const qsizetype coluna = algum ? std::max(inicio, escrito + 1) : inicio;
        saida.resize(saida.size() + coluna - escrito, QLatin1Char(' '));
        transpoeAcorde(texto.sliced(inicio, fim - inicio), mapa, saida);
        algum = true;
        return true;
    });
    if (!algum) {
        saida += texto;
        return;
    }
    qsizetype finais = 0;
    while (finais < texto.size() && eBranco(texto.at(texto.size() - 1 - finais)))
        ++finais;
    saida += texto.last(finais);
}

QString TdmArquivosMusicais::TranspoeLinha(const QString &linha, const QString &tomOrigem, const QString &tomDestino)
{
    QString saida;
    transpoeLinha(linha, notas(tomOrigem, tomDestino), saida);
    return saida;
}

void TdmArquivosMusicais::transpoeLinha(QStringView linha, const Notas &mapa, QString &saida)
{
    const QStringView corpo = semFinal(linha, QLatin1Char('\r'));
    // Tabs stay where they were: only the blanks between them are laid out again.
    for (qsizetype inicio = 0;;) {
        const qsizetype tab = corpo.indexOf(QLatin1Char('\t'), inicio);
        transpoeTokens(corpo.sliced(inicio, (tab < 0 ? corpo.size() : tab) - inicio), mapa, saida);
        if (tab < 0)
            break;
        saida += QLatin1Char('\t');
        inicio = tab + 1;
    }
    if (corpo.size() < linha.size())
        saida += QLatin1Char('\r');
}

qsizetype TdmArquivosMusicais::linhaMarcada(QStringView linha, const OpcoesHarmonia &opcoes, const QString *&marca)
{
    int p = 0;
    if (opcoes.ProcuraTom && (p = ELinhaDeTonalidade(linha, opcoes.FormatoTom)) > 0)
        marca = &opcoes.FormatoTom;
    else if (opcoes.ProcuraIntroducao && (p = ELinhaDeIntroducao(linha, opcoes.FormatoIntroducao)) > 0)
        marca = &opcoes.FormatoIntroducao;
    return p - 1;
}

QStringList TdmArquivosMusicais::Linhas(const QString &texto) { return texto.split(QLatin1Char('\n')); }

QString TdmArquivosMusicais::TranspoeHarmonia(const QString &cifra, const QString &tomOrigem,
                                              const QString &tomDestino, const OpcoesHarmonia &opcoes)
{
    const Notas &mapa = notas(tomOrigem, tomDestino);
    QString saida;
    saida.reserve(cifra.size() + cifra.size() / 8);
    const QStringView texto(cifra);
    for (qsizetype inicio = 0;;) {
        const qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        transpoeLinhaDaCifra(texto.sliced(inicio, (fim < 0 ? texto.size() : fim) - inicio), mapa, opcoes, saida);
        if (fim < 0)
            return saida;
        saida += QLatin1Char('\n');
        inicio = fim + 1;
    }
}

void TdmArquivosMusicais::transpoeLinhaDaCifra(QStringView linha, const Notas &mapa, const OpcoesHarmonia &opcoes,
                                               QString &saida)
{
    // What stands before the tag is the user's ("Grandioso És Tu (Tom: G)")
    // and stays as it is; the chords after it are transposed.
    const QString *marca = nullptr;
    if (const qsizetype p = linhaMarcada(linha, opcoes, marca); p >= 0) {
        saida += linha.first(p);
        saida += *marca;
        transpoeLinha(linha.sliced(p + marca->size()), mapa, saida);
    } else if (ELinhaDeHarmonia(linha)) {
        transpoeLinha(linha, mapa, saida);
    } else {
        saida += linha;
    }
}

void TdmArquivosMusicais::TranspoeDocumento(QTextDocument &documento, const QString &tomOrigem,
                                            const QString &tomDestino, const OpcoesHarmonia &opcoes)
{
    const Notas &mapa = notas(tomOrigem, tomDestino);
    QTextCursor cursor(&documento);
    cursor.beginEditBlock();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        // A line break inside a paragraph makes a line of its own.
        const QString linha = bloco.text();
        QString nova;
        for (qsizetype inicio = 0;;) {
            const qsizetype fim = linha.indexOf(QChar::LineSeparator, inicio);
            transpoeLinhaDaCifra(QStringView(linha).sliced(inicio, (fim < 0 ? linha.size() : fim) - inicio), mapa,
                                 opcoes, nova);
            if (fim < 0)
                break;
            nova += QChar::LineSeparator;
            inicio = fim + 1;
        }
        if (nova == linha)
            continue;
        cursor.setPosition(bloco.position());
        cursor.movePosition(QTextCursor::NextCharacter);
        const QTextCharFormat formato = cursor.charFormat();
        cursor.setPosition(bloco.position());
        cursor.setPosition(bloco.position() + bloco.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(nova, formato);
    }
    cursor.endEditBlock();
}
