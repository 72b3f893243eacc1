/*
 * Checks the reading of MIDI data and the player built on it, using small pieces generated in
 * memory. ArquivoMIDI is tested on raw bytes for validity and length in ticks; MediaPlayerMIDI is
 * tested on files written to a temporary folder. Time is driven by asking the player to render a
 * number of samples, so a test moves through the piece without waiting for it to sound. A player
 * has to be ready and have a piece open before play, pause, jumps or recording mean anything.
 * Recorded WAV files are read back by a small parser that gives their length and peak.
 */
#include "support/ArquivoMIDIDeTeste.h"

#include "music/ArquivoMIDI.h"
#include "music/MediaPlayerMIDI.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Lets the state be a column of the data table in fimDaPeca_data and be fetched from it.
Q_DECLARE_METATYPE(MediaPlayerMIDI::Estado)

namespace {

constexpr int kDivisao = ArquivoMIDIDeTeste::kDivisao;
// Samples per second: rendering kTaxa samples moves a playing piece on by one second.
constexpr int kTaxa = 44100;
using ArquivoMIDIDeTeste::midi;

struct Som
{
    // A file that cannot be read keeps -1, which is far from every expected length, so it fails
    // there even in the silent case, where a peak of 0 would pass.
    double segundos = -1;
    int pico = 0;
};

// The length and the loudest sample of a 16-bit PCM WAV file.
Som leWav(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dados = arquivo.readAll();
    if (!dados.startsWith("RIFF") || dados.mid(8, 4) != "WAVE")
        return {};
    // WAV numbers are little-endian, so the bytes are taken from the last to the first: 44 AC 00
    // 00 gives 0xAC44, which is 44100.
    auto le = [&](qsizetype pos, int bytes) {
        quint32 valor = 0;
        for (int i = bytes - 1; i >= 0; --i)
            valor = (valor << 8) | quint8(dados[pos + i]);
        return valor;
    };
    int canais = 0, taxa = 0, bits = 0;
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE"; each has a 4-byte name and a
    // 4-byte size before its body. The format chunk must come before the data, since samples are
    // read only once channels and bits are known.
    for (qsizetype pos = 12; pos + 8 <= dados.size();) {
        const QByteArray nome = dados.mid(pos, 4);
        const quint32 tamanho = le(pos + 4, 4);
        const qsizetype corpo = pos + 8;
        if (nome == "fmt ") {
            canais = int(le(corpo + 2, 2));
            taxa = int(le(corpo + 4, 4));
            bits = int(le(corpo + 14, 2));
        } else if (nome == "data" && canais > 0 && bits == 16) {
            // The declared size is cut to the end of the file, so the length counts bytes that are
            // really there.
            const qsizetype fim = std::min<qsizetype>(corpo + tamanho, dados.size());
            Som som;
            // Samples of all channels are taken alike. Widening to int before abs lets -32768
            // become 32768 without overflow.
            for (qsizetype i = corpo; i + 1 < fim; i += 2)
                som.pico = std::max(som.pico, std::abs(int(qint16(le(i, 2)))));
            // Bytes over bytes per frame over rate: 352800 bytes in stereo at 44100 are 88200
            // frames, or 2 seconds.
            som.segundos = double(fim - corpo) / (canais * 2) / taxa;
            return som;
        }
        // A chunk of odd size is followed by one padding byte: a size of 5 moves on by 6.
        pos = corpo + tamanho + (tamanho & 1);
    }
    return {};
}

} // namespace

class TestMediaPlayerMIDI : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests and removed at the end; writing a name again replaces the earlier
    // file.
    QTemporaryDir m_pasta;

    // Gives an empty path if the file cannot be opened or is written short. The file is closed on
    // return, so its bytes are on disk before the player opens it.
    QString grava(const QString &nome, const QByteArray &dados)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size())
            return QString();
        return caminho;
    }

    // A player on a piece of four quarter notes at 120 a minute (two seconds).
    bool abreQuatroNotas(MediaPlayerMIDI &tocador)
    {
        return tocador.Pronto() && tocador.Abre(grava(QStringLiteral("quatro.mid"), midi(500000, 4)));
    }

