#include "music/dtmArquivosMusicais.h"

#include "music/TabelaTonalidades.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The words of a chord's quality: minor, major, diminished, augmented,
// suspended, added and omitted notes, in the order they are tried.
const char16_t *const kPalavrasDaQualidade[] = {u"maj", u"min", u"mi", u"dim", u"aug", u"sus", u"add", u"omit", u"no"};
// Its single signs: extensions and altered notes, with or without brackets,
// and the triangle of the major seventh.
constexpr QStringView kSinaisDaQualidade = u"mM\u00BA\u00B0\u00F8\u0394\u2206+-#b(),0123456789";
// Brackets a chord may be written against: "(E", "C#m)", "[G", "D]".
constexpr QStringView kAbertura = u"([{";
constexpr QStringView kFechamento = u")]}";

bool eNota(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('G'); }

// A note at the start of the text: a capital A to G and a sharp or a flat.
qsizetype nota(QStringView texto)
{
    if (texto.isEmpty() || !eNota(texto.front()))
        return 0;
    return texto.size() > 1 && (texto.at(1) == QLatin1Char('#') || texto.at(1) == QLatin1Char('b')) ? 2 : 1;
}

// The length of the quality that starts the text ("m7(b5)", Brazilian "7/9").
qsizetype qualidade(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size()) {
        const QStringView resto = texto.mid(i);
        qsizetype passo = 0;
        for (const char16_t *palavra : kPalavrasDaQualidade)
            if (resto.startsWith(QStringView(palavra))) {
                passo = QStringView(palavra).size();
                break;
            }
        // "ma7", the major seventh; "madd9" is a minor chord with an added ninth.
        if (passo == 0 && resto.startsWith(u"ma") && resto.size() > 2 && resto.at(2).isDigit())
            passo = 2;
        if (passo == 0 && kSinaisDaQualidade.contains(resto.front()))
            passo = 1;
        if (passo == 0 && resto.front() == QLatin1Char('/') && resto.size() > 1 && resto.at(1).isDigit())
            passo = 1;
        if (passo == 0)
            break;
        i += passo;
    }
    return i;
}

// The notes of a chord symbol, as (start, length): its root, then each note
// after a slash ("D/F#", "C/E/G", "C/G7", "D/F#m"). Empty when the text is
// not a chord symbol.
QVector<std::pair<qsizetype, qsizetype>> notasDoAcorde(QStringView texto)
{
    QVector<std::pair<qsizetype, qsizetype>> notas;
    qsizetype i = 0;
    for (;;) {
        const qsizetype n = nota(texto.mid(i));
        if (n == 0)
            return {};
        notas.append({i, n});
        i += n;
        i += qualidade(texto.mid(i));
        if (i == texto.size())
            return notas;
        if (texto.at(i) != QLatin1Char('/'))
            return {};
        ++i;
    }
}

// Marks a chord line may hold besides chords: bars, repeat signs, rhythm
// slashes, "2x" and "(x2)" repeat counts, "(bis)".
bool eMarcaDeCompasso(const QString &token)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:\\|+|\\|:|:\\||/+|-+|%|\\(?\\d+x\\)?|\\(?x\\d+\\)?|\\(?bis\\)?|\\(|\\)|\\[|\\])$"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(token).hasMatch();
}

bool eBranco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString sem(const QString &linha, QChar fim) { return linha.endsWith(fim) ? linha.chopped(1) : linha; }

// The pitch class of a note name (C 0 ... B 11), sharps and flats included.
int classeDe(QStringView n)
{
    static constexpr int kNaturais[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int classe = kNaturais[n.front().unicode() - 'A'];
    if (n.size() > 1)
        classe += n.at(1) == QLatin1Char('#') ? 1 : -1;
    return (classe + 12) % 12;
}

} // namespace

