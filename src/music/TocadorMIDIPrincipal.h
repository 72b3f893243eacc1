#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class MediaPlayerMIDI;
class MessageService;
class TabelaHinariosImp;
class TArqMusical;

// The main window's MIDI player and its state: which file it holds, whether
// it plays, the clock that moves the track bar, and the operations of its
// buttons. Files of the partner hymnal are taken out of their archive into
// the program's private temporary folder first. The player's window
// (PainelMediaPlayer) only shows what this says.
class TocadorMIDIPrincipal : public QObject
{
    Q_OBJECT

public:
    struct Contexto
    {
        MessageService &mensagens;
        const TabelaHinariosImp &hinariosImp;
        // The folder of the partner hymnal's archives, ending with "/".
        std::function<QString()> pastaImportacao;
        // The private temporary folder of this run.
        QString pastaTemporaria;
        // The sound font; empty for the system's General MIDI one.
        std::function<QString()> soundFont;
        // The song file selected in the tree in use; null when none.
        std::function<const TArqMusical *()> selecionado;
        // The sound card is used when there is one; a headless player (tests)
        // renders only when told to.
        bool saidaDeSom = true;
    };

    // The name of this player in TocadorMIDI.
    static QString NomeDoTocador() { return QStringLiteral("FormPrincipal"); }
    // The copy an imported file plays from.
    static QString NomeDaCopia() { return QStringLiteral("~QVX9369.mid"); }

    explicit TocadorMIDIPrincipal(Contexto contexto, QObject *parent = nullptr);
    ~TocadorMIDIPrincipal() override;

    // State the rest of the program reads.
    bool TocandoMIDI() const { return m_tocandoMIDI; }
    bool CarregouMIDI() const { return m_carregouMIDI; }
    const QString &TocadorMIDI() const { return m_tocadorMIDI; }
    const QString &ArquivoMIDICarregado() const { return m_arquivoMIDICarregado; }
    void SetCarregouMIDI(bool carregou) { m_carregouMIDI = carregou; }

    // What the player's window shows.
    QString Titulo() const { return m_titulo; }
    bool Tocando() const;
    bool PlayHabilitado() const;
    // Back, forward, pause, stop and repeat: while playing or paused.
    bool ControlesHabilitados() const;
    int Posicao() const;
    int Maximo() const;
    int Frequencia() const;
    bool Repete() const;

    // Loads a file; an imported one is first taken out of its archive.
    bool CarregaMIDI(bool importado, const QString &arquivoZip, const QString &caminho);

    // The buttons, on the selected song file.
    void tlbtnMIDIPlayClick();
    void actArqMIDITocaExecute();
    void tlbtnMIDIPauseClick();
    void tlbtnMIDIStopClick();
    void tlbtnMIDIReverseClick();
    void tlbtnMIDIForwardClick();
    void tlbtnMIDIBackAndPlayAgainClick(bool repete);
    // The clock: moves the bar; at the end plays again or stops.
    void Timer1Timer();
    // The main window went to another page.
    void MudouPagina();
    // Another file was selected: what Play may do changed.
    void SelecaoMudou() { emit mudou(); }
    // Another player takes the sound (the PDF viewer): closes this one.
    void Libera();

    QTimer &Timer1() { return m_timer; }
    // Present once a file was loaded.
    MediaPlayerMIDI *Player() const { return m_player.get(); }

signals:
    void mudou();

private:
    bool preparaPlayer();
    bool abre(const QString &caminho);
    bool carregaImportado(const QString &arquivoZip, const QString &caminho);
    // The archive of the selected imported file; false when unknown (the user was told).
    bool arquivoZipDe(const TArqMusical &no, QString &arquivoZip) const;
    bool carregaSelecionado(const TArqMusical &no);

    Contexto m_ctx;
    std::unique_ptr<MediaPlayerMIDI> m_player;
    QTimer m_timer;
    bool m_tocandoMIDI = false;
    bool m_carregouMIDI = false;
    bool m_repete = false;
    QString m_tocadorMIDI;
    QString m_arquivoMIDICarregado;
    QString m_titulo;
};