private slots:
    void contorno_data()
    {
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("comprimento");

        QTest::newRow("quatro notas") << midi(500000, 4) << true << 4 * kDivisao;
        // The rest after the last note counts in the length: with 480 ticks to a quarter, 2 * 480
        // + 960 = 1920, the same as four notes.
        QTest::newRow("pausa no fim conta") << midi(500000, 2, 960) << true << 4 * kDivisao;
        QTest::newRow("running status") << midi(500000, 3, 0, true) << true << 3 * kDivisao;
        QTest::newRow("sem notas") << midi(500000, 0, 4410) << true << 4410;
        // Taking off the last five bytes leaves the track shorter than declared, and 14 bytes are
        // just the MThd chunk with no track. Both must fail and report length 0.
        QTest::newRow("cortado no meio") << midi(500000, 4).chopped(5) << false << 0;
        QTest::newRow("só o cabeçalho") << midi(500000, 4).left(14) << false << 0;
        QTest::newRow("texto") << QByteArray("isto não é um arquivo MIDI") << false << 0;
        QTest::newRow("vazio") << QByteArray() << false << 0;
    }

    void contorno()
    {
        QFETCH(QByteArray, dados);
        QFETCH(bool, valido);
        QFETCH(int, comprimento);
        ArquivoMIDI arquivo;
        QCOMPARE(arquivo.LeDados(dados), valido);
        QCOMPARE(arquivo.Comprimento(), comprimento);
    }

    void abreRecusaOQueNaoEMIDI_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dados");

        QTest::newRow("arquivo inexistente") << QStringLiteral("sumiu.mid") << QByteArray();
        // Begins with the right four letters, so a check of the signature alone would let it
        // through.
        QTest::newRow("texto com nome de MIDI") << QStringLiteral("falso.mid") << QByteArray("MThd mas não é");
    }

    void abreRecusaOQueNaoEMIDI()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dados);
        MediaPlayerMIDI tocador;
        // A good piece is opened first, so the refusal must also drop it: state, file name and a
        // later Toca all have to show an empty player.
        QVERIFY2(abreQuatroNotas(tocador), qPrintable(tocador.Erro()));
        // Empty data stands for a file that is never written, so the path leads nowhere.
        const QString caminho = dados.isEmpty() ? m_pasta.filePath(nome) : grava(nome, dados);
        QVERIFY(!tocador.Abre(caminho));
        QVERIFY2(tocador.Erro().contains(nome), qPrintable(tocador.Erro()));
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Vazio);
        QVERIFY(tocador.NomeArquivo().isEmpty());
        tocador.Toca();
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Vazio);
    }

    void bancoDeSonsInexistente()
    {
        MediaPlayerMIDI tocador(m_pasta.filePath(QStringLiteral("nenhum.sf2")));
        QVERIFY(!tocador.Pronto());
        QVERIFY(tocador.Erro().contains(QStringLiteral("nenhum.sf2")));
        // Without its sound bank the player refuses even a valid piece.
        QVERIFY(!tocador.Abre(grava(QStringLiteral("quatro.mid"), midi(500000, 4))));
    }

    // Jumps of 5 % of the length, taken from where the piece is, kept
    // within the piece; a jump always leaves the piece playing.
    void saltos_data()
    {
        QTest::addColumn<int>("amostrasAntes");
        QTest::addColumn<int>("saltos");
        QTest::addColumn<int>("esperado");

        // One twentieth of the piece, the 5 % of a jump: 1920 / 20 = 96 ticks.
        const int quinto = 4 * kDivisao / 20;
        QTest::newRow("avança do início") << 0 << 1 << quinto;
        QTest::newRow("avança três vezes") << 0 << 3 << 3 * quinto;
        QTest::newRow("recua antes do início") << 0 << -2 << 0;
        // 25 jumps would reach 125 % of the length, so the position must stop at the end.
        QTest::newRow("avança além do fim") << 0 << 25 << 4 * kDivisao;
        // One second in at 120 a minute is two quarter notes.
        QTest::newRow("recua do meio") << kTaxa << -1 << 2 * kDivisao - quinto;
        QTest::newRow("avança do meio") << kTaxa << 2 << 2 * kDivisao + 2 * quinto;
    }

    void saltos()
    {
        QFETCH(int, amostrasAntes);
        QFETCH(int, saltos);
        QFETCH(int, esperado);
        MediaPlayerMIDI tocador;
        QVERIFY2(abreQuatroNotas(tocador), qPrintable(tocador.Erro()));
        QCOMPARE(tocador.Comprimento(), 4 * kDivisao);
        tocador.Toca();
        tocador.Renderiza(amostrasAntes);
        // The sign chooses the direction and the size the count: -2 calls Retrocede twice.
        for (int i = 0; i < std::abs(saltos); ++i)
            saltos > 0 ? tocador.Avanca() : tocador.Retrocede();
        // Rendering blocks of 64 samples moves the clock by a tick or two.
        QVERIFY2(std::abs(tocador.Posicao() - esperado) <= 4, qPrintable(QString::number(tocador.Posicao())));
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Tocando);
        tocador.Renderiza(64);
        // The row that lands on the end is left out, since its position after more rendering is
        // not fixed by this test.
        if (esperado < tocador.Comprimento())
            QVERIFY2(std::abs(tocador.Posicao() - esperado) <= 4, qPrintable(QString::number(tocador.Posicao())));
    }

    void pausaGuardaAPosicao()
    {
        MediaPlayerMIDI tocador;
        QVERIFY2(abreQuatroNotas(tocador), qPrintable(tocador.Erro()));
        tocador.Toca();
        // Half a second at 120 a minute is one quarter note, so the piece should stand at
        // kDivisao.
        tocador.Renderiza(kTaxa / 2);
        tocador.Pausa();
        const int parada = tocador.Posicao();
        QVERIFY(std::abs(parada - kDivisao) <= 4);
        // A full second rendered while paused must not move the position.
        tocador.Renderiza(kTaxa);
        QCOMPARE(tocador.Posicao(), parada);
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Pausado);
        tocador.Toca();
        tocador.Renderiza(kTaxa / 2);
        // Two renderings have added up their rounding by now, hence twice the tolerance.
        QVERIFY(std::abs(tocador.Posicao() - 2 * kDivisao) <= 8);
        tocador.Para();
        QCOMPARE(tocador.Posicao(), 0);
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Parado);
    }

    // At the end the piece starts again when repeating, and otherwise
    // stops rewound, ready to play again.
    void fimDaPeca_data()
    {
        QTest::addColumn<bool>("repete");
        QTest::addColumn<MediaPlayerMIDI::Estado>("estado");

        QTest::newRow("repetindo") << true << MediaPlayerMIDI::Estado::Tocando;
        QTest::newRow("sem repetir") << false << MediaPlayerMIDI::Estado::Parado;
    }

    void fimDaPeca()
    {
        QFETCH(bool, repete);
        QFETCH(MediaPlayerMIDI::Estado, estado);
        MediaPlayerMIDI tocador;
        QVERIFY2(abreQuatroNotas(tocador), qPrintable(tocador.Erro()));
        tocador.DefineRepeticao(repete);
        tocador.Toca();
        tocador.Renderiza(kTaxa);
        tocador.VerificaFim();
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Tocando);
        // 1 + 1.1 seconds goes a tenth past the end of the two-second piece; VerificaFim then has
        // to notice it, while the call after the first second must change nothing.
        tocador.Renderiza(kTaxa + kTaxa / 10);
        tocador.VerificaFim();
        QCOMPARE(tocador.EstadoAtual(), estado);
        QCOMPARE(tocador.Posicao(), 0);
        // Playing must go on from the start in both cases, whether the piece is already running
        // again or was stopped.
        tocador.Toca();
        tocador.Renderiza(kTaxa / 2);
        QVERIFY(std::abs(tocador.Posicao() - kDivisao) <= 4);
    }

    // The piece rendered through the synthesiser into a WAV file lasts as
    // long as its tempo says, and sounds exactly when it has notes.
    void gravaEmArquivo_data()
    {
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<double>("segundos");
        QTest::addColumn<bool>("soa");

        QTest::newRow("quatro notas a 120") << midi(500000, 4) << 2.0 << true;
        QTest::newRow("quatro notas a 60") << midi(1000000, 4) << 4.0 << true;
        // Two notes and two quarters of rest last 4 * 0.5 = 2 seconds, so the recording must
        // include the silence at the end.
        QTest::newRow("duas notas e pausa") << midi(500000, 2, 2 * kDivisao) << 2.0 << true;
        QTest::newRow("só pausa") << midi(500000, 0, 4 * kDivisao) << 2.0 << false;
    }

    void gravaEmArquivo()
    {
        QFETCH(QByteArray, dados);
        QFETCH(double, segundos);
        QFETCH(bool, soa);
        MediaPlayerMIDI tocador;
        QVERIFY2(tocador.Pronto(), qPrintable(tocador.Erro()));
        QVERIFY2(tocador.Abre(grava(QStringLiteral("peca.mid"), dados)), qPrintable(tocador.Erro()));
        const QString wav = m_pasta.filePath(QStringLiteral("peca.wav"));
        QVERIFY2(tocador.GravaEmArquivo(wav), qPrintable(tocador.Erro()));
        const Som som = leWav(wav);
        QVERIFY2(std::abs(som.segundos - segundos) < 0.1, qPrintable(QString::number(som.segundos)));
        // A quiet piano note at the synthesiser's default gain peaks near
        // 900; silence is only the dither, a sample or two.
        if (soa)
            QVERIFY2(som.pico > 300, qPrintable(QString::number(som.pico)));
        else
            QVERIFY2(som.pico <= 4, qPrintable(QString::number(som.pico)));
        // Recording leaves the player stopped and rewound, not at the end of the piece.
        QCOMPARE(tocador.EstadoAtual(), MediaPlayerMIDI::Estado::Parado);
        QCOMPARE(tocador.Posicao(), 0);
    }
};


QTEST_GUILESS_MAIN(TestMediaPlayerMIDI)
#include "tst_MediaPlayerMIDI.moc"
