/*
 * Plays one MIDI file at a time through fluidsynth. Abre measures the file and creates a player
 * for it; Toca, Pausa, Para and the jumps then move m_estado and that player together. The player
 * advances only as the synthesiser renders, and rendering is driven by one source at a time: the
 * sound card's driver, the wall clock through AcompanhaRelogio, direct calls to Renderiza, or the
 * WAV writer. VerificaFim has to be called regularly for the end of the piece to be noticed.
 */
#include "music/MediaPlayerMIDI.h"

#include "music/ArquivoMIDI.h"

#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>

#include <algorithm>
#include <vector>

namespace {

// A WAV file of more than an hour is a piece that never ends; it is cut there.
constexpr qint64 kLimiteDeAmostras = qint64(44100) * 3600;
constexpr int kAmostrasPorBloco = 64;

} // namespace

MediaPlayerMIDI::MediaPlayerMIDI(const QString &soundFont)
{
    m_settings = new_fluid_settings();
    // The player's clock follows the samples rendered, not the wall clock,
    // so that headless rendering and the sound card give the same piece.
    fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    fluid_settings_setint(m_settings, "synth.lock-memory", 0);
    // The file renderer produces one period per call, and GravaEmArquivo counts this same number
    // of samples for each block, so the two must agree.
    fluid_settings_setint(m_settings, "audio.period-size", kAmostrasPorBloco);
    m_synth = new_fluid_synth(m_settings);
    const QString fonte = soundFont.isEmpty() ? SoundFontPadrao() : soundFont;
    if (m_synth && !fonte.isEmpty())
        m_soundFont = fluid_synth_sfload(m_synth, QFile::encodeName(fonte).constData(), 1);
    if (m_soundFont < 0)
        m_erro = QStringLiteral("Não foi possível carregar o banco de sons MIDI \"%1\".").arg(fonte);
}

MediaPlayerMIDI::~MediaPlayerMIDI()
{
    // The driver goes first because it draws sound from the synthesiser on its own; the player
    // follows, then the synthesiser, and last the settings they were all built on.
    if (m_driver)
        delete_fluid_audio_driver(m_driver);
    liberaTocador();
    if (m_synth)
        delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

QString MediaPlayerMIDI::SoundFontPadrao()
{
    for (const char *caminho : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFileInfo(QString::fromLatin1(caminho)).isFile())
            return QString::fromLatin1(caminho);
    }
    return QString();
}

bool MediaPlayerMIDI::Abre(const QString &caminho)
{
    // Closing first means that any failure below leaves the player without a file.
    Fecha();
    if (!Pronto())
        return false;
    ArquivoMIDI arquivo;
    if (!arquivo.Le(caminho, &m_erro))
        return false;
    // The path must be set before criaTocador, which reads it from here.
    m_arquivo = caminho;
    m_comprimento = arquivo.Comprimento();
    if (!criaTocador()) {
        // Fecha leaves m_erro alone, so the message set next is the one the caller finds.
        Fecha();
        m_erro = QStringLiteral("Não foi possível tocar o arquivo \"%1\".").arg(QFileInfo(caminho).fileName());
        return false;
    }
    m_erro.clear();
    m_estado = Estado::Parado;
    return true;
}

void MediaPlayerMIDI::Fecha()
{
    liberaTocador();
    m_arquivo.clear();
    m_comprimento = 0;
    m_estado = Estado::Vazio;
}

int MediaPlayerMIDI::Posicao() const
{
    if (!m_player)
        return 0;
    const int atual = fluid_player_get_current_tick(m_player);
    // A jump is taken by the player on its next block; until then the
    // position is the one asked for.
    if (m_posicaoPedida >= 0 && atual == m_tickAoPedir)
        return m_posicaoPedida;
    // The player's tick can run past the last one while the final notes fade, hence the limit.
    return std::clamp(atual, 0, m_comprimento);
}

void MediaPlayerMIDI::Toca()
{
    if (m_estado != Estado::Parado && m_estado != Estado::Pausado)
        return;
    // Restarting the clock here keeps the time spent stopped or paused from being rendered as if
    // it had been played.
    m_relogio.restart();
    fluid_player_play(m_player);
    m_estado = Estado::Tocando;
}

void MediaPlayerMIDI::Pausa()
{
    if (m_estado != Estado::Tocando)
        return;
    // The time played since the last check is rendered before the player stops; otherwise that
    // stretch would be lost without a sound card.
    AcompanhaRelogio();
    m_tickAoPedir = fluid_player_get_current_tick(m_player);
    fluid_player_stop(m_player);
    fluid_synth_all_notes_off(m_synth, -1);
    m_estado = Estado::Pausado;
}

void MediaPlayerMIDI::Para()
{
    if (m_estado == Estado::Vazio)
        return;
    // Rewinding is done by replacing the player, since a new one begins at tick 0. Sounds are cut
    // at once, whereas Pausa only releases the notes.
    liberaTocador();
    fluid_synth_all_sounds_off(m_synth, -1);
    if (!criaTocador()) {
        Fecha();
        return;
    }
    m_estado = Estado::Parado;
}

