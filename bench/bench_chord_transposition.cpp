// Transposing chord charts: the program's whole work on 10,000 files, and
// the transposition alone against a plain C++ transposer of the same charts
// (bytes in, bytes out, the same columns), checked to give the same text.
#include "music/dtmArquivosMusicais.h"

#include "BenchRatio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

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

// The plain transposer: a chord is a note A to G with a sharp or a flat, a
// quality of the usual signs and an optional bass note; a line is rewritten
// when all its words are chords, or after a "Tom: " or "Introducao: " mark.
class TranspositorSimples
{
public:
    explicit TranspositorSimples(int semitons) : m_semitons(semitons) {}

    std::string transpoe(std::string_view cifra) const
    {
        std::string saida;
        saida.reserve(cifra.size() + 64);
        for (size_t inicio = 0; inicio <= cifra.size();) {
            size_t fim = cifra.find('\n', inicio);
            if (fim == std::string_view::npos)
                fim = cifra.size();
            linha(cifra.substr(inicio, fim - inicio), saida);
            if (fim < cifra.size())
                saida += '\n';
            inicio = fim + 1;
        }
        return saida;
    }

private:
    static size_t nota(std::string_view t)
    {
        if (t.empty() || t[0] < 'A' || t[0] > 'G')
            return 0;
        return t.size() > 1 && (t[1] == '#' || t[1] == 'b') ? 2 : 1;
    }

    static bool acorde(std::string_view t, size_t &raiz, size_t &barra)
    {
        raiz = nota(t);
        if (raiz == 0)
            return false;
        barra = t.find('/', raiz);
        const std::string_view qualidade = t.substr(raiz, barra == std::string_view::npos ? t.npos : barra - raiz);
        for (const std::string_view palavra : {"maj", "min", "dim", "aug", "sus", "add"})
            if (qualidade.find(palavra) != std::string_view::npos)
                return qualidade.find_first_not_of("majindugsd0123456789()#b+-M") == std::string_view::npos;
        if (qualidade.find_first_not_of("m0123456789()#b+-M") != std::string_view::npos)
            return false;
        return barra == std::string_view::npos || nota(t.substr(barra + 1)) == t.size() - barra - 1;
    }

    std::string_view nomeDe(std::string_view n) const
    {
        static const std::array<std::string_view, 12> sustenidos = {"C", "C#", "D", "D#", "E", "F",
                                                                     "F#", "G", "G#", "A", "A#", "B"};
        static const std::array<int, 7> graus = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
        int grau = graus[size_t(n[0] - 'A')] + (n.size() > 1 ? (n[1] == '#' ? 1 : -1) : 0);
        return sustenidos[size_t(((grau + m_semitons) % 12 + 12) % 12)];
    }

    void escreveAcorde(std::string_view t, std::string &saida) const
    {
        size_t raiz = 0, barra = 0;
        acorde(t, raiz, barra);
        saida += nomeDe(t.substr(0, raiz));
        if (barra == std::string_view::npos) {
            saida += t.substr(raiz);
            return;
        }
        saida += t.substr(raiz, barra - raiz + 1);
        saida += nomeDe(t.substr(barra + 1));
    }

    // Each word of the text, by where it begins and ends, until `palavra` says stop.
    template <typename Palavra>
    static bool cadaPalavra(std::string_view texto, Palavra &&palavra)
    {
        for (size_t i = 0; i < texto.size();) {
            if (texto[i] == ' ') {
                ++i;
                continue;
            }
            const size_t inicio = i;
            while (i < texto.size() && texto[i] != ' ')
                ++i;
            if (!palavra(inicio, i))
                return false;
        }
        return true;
    }

    // Each chord at its own column, or one blank after the one before.
    void transpoeAcordes(std::string_view texto, std::string &saida) const
    {
        const size_t base = saida.size();
        cadaPalavra(texto, [&](size_t inicio, size_t fim) {
            const size_t coluna = saida.size() == base ? inicio : std::max(inicio, saida.size() - base + 1);
            saida.append(coluna - (saida.size() - base), ' ');
            escreveAcorde(texto.substr(inicio, fim - inicio), saida);
            return true;
        });
        saida.append(texto.size() - std::min(texto.size(), texto.find_last_not_of(' ') + 1), ' ');
    }

    static bool linhaDeAcordes(std::string_view texto)
    {
        bool algum = false;
        return cadaPalavra(texto, [&](size_t inicio, size_t fim) {
                   size_t raiz = 0, barra = 0;
                   algum = true;
                   return acorde(texto.substr(inicio, fim - inicio), raiz, barra);
               })
               && algum;
    }

    void linha(std::string_view texto, std::string &saida) const
    {
        for (const std::string_view marca : {"Tom: ", "Introducao: "}) {
            if (const size_t p = texto.find(marca); p != std::string_view::npos) {
                saida += marca;
                transpoeAcordes(texto.substr(p + marca.size()), saida);
                return;
            }
        }
        if (linhaDeAcordes(texto))
            transpoeAcordes(texto, saida);
        else
            saida += texto;
    }

    int m_semitons;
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

// The transposition alone, on the chart in memory: ours, from the text the
// program reads to the text it writes.
void BM_TransposicaoEmMemoria(benchmark::State &state)
{
    const TdmArquivosMusicais::OpcoesHarmonia opcoes;
    const QString cifra = QString::fromUtf8(le(cifras().caminhos.first()));
    for (auto _ : state)
        for (int i = 0; i < kCifras; ++i)
            benchmark::DoNotOptimize(TdmArquivosMusicais::TranspoeHarmonia(cifra, QStringLiteral("G"),
                                                                           QStringLiteral("A"), opcoes)
                                         .toUtf8());
}

void BM_TranspositorSimples(benchmark::State &state)
{
    const QByteArray cifra = le(cifras().caminhos.first());
    const TranspositorSimples transpositor(2);
    for (auto _ : state)
        for (int i = 0; i < kCifras; ++i)
            benchmark::DoNotOptimize(transpositor.transpoe(std::string_view(cifra.constData(), size_t(cifra.size()))));
}

// Both transposers give the same chart, or the comparison means nothing.
bool mesmoResultado()
{
    const QByteArray cifra = le(cifras().caminhos.first());
    const QByteArray nosso = TdmArquivosMusicais::TranspoeHarmonia(QString::fromUtf8(cifra), QStringLiteral("G"),
                                                                   QStringLiteral("A"), {})
                                 .toUtf8();
    const std::string simples = TranspositorSimples(2).transpoe(std::string_view(cifra.constData(), size_t(cifra.size())));
    if (nosso.toStdString() == simples)
        return true;
    std::fprintf(stderr, "the transposers differ:\n%s\n---\n%s\n", nosso.constData(), simples.c_str());
    return false;
}

void Shape(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(2);
    BenchRatio::Repeated(b);
}

BENCHMARK(BM_Transposicao)->Apply(Shape);
BENCHMARK(BM_LeituraEGravacao)->Apply(Shape);
BENCHMARK(BM_TransposicaoEmMemoria)->Apply(Shape);
BENCHMARK(BM_TranspositorSimples)->Apply(Shape);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] { return mesmoResultado(); },
                           {{"transposing 10,000 charts from G to A, in memory", "BM_TransposicaoEmMemoria",
                             "BM_TranspositorSimples", "a plain C++ transposer of the same charts, same output", 1.5,
                             "ms"},
                            {"transposing 10,000 chart files from G to A, read and written", "BM_Transposicao",
                             "BM_LeituraEGravacao",
                             "for information: reading and writing the same files untouched", 0, "ms"}});
}
