#include "music/dtmArquivosMusicais.h"

#include "music/TabelaTonalidades.h"

#include <QRegularExpression>

namespace {

// Root, quality (minor, major, diminished, augmented, suspended, added and
// omitted notes, extensions and altered notes, with or without brackets,
// Brazilian "7/9" and "7M" forms) and an optional bass note.
const QRegularExpression &padraoAcorde()
{
    static const QRegularExpression re(QStringLiteral(
        "^([A-G](?:#|b)?)((?:maj|min|mi|dim|aug|sus|add|no|omit|m|M|\\x{00BA}|\\x{00B0}|\\x{00F8}|\\+|-|\\d|#|b|"
        "\\(|\\)|,|/(?=\\d))*)(?:/([A-G](?:#|b)?))?$"));
    return re;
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
    QString miolo = token;
    Acorde a;
    auto casa = [&](const QString &texto) {
        const QRegularExpressionMatch m = padraoAcorde().match(texto);
        if (!m.hasMatch())
            return false;
        a.raiz = m.captured(1);
        a.qualidade = m.captured(2);
        a.baixo = m.captured(3);
        return true;
    };
    bool ok = casa(miolo);
    if (!ok && miolo.size() > 2) {
        const QChar primeiro = miolo.front();
        const QChar ultimo = miolo.back();
        if ((primeiro == QLatin1Char('(') && ultimo == QLatin1Char(')'))
            || (primeiro == QLatin1Char('[') && ultimo == QLatin1Char(']'))) {
            ok = casa(miolo.mid(1, miolo.size() - 2));
            a.abre = primeiro;
            a.fecha = ultimo;
        }
    }
    if (ok && acorde)
        *acorde = a;
    return ok;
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
    bool temAcorde = false;
    for (const Token &t : tokens(sem(linha, QLatin1Char('\r')))) {
        if (EAcorde(t.texto))
            temAcorde = true;
        else if (!eMarcaDeCompasso(t.texto))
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

QString TdmArquivosMusicais::TranspoeAcorde(const QString &acorde, const QString &tomOrigem,
                                            const QString &tomDestino)
{
    Acorde a;
    if (!EAcorde(acorde, &a))
        return acorde;
    auto nota = [&](const QString &n) {
        return TabelaTonalidades::Nota(tomDestino, TabelaTonalidades::Grau(tomOrigem, n));
    };
    const QString raiz = nota(a.raiz);
    const QString baixo = a.baixo.isEmpty() ? QString() : nota(a.baixo);
    if (raiz.isEmpty() || (!a.baixo.isEmpty() && baixo.isEmpty()))
        return acorde;
    return a.abre + raiz + a.qualidade + (baixo.isEmpty() ? QString() : QLatin1Char('/') + baixo) + a.fecha;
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

QString TdmArquivosMusicais::transpoeTokens(const QString &texto, const QString &tomOrigem,
                                            const QString &tomDestino)
{
    QVector<Token> t = tokens(texto);
    for (Token &token : t)
        token.texto = TranspoeAcorde(token.texto, tomOrigem, tomDestino);
    int finais = 0;
    while (finais < texto.size() && eBranco(texto.at(texto.size() - 1 - finais)))
        ++finais;
    return t.isEmpty() ? texto : repoe(t) + texto.right(finais);
}

QString TdmArquivosMusicais::TranspoeLinha(const QString &linha, const QString &tomOrigem, const QString &tomDestino)
{
    const bool cr = linha.endsWith(QLatin1Char('\r'));
    const QString corpo = sem(linha, QLatin1Char('\r'));
    // Tabs stay where they were: only the blanks between them are laid out again.
    QStringList partes = corpo.split(QLatin1Char('\t'));
    for (QString &parte : partes)
        parte = transpoeTokens(parte, tomOrigem, tomDestino);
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
    QStringList saida;
    for (const QString &linha : Linhas(cifra)) {
        QString marca;
        QString resto;
        if (linhaMarcada(linha, opcoes, marca, resto))
            saida << marca + TranspoeLinha(resto, tomOrigem, tomDestino);
        else if (ELinhaDeHarmonia(linha))
            saida << TranspoeLinha(linha, tomOrigem, tomDestino);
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