bool TdmArquivosMusicais::EAcorde(const QString &token, Acorde *acorde)
{
    // Brackets before the chord are its own; those after it only when the
    // chord read with them fails ("Am7(b5)" keeps its bracket, "D]" loses it).
    QStringView miolo(token);
    qsizetype abre = 0;
    while (abre < miolo.size() && kAbertura.contains(miolo.at(abre)))
        ++abre;
    miolo = miolo.mid(abre);
    qsizetype fecha = 0;
    QVector<std::pair<qsizetype, qsizetype>> notas = notasDoAcorde(miolo);
    while (notas.isEmpty() && fecha < miolo.size() && kFechamento.contains(miolo.at(miolo.size() - 1 - fecha))) {
        ++fecha;
        notas = notasDoAcorde(miolo.chopped(fecha));
    }
    if (notas.isEmpty())
        return false;
    if (acorde) {
        acorde->abre = token.left(abre);
        acorde->simbolo = miolo.chopped(fecha).toString();
        acorde->notas = notas;
        acorde->fecha = token.right(fecha);
    }
    return true;
}

QVector<TdmArquivosMusicais::Token> TdmArquivosMusicais::tokens(const QString &linha)
{
    QVector<Token> t;
    int i = 0;
    while (i < linha.size()) {
        if (eBranco(linha.at(i))) {
            ++i;
            continue;
        }
        const int inicio = i;
        while (i < linha.size() && !eBranco(linha.at(i)))
            ++i;
        t.append({inicio, linha.mid(inicio, i - inicio)});
    }
    return t;
}

bool TdmArquivosMusicais::ELinhaDeHarmonia(const QString &linha)
{
    // Word by word, stopping at the first that is neither a chord nor a mark:
    // a line of lyrics costs little more than its first word.
    const QStringView texto = QStringView(linha).endsWith(QLatin1Char('\r')) ? QStringView(linha).chopped(1)
                                                                            : QStringView(linha);
    bool temAcorde = false;
    qsizetype i = 0;
    while (i < texto.size()) {
        if (eBranco(texto.at(i))) {
            ++i;
            continue;
        }
        const qsizetype inicio = i;
        while (i < texto.size() && !eBranco(texto.at(i)))
            ++i;
        const QString palavra = texto.mid(inicio, i - inicio).toString();
        if (EAcorde(palavra))
            temAcorde = true;
        else if (!eMarcaDeCompasso(palavra))
            return false;
    }
    return temAcorde;
}

int TdmArquivosMusicais::ELinhaDeTonalidade(const QString &linha, const QString &formato)
{
    return formato.isEmpty() ? 0 : int(linha.indexOf(formato)) + 1;
}

int TdmArquivosMusicais::ELinhaDeIntroducao(const QString &linha, const QString &formato)
{
    return formato.isEmpty() ? 0 : int(linha.indexOf(formato, 0, Qt::CaseInsensitive)) + 1;
}

TdmArquivosMusicais::Notas TdmArquivosMusicais::notas(const QString &tomOrigem, const QString &tomDestino)
{
    // Every spelling of a note, the ones the key tables never use (E#, B#,
    // Cb, Fb) too, to the destination key's note of its degree in the source key.
    Notas mapa;
    const QVector<TabelaTonalidades::Linha> *origem = TabelaTonalidades::LinhasDoTom(tomOrigem);
    const QVector<TabelaTonalidades::Linha> *destino = TabelaTonalidades::LinhasDoTom(tomDestino);
    if (!origem || !destino)
        return mapa;
    const int tonica = classeDe(origem->front().Nota);
    for (const QChar letra : QStringView(u"ABCDEFG"))
        for (const QStringView acidente : {QStringView(), QStringView(u"#"), QStringView(u"b")}) {
            const QString n = letra + acidente.toString();
            mapa.insert(n, destino->at((classeDe(n) - tonica + 12) % 12).Nota);
        }
    return mapa;
}

QString TdmArquivosMusicais::transpoeAcorde(const QString &acorde, const Notas &mapa)
{
    Acorde a;
    if (mapa.isEmpty() || !EAcorde(acorde, &a))
        return acorde;
    // From the last note back, so the places of the earlier ones hold.
    QString simbolo = a.simbolo;
    for (qsizetype i = a.notas.size() - 1; i >= 0; --i) {
        const auto [inicio, tamanho] = a.notas.at(i);
        simbolo.replace(inicio, tamanho, mapa.value(simbolo.mid(inicio, tamanho)));
    }
    return a.abre + simbolo + a.fecha;
}

QString TdmArquivosMusicais::TranspoeAcorde(const QString &acorde, const QString &tomOrigem,
                                            const QString &tomDestino)
{
    return transpoeAcorde(acorde, notas(tomOrigem, tomDestino));
}

