#include "music/dtmArquivosMusicais.h"

#include "music/TabelaTonalidades.h"

#include <QRegularExpression>

namespace {

// The words of a chord's quality: minor, major, diminished, augmented,
// suspended, added and omitted notes, in the order they are tried.
const char16_t *const kPalavrasDaQualidade[] = {u"maj", u"min", u"mi", u"dim", u"aug", u"sus", u"add", u"omit", u"no"};
// Its single signs: extensions and altered notes, with or without brackets.
constexpr QStringView kSinaisDaQualidade = u"mM\u00BA\u00B0\u00F8+-#b(),0123456789";

bool eNota(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('G'); }

// A note at the start of the text: a capital A to G and a sharp or a flat.
qsizetype nota(QStringView texto)
{
    if (texto.isEmpty() || !eNota(texto.front()))
        return 0;
    return texto.size() > 1 && (texto.at(1) == QLatin1Char('#') || texto.at(1) == QLatin1Char('b')) ? 2 : 1;
}

// Root, quality and an optional bass note ("Am7(b5)/Eb", Brazilian "7/9" and
// "7M" forms too); false for anything else.
bool analisa(QStringView texto, QStringView &raiz, QStringView &qualidade, QStringView &baixo)
{
    const qsizetype r = nota(texto);
    if (r == 0)
        return false;
    qsizetype i = r;
    while (i < texto.size()) {
        const QStringView resto = texto.mid(i);
        qsizetype passo = 0;
        for (const char16_t *palavra : kPalavrasDaQualidade)
            if (resto.startsWith(QStringView(palavra))) {
                passo = QStringView(palavra).size();
                break;
            }
        if (passo == 0 && kSinaisDaQualidade.contains(resto.front()))
            passo = 1;
        if (passo == 0 && resto.front() == QLatin1Char('/') && resto.size() > 1 && resto.at(1).isDigit())
            passo = 1;
        if (passo == 0)
            break;
        i += passo;
    }
    raiz = texto.left(r);
    qualidade = texto.mid(r, i - r);
    baixo = {};
    if (i == texto.size())
        return true;
    if (texto.at(i) != QLatin1Char('/'))
        return false;
    const QStringView b = texto.mid(i + 1);
    const qsizetype n = nota(b);
    if (n == 0 || n != b.size())
        return false;
    baixo = b;
    return true;
}

// Marks a chord line may hold besides chords: bars, repeat signs, rhythm
// slashes, "2x" and "(x2)" repeat counts.
bool eMarcaDeCompasso(const QString &token)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:\\|+|\\|:|:\\||/+|-+|%|\\(?\\d+x\\)?|\\(?x\\d+\\)?|\\(|\\)|\\[|\\])$"));
    return re.match(token).hasMatch();
}

bool eBranco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString sem(const QString &linha, QChar fim) { return linha.endsWith(fim) ? linha.chopped(1) : linha; }

} // namespace

bool TdmArquivosMusicais::EAcorde(const QString &token, Acorde *acorde)
{
    QStringView raiz, qualidade, baixo;
    QStringView miolo(token);
    QString abre, fecha;
    if (!analisa(miolo, raiz, qualidade, baixo)) {
        const bool entreParenteses = token.startsWith(QLatin1Char('(')) && token.endsWith(QLatin1Char(')'));
        const bool entreColchetes = token.startsWith(QLatin1Char('[')) && token.endsWith(QLatin1Char(']'));
        if (token.size() <= 2 || !(entreParenteses || entreColchetes))
            return false;
        miolo = miolo.mid(1, miolo.size() - 2);
        if (!analisa(miolo, raiz, qualidade, baixo))
            return false;
        abre = token.front();
        fecha = token.back();
    }
    if (acorde)
        *acorde = {abre, raiz.toString(), qualidade.toString(), baixo.toString(), fecha};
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
    // Both spellings of each degree of the source key, to the destination
    // key's note of that degree.
    Notas mapa;
    const QVector<TabelaTonalidades::Linha> *origem = TabelaTonalidades::LinhasDoTom(tomOrigem);
    const QVector<TabelaTonalidades::Linha> *destino = TabelaTonalidades::LinhasDoTom(tomDestino);
    if (!origem || !destino)
        return mapa;
    for (int grau = 0; grau < 12; ++grau) {
        mapa.insert(origem->at(grau).Nota, destino->at(grau).Nota);
        if (!origem->at(grau).NotaAlternativa.isEmpty())
            mapa.insert(origem->at(grau).NotaAlternativa, destino->at(grau).Nota);
    }
    return mapa;
}

QString TdmArquivosMusicais::transpoeAcorde(const QString &acorde, const Notas &mapa)
{
    Acorde a;
    if (!EAcorde(acorde, &a))
        return acorde;
    const QString raiz = mapa.value(a.raiz);
    const QString baixo = a.baixo.isEmpty() ? QString() : mapa.value(a.baixo);
    if (raiz.isEmpty() || (!a.baixo.isEmpty() && baixo.isEmpty()))
        return acorde;
    return a.abre + raiz + a.qualidade + (baixo.isEmpty() ? QString() : QLatin1Char('/') + baixo) + a.fecha;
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

bool TdmArquivosMusicais::linhaMarcada(const QString &linha, const OpcoesHarmonia &opcoes, QString &marca,
                                       QString &resto)
{
    if (opcoes.ProcuraTom) {
        if (const int p = ELinhaDeTonalidade(linha, opcoes.FormatoTom); p > 0) {
            marca = opcoes.FormatoTom;
            resto = linha.mid(p - 1 + opcoes.FormatoTom.size());
            return true;
        }
    }
    if (opcoes.ProcuraIntroducao) {
        if (const int p = ELinhaDeIntroducao(linha, opcoes.FormatoIntroducao); p > 0) {
            marca = opcoes.FormatoIntroducao;
            resto = linha.mid(p - 1 + opcoes.FormatoIntroducao.size());
            return true;
        }
    }
    return false;
}

QStringList TdmArquivosMusicais::Linhas(const QString &texto) { return texto.split(QLatin1Char('\n')); }

QString TdmArquivosMusicais::TranspoeHarmonia(const QString &cifra, const QString &tomOrigem,
                                              const QString &tomDestino, const OpcoesHarmonia &opcoes)
{
    const Notas mapa = notas(tomOrigem, tomDestino);
    QStringList saida;
    for (const QString &linha : Linhas(cifra)) {
        QString marca;
        QString resto;
        if (linhaMarcada(linha, opcoes, marca, resto))
            saida << marca + transpoeLinha(resto, mapa);
        else if (ELinhaDeHarmonia(linha))
            saida << transpoeLinha(linha, mapa);
        else
            saida << linha;
    }
    return saida.join(QLatin1Char('\n'));
}

QStringList TdmArquivosMusicais::AcordesDaCifra(const QString &cifra, const OpcoesHarmonia &opcoes)
{
    QStringList acordes;
    for (const QString &linha : Linhas(cifra)) {
        QString marca;
        QString resto = sem(linha, QLatin1Char('\r'));
        if (!linhaMarcada(linha, opcoes, marca, resto) && !ELinhaDeHarmonia(linha))
            continue;
        for (const Token &t : tokens(sem(resto, QLatin1Char('\r'))))
            if (EAcorde(t.texto))
                acordes << t.texto;
    }
    return acordes;
}
