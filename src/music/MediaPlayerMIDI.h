#pragma once

#include <QElapsedTimer>
#include <QString>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

// The MIDI player of the song pages: one file at a time, rendered by the
// fluidsynth synthesiser with a General MIDI sound font. Positions are in
// the file's ticks, from 0 to Comprimento(). The player clock advances with
// the samples rendered, so the same player runs against the sound card
// (LigaSaidaDeAudio) or headless, block by block (Renderiza) or into a WAV
// file (GravaEmArquivo).
class MediaPlayerMIDI
{
public:
    enum class Estado { Vazio, Parado, Tocando, Pausado };

    // An empty sound font means the system's General MIDI one.
    explicit MediaPlayerMIDI(const QString &soundFont = QString());
    ~MediaPlayerMIDI();
    MediaPlayerMIDI(const MediaPlayerMIDI &) = delete;
    MediaPlayerMIDI &operator=(const MediaPlayerMIDI &) = delete;

    static QString SoundFontPadrao();

    // The synthesiser and its sound font are ready; otherwise Erro() says why.
    bool Pronto() const { return m_soundFont >= 0; }
    QString Erro() const { return m_erro; }

    // Loads a file, stopped at its start. On failure the player is left
    // without a file and Erro() holds the reason.
    bool Abre(const QString &caminho);
    void Fecha();
    QString NomeArquivo() const { return m_arquivo; }

    Estado EstadoAtual() const { return m_estado; }
    int Comprimento() const { return m_comprimento; }
    int Posicao() const;

    void Toca();
    void Pausa();
    // Stops and rewinds to the start.
    void Para();
    // Jumps 5 % of the length back or forward, within the piece, and plays.
    void Retrocede();
    void Avanca();

    void DefineRepeticao(bool repete) { m_repete = repete; }
    bool Repete() const { return m_repete; }
    // The clock's check: at the end of the piece, plays it again from the
    // start when repeating, otherwise stops and rewinds.
    void VerificaFim();

    // Sends the sound to the sound card. When the computer has none it
    // answers false and the piece goes on silently, driven by the wall clock
    // (AcompanhaRelogio), so that the position moves as it would.
    bool LigaSaidaDeAudio();
    // Without a sound card: renders (and discards) the time gone by since the
    // last call while the piece plays. Nothing otherwise.
    void AcompanhaRelogio();
    // Samples a second of sound.
    int TaxaDeAmostragem() const;
    // Advances the player headless by this many samples (sound discarded).
    void Renderiza(int amostras);
    // Plays from the current position to the end into a WAV file.
    bool GravaEmArquivo(const QString &wav);

private:
    bool criaTocador();
    void liberaTocador();
    void salta(int deslocamento);
    bool chegouAoFim() const;

    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    _fluid_player_t *m_player = nullptr;
    _fluid_audio_driver_t *m_driver = nullptr;
    int m_soundFont = -1;
    QString m_erro;
    QString m_arquivo;
    int m_comprimento = 0;
    int m_posicaoPedida = -1;
    int m_tickAoPedir = 0;
    Estado m_estado = Estado::Vazio;
    bool m_repete = false;
    bool m_segueRelogio = false;
    QElapsedTimer m_relogio;
};
