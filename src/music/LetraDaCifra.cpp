/*
 * Turns a chord chart into lyric lines by dropping those recognised as key, introduction or chords
 * and, when asked, capitalising the rest under Brazilian Portuguese rules.
 */
#include "music/LetraDaCifra.h"

#include <QLocale>

namespace {

QString maiusculas(const QString &texto)
{
    static const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    return ptBR.toUpper(texto);
}

} // namespace

QStringList LetraDaCifra::Cria(const QString &cifra, const QString &nomeMusica, const Opcoes &opcoes)
{
    using A = TdmArquivosMusicais;
    QStringList letra;
    if (opcoes.IncluiTitulo)
        letra << maiusculas(nomeMusica);
    for (QString linha : A::Linhas(cifra)) {
        // A CR left over from a CRLF end would otherwise reach the tests below and the lyrics.
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (A::ELinhaDeTonalidade(linha, opcoes.FormatoTom) > 0
            || A::ELinhaDeIntroducao(linha, opcoes.FormatoIntroducao) > 0 || A::ELinhaDeHarmonia(linha))
            continue;
        letra << (opcoes.Maiusculas ? maiusculas(linha) : linha);
    }
    return letra;
}