// The tokens in their columns: each at its own column when the one before
// leaves room, else one blank after it.
QString TdmArquivosMusicais::repoe(const QVector<Token> &tokens)
{
    QString saida;
    for (const Token &t : tokens) {
        const int coluna = saida.isEmpty() ? t.coluna : std::max<int>(t.coluna, saida.size() + 1);
        saida += QString(coluna - saida.size(), QLatin1Char(' '));
        saida += t.texto;
    }
    return saida;
}

QString TdmArquivosMusicais::transpoeTokens(const QString &texto, const Notas &mapa)
{
    QVector<Token> t = tokens(texto);
    for (Token &token : t)
        token.texto = transpoeAcorde(token.texto, mapa);
    int finais = 0;
    while (finais < texto.size() && eBranco(texto.at(texto.size() - 1 - finais)))
        ++finais;
    return t.isEmpty() ? texto : repoe(t) + texto.right(finais);
}

QString TdmArquivosMusicais::TranspoeLinha(const QString &linha, const QString &tomOrigem, const QString &tomDestino)
{
    return transpoeLinha(linha, notas(tomOrigem, tomDestino));
}

QString TdmArquivosMusicais::transpoeLinha(const QString &linha, const Notas &mapa)
{
    const bool cr = linha.endsWith(QLatin1Char('\r'));
    const QString corpo = sem(linha, QLatin1Char('\r'));
    // Tabs stay where they were: only the blanks between them are laid out again.
    QStringList partes = corpo.split(QLatin1Char('\t'));
    for (QString &parte : partes)
        parte = transpoeTokens(parte, mapa);
    const QString saida = partes.join(QLatin1Char('\t'));
    return cr ? saida + QLatin1Char('\r') : saida;
}

bool TdmArquivosMusicais::linhaMarcada(const QString &linha, const OpcoesHarmonia &opcoes, QString &antes,
                                       QString &marca, QString &resto)
{
    // What stands before the tag is the user's ("Grandioso És Tu (Tom: G)")
    // and stays as it is; the chords after it are transposed.
    int p = 0;
    if (opcoes.ProcuraTom && (p = ELinhaDeTonalidade(linha, opcoes.FormatoTom)) > 0)
        marca = opcoes.FormatoTom;
    else if (opcoes.ProcuraIntroducao && (p = ELinhaDeIntroducao(linha, opcoes.FormatoIntroducao)) > 0)
        marca = opcoes.FormatoIntroducao;
    else
        return false;
    antes = linha.left(p - 1);
    resto = linha.mid(p - 1 + marca.size());
    return true;
}

QStringList TdmArquivosMusicais::Linhas(const QString &texto) { return texto.split(QLatin1Char('\n')); }

QString TdmArquivosMusicais::TranspoeHarmonia(const QString &cifra, const QString &tomOrigem,
                                              const QString &tomDestino, const OpcoesHarmonia &opcoes)
{
    const Notas mapa = notas(tomOrigem, tomDestino);
    QStringList saida;
    for (const QString &linha : Linhas(cifra))
        saida << transpoeLinhaDaCifra(linha, mapa, opcoes);
    return saida.join(QLatin1Char('\n'));
}

QString TdmArquivosMusicais::transpoeLinhaDaCifra(const QString &linha, const Notas &mapa, const OpcoesHarmonia &opcoes)
{
    QString antes;
    QString marca;
    QString resto;
    if (linhaMarcada(linha, opcoes, antes, marca, resto))
        return antes + marca + transpoeLinha(resto, mapa);
    return ELinhaDeHarmonia(linha) ? transpoeLinha(linha, mapa) : linha;
}

void TdmArquivosMusicais::TranspoeDocumento(QTextDocument &documento, const QString &tomOrigem,
                                            const QString &tomDestino, const OpcoesHarmonia &opcoes)
{
    const Notas mapa = notas(tomOrigem, tomDestino);
    QTextCursor cursor(&documento);
    cursor.beginEditBlock();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        // A line break inside a paragraph makes a line of its own.
        const QString linha = bloco.text();
        QStringList linhas = linha.split(QChar::LineSeparator);
        for (QString &l : linhas)
            l = transpoeLinhaDaCifra(l, mapa, opcoes);
        const QString nova = linhas.join(QChar::LineSeparator);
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