void MediaPlayerMIDI::Retrocede()
{
    salta(-m_comprimento / 20);
}

void MediaPlayerMIDI::Avanca()
{
    salta(m_comprimento / 20);
}

void MediaPlayerMIDI::salta(int deslocamento)
{
    if (m_estado == Estado::Vazio)
        return;
    AcompanhaRelogio();
    // In a piece of 2000 ticks a jump is 100: from 60 back gives 0, and from 1950 forward gives
    // 2000.
    const int destino = std::clamp(Posicao() + deslocamento, 0, m_comprimento);
    Pausa();
    m_tickAoPedir = fluid_player_get_current_tick(m_player);
    m_posicaoPedida = destino;
    fluid_player_seek(m_player, destino);
    // Pausa acts only on a playing piece, so by now the state is stopped or paused and Toca starts
    // it in either case.
    Toca();
}

bool MediaPlayerMIDI::chegouAoFim() const
{
    // The piece ends at its last tick; the synthesiser would only go on to
    // let the last notes die away before it calls itself done.
    return m_estado == Estado::Tocando
        && (fluid_player_get_status(m_player) == FLUID_PLAYER_DONE || Posicao() >= m_comprimento);
}

void MediaPlayerMIDI::VerificaFim()
{
    if (!chegouAoFim())
        return;
    // Para puts the piece back at its start, so repeating only needs Toca.
    Para();
    if (m_repete)
        Toca();
}

bool MediaPlayerMIDI::LigaSaidaDeAudio()
{
    // After one failed attempt the piece follows the wall clock, and later calls do not try the
    // drivers again.
    if (m_segueRelogio)
        return false;
    // The desktop's sound servers, then the card itself; never a driver that
    // would start a sound server of its own.
    for (const char *driver : {"pulseaudio", "pipewire", "alsa"}) {
        if (m_driver || !Pronto())
            break;
        if (fluid_settings_setstr(m_settings, "audio.driver", driver) == FLUID_OK)
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
    }
    if (!m_driver) {
        m_erro = QStringLiteral("Não foi possível usar a saída de som do computador.");
        m_segueRelogio = Pronto();
        m_relogio.start();
    }
    return m_driver != nullptr;
}

void MediaPlayerMIDI::AcompanhaRelogio()
{
    if (!m_segueRelogio)
        return;
    // A clock stopped for long (a modal window) does not make the piece leap.
    const qint64 decorrido = std::min<qint64>(m_relogio.restart(), 5000);
    if (m_estado == Estado::Tocando)
        Renderiza(int(decorrido * TaxaDeAmostragem() / 1000));
}

int MediaPlayerMIDI::TaxaDeAmostragem() const
{
    double taxa = 44100;
    fluid_settings_getnum(m_settings, "synth.sample-rate", &taxa);
    return int(taxa);
}

void MediaPlayerMIDI::Renderiza(int amostras)
{
    // With a driver attached the sound card is already advancing the player; rendering here too
    // would move it twice.
    if (m_driver || !Pronto() || amostras <= 0)
        return;
    // Two floats per sample, interleaved: the left channel fills indexes 0, 2, 4 and the right 1,
    // 3, 5.
    std::vector<float> som(size_t(amostras) * 2);
    fluid_synth_write_float(m_synth, amostras, som.data(), 0, 2, som.data(), 1, 2);
}

bool MediaPlayerMIDI::GravaEmArquivo(const QString &wav)
{
    if (m_driver || m_estado == Estado::Vazio)
        return false;
    fluid_settings_setstr(m_settings, "audio.file.name", QFile::encodeName(wav).constData());
    fluid_settings_setstr(m_settings, "audio.file.type", "wav");
    fluid_file_renderer_t *gravador = new_fluid_file_renderer(m_synth);
    if (!gravador) {
        m_erro = QStringLiteral("Não foi possível gravar o arquivo de som \"%1\".").arg(QFileInfo(wav).fileName());
        return false;
    }
    Toca();
    bool gravou = true;
    // The loop asks chegouAoFim directly instead of calling VerificaFim, so a repeating piece is
    // still written once. The sample limit ends the loop without counting as a failure.
    for (qint64 feitas = 0; !chegouAoFim() && feitas < kLimiteDeAmostras; feitas += kAmostrasPorBloco) {
        if (fluid_file_renderer_process_block(gravador) != FLUID_OK) {
            gravou = false;
            break;
        }
    }
    delete_fluid_file_renderer(gravador);
    Para();
    return gravou;
}

bool MediaPlayerMIDI::criaTocador()
{
    // A jump asked of an earlier player must not show as the position of the new one.
    m_posicaoPedida = -1;
    m_player = new_fluid_player(m_synth);
    if (m_player && fluid_player_add(m_player, QFile::encodeName(m_arquivo).constData()) == FLUID_OK)
        return true;
    liberaTocador();
    return false;
}

void MediaPlayerMIDI::liberaTocador()
{
    if (!m_player)
        return;
    fluid_player_stop(m_player);
    delete_fluid_player(m_player);
    m_player = nullptr;
    m_posicaoPedida = -1;
}
