// Writes each chord line of a table of cases transposed into every other key
// of its mode, one line a result: <from> TAB <to> TAB <line> TAB <transposed>,
// for the chord library's check (confere_acordes.cjs).
#include "music/TabelaTonalidades.h"
#include "music/dtmArquivosMusicais.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <casos.tsv>\n", argv[0]);
        return 2;
    }
    QFile casos(QString::fromLocal8Bit(argv[1]));
    if (!casos.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: não foi possível ler\n", argv[1]);
        return 2;
    }
    QTextStream saida(stdout);
    saida.setEncoding(QStringConverter::Utf8);
    for (const QString &linha : QString::fromUtf8(casos.readAll()).split(QLatin1Char('\n'))) {
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QString de = linha.section(QLatin1Char('\t'), 0, 0);
        const QString cifra = linha.section(QLatin1Char('\t'), 1);
        for (const QString &para : TabelaTonalidades::Tons())
            if (para != de && para.contains(QLatin1Char('m')) == de.contains(QLatin1Char('m')))
                saida << de << '\t' << para << '\t' << cifra << '\t'
                      << TdmArquivosMusicais::TranspoeHarmonia(cifra, de, para, {}) << '\n';
    }
    return 0;
}
