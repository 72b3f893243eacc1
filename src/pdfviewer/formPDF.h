#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

class MediaPlayerMIDI;
class MessageService;
class QAction;
class QLabel;
class QPdfDocument;
class QPdfView;
class QSlider;

// The viewer of one PDF score: maximised and modal, with print and zoom, and
// a small player for the song's MIDI accompaniment. The score is set before
// the window is shown; the accompaniment is opened when it shows if asked,
// and never starts by itself.
class TfrmPDF : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPDF(MessageService &mensagens, QWidget *parent = nullptr);
    ~TfrmPDF() override;

    void SetArquivos(const QString &pdf, const QString &midi, bool carregaMIDI);
    // The player is headless in tests (no sound card asked for).
    void SetSaidaDeSom(bool usa) { m_saidaDeSom = usa; }

    int Zoom() const { return m_zoom; }
    QString ArquivoPDF() const { return m_pdf; }
    QString ArquivoMIDI() const { return m_midi; }
    QPdfDocument *Documento() const { return m_documento; }
    MediaPlayerMIDI *Player() const { return m_player.get(); }
    QAction *Acao(const char *nome) const;
    QLabel *pnlZoom() const { return m_pnlZoom; }
    QSlider *TrackBar() const { return m_trackBar; }

    void ReduzZoom();
    void AumentaZoom();
    void AbrePDF();
    void AbreMIDI();
    void Imprime();
    void actMIDIPlayExecute();
    void actMIDIPauseExecute();
    void actMIDIStopExecute();
    void actMIDIReverseExecute();
    void actMIDIForwardExecute();
    void TimerTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    QAction *acao(const char *nome, const QString &dica, int icone);
    void criaBarra();
    void aplicaZoom(int zoom);
    void carregaPDF(const QString &caminho);
    bool abreMIDI(const QString &caminho);
    void atualizaBotoes();
    void fechaPlayer();

    MessageService &m_mensagens;
    QString m_pdf;
    QString m_midi;
    bool m_carregaMIDI = false;
    bool m_saidaDeSom = true;
    int m_zoom = 100;
    QPdfDocument *m_documento;
    QPdfView *m_visao;
    QLabel *m_pnlZoom = nullptr;
    QSlider *m_trackBar = nullptr;
    QTimer m_timer;
    std::unique_ptr<MediaPlayerMIDI> m_player;
};
