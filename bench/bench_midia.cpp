// The partner hymnal's media against the bare libraries in one run:
// - one hymn's MIDI file taken out of an archive of the edition's size
//   (613 hymns) and renamed to the working copy, against a bare libzip read
//   of the same entry written to disk;
// - a MIDI piece rendered to a WAV file by our player, against fluidsynth's
//   own player and file renderer driven directly.

#include "BareZip.h"
#include "BenchRatio.h"

#include "support/ArquivoMIDIDeTeste.h"

#include "mainwindow/backup/ArquivoZip.h"
#include "music/ExtratorZip.h"
#include "music/MediaPlayerMIDI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fluidsynth.h>

#include <benchmark/benchmark.h>

namespace {

// A hymn of 64 quarter notes at 120 a minute (32 seconds).
QByteArray hino()
{
    // Tempo is microseconds per quarter note, as MIDI stores it: 60,000,000 / 500,000 = 120 a
    // minute, and 64 notes of 0.5 s make the 32 seconds.
    return ArquivoMIDIDeTeste::midi(500000, 64);
}

// Input files shared by the four benchmarks; the temporary directory and everything written in it
// go away with this object.
struct Edicao
{
    QTemporaryDir dir;
    QString zip;
    QString midi;

    Edicao()
    {
        zip = dir.filePath("CONMID.zip");
        ArquivoZip arquivo;
        arquivo.Abre(zip);
        const QByteArray dados = hino();
        // Numbers are padded to three digits, so n = 7 gives "KTV 007.mid" and n = 500 the "KTV
        // 500.mid" both extractions ask for. Each entry holds the same bytes.
        for (int n = 1; n <= 613; ++n)
            arquivo.AdicionaDados(dados, QStringLiteral("KTV %1.mid").arg(n, 3, 10, QLatin1Char('0')), false);
        arquivo.Fecha();
        midi = dir.filePath("hino.mid");
        QFile f(midi);
        f.open(QIODevice::WriteOnly);
        f.write(dados);
        // Both extractions write into this folder, so it has to exist before either runs.
        QDir(dir.path()).mkdir("tmp");
    }
};

Edicao &edicao()
{
    // Built on the first call. The setup passed to Run is empty, so the first benchmark to run
    // builds it, ahead of its timing loop.
    static Edicao e;
    return e;
}

void OurExtraction(benchmark::State &state)
{
    Edicao &e = edicao();
    const QString destino = e.dir.filePath("tmp");
    for (auto _ : state) {
        // A new extractor on each pass keeps its construction and destruction inside the measured
        // time.
        ExtratorZip extrator;
        benchmark::DoNotOptimize(extrator.ExtraiComo("KTV 500.mid", e.zip, destino, "~QVX9369.mid"));
    }
}

void BareExtraction(benchmark::State &state)
{
    Edicao &e = edicao();
    const QByteArray zipPath = QFile::encodeName(e.zip);
    const QByteArray destino = QFile::encodeName(e.dir.filePath("tmp/~QVX9369.mid"));
    for (auto _ : state) {
        ExtractBareEntry(zipPath.constData(), "KTV 500.mid", destino.constData());
    }
}

void OurRender(benchmark::State &state)
{
    Edicao &e = edicao();
    const QString wav = e.dir.filePath("nosso.wav");
    // The player is built once, outside the timing; opening the piece is timed on each pass, as
    // the bare side's fluid_player_add is.
    MediaPlayerMIDI player;
    for (auto _ : state) {
        player.Abre(e.midi);
        benchmark::DoNotOptimize(player.GravaEmArquivo(wav));
    }
}

void BareRender(benchmark::State &state)
{
    Edicao &e = edicao();
    const QByteArray midi = QFile::encodeName(e.midi);
    const QByteArray wav = QFile::encodeName(e.dir.filePath("puro.wav"));
    const QByteArray fonte = QFile::encodeName(MediaPlayerMIDI::SoundFontPadrao());
    fluid_settings_t *settings = new_fluid_settings();
    // The player advances with the samples rendered instead of the system clock, so the piece
    // renders as fast as the machine allows.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // The renderer takes its output name from these settings when it is created, so the name is
    // set before the loop; each pass overwrites the same file.
    fluid_settings_setstr(settings, "audio.file.name", wav.constData());
    fluid_synth_t *synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, fonte.constData(), 1);
    for (auto _ : state) {
        fluid_player_t *player = new_fluid_player(synth);
        fluid_player_add(player, midi.constData());
        fluid_file_renderer_t *gravador = new_fluid_file_renderer(synth);
        fluid_player_play(player);
        // Each call renders and writes one block; the loop ends when the piece is over or a block
        // can't be written.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && fluid_file_renderer_process_block(gravador) == FLUID_OK) {
        }
        // Renderer and player both use the synth, so they are deleted on each pass before it, and
        // the settings the synth was built from go last.
        delete_fluid_file_renderer(gravador);
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

} // namespace

BENCHMARK(OurExtraction)->Apply(BenchRatio::Repeated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareExtraction)->Apply(BenchRatio::Repeated)->Unit(benchmark::kMicrosecond);
BENCHMARK(OurRender)->Apply(BenchRatio::Repeated)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareRender)->Apply(BenchRatio::Repeated)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // The second and third strings of a row repeat the names of functions registered above, so
    // renaming a function means changing its row too.
    return BenchRatio::Run(argc, argv, [] {},
                           {{"One hymn's MIDI file out of an archive of 613", "OurExtraction", "BareExtraction",
                             "bare libzip read and fwrite", 0, "us"},
                            {"A 32-second hymn rendered to WAV", "OurRender", "BareRender",
                             "fluidsynth's player and file renderer driven directly", 0, "ms"}});
}
