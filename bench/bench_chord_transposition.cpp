#include "music/dtmArquivosMusicais.h"

#include "BenchRatio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCifras = 10000;

// Ten thousand charts of about thirty lines in G, chords above the lyrics,
// in a folder of their own.
struct Cifras
{
    QTemporaryDir pasta;
    QStringList caminhos;

    Cifras()
    {
        QString cifra = QStringLiteral("Castelo Forte\nTom: G\nIntroducao: G  D/F#  Em  C  G/D  D7  G\n\n");
        for (int estrofe = 0; estrofe < 6; ++estrofe)
            cifra += QStringLiteral("G          D/F#     Em       C\nCastelo forte é nosso Deus,\n"
                                    "G/D       D7        G\nEspada e bom escudo;\n"
                                    "Am7       D7sus4   D7       G\nPersegue Satanás, com ânimo cruel;\n\n");
        const QByteArray bytes = cifra.toUtf8();
        for (int i = 0; i < kCifras; ++i) {
            const QString caminho = pasta.filePath(QStringLiteral("cifra%1_Harm_G.txt").arg(i));
            QFile f(caminho);
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
            caminhos << caminho;
        }
    }
};

Cifras &cifras()
{
    static Cifras c;
    return c;
}

QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Each chart read, transposed from G to A and written back (then from A to
// G, so every run meets the same charts).
void BM_Transposicao(benchmark::State &state)
{
    const TdmArquivosMusicais::OpcoesHarmonia opcoes;
    bool paraA = true;
    for (auto _ : state) {
        const QString de = paraA ? QStringLiteral("G") : QStringLiteral("A");
        const QString para = paraA ? QStringLiteral("A") : QStringLiteral("G");
        for (const QString &caminho : cifras().caminhos)
            grava(caminho, TdmArquivosMusicais::TranspoeHarmonia(QString::fromUtf8(le(caminho)), de, para, opcoes)
                               .toUtf8());
        paraA = !paraA;
    }
}

// The bare thing: the same files read, decoded, encoded and written back untouched.
void BM_LeituraEGravacao(benchmark::State &state)
{
    for (auto _ : state)
        for (const QString &caminho : cifras().caminhos)
            grava(caminho, QString::fromUtf8(le(caminho)).toUtf8());
}

void Shape(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(2);
    BenchRatio::Repeated(b);
}

BENCHMARK(BM_Transposicao)->Apply(Shape);
BENCHMARK(BM_LeituraEGravacao)->Apply(Shape);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] { cifras(); },
                           {{"transposing 10,000 charts from G to A", "BM_Transposicao", "BM_LeituraEGravacao",
                             "reading and writing the same files untouched", 2, "ms"}});
}
