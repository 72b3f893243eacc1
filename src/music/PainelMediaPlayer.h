#pragma once

#include <QGroupBox>

class QSlider;
class QToolButton;
class TocadorMIDIPrincipal;

// The " Song Player " group of the MIDI arrangement's page: six buttons (play,
// pause, stop, back and forward 5 %, repeat) and the track bar, showing the
// main window's MIDI player.
class PainelMediaPlayer : public QGroupBox
{
    Q_OBJECT

public:
    explicit PainelMediaPlayer(TocadorMIDIPrincipal &tocador, QWidget *parent = nullptr);

    // Each button enabled as the player's state allows; the bar follows the piece.
    void HabilitaBotoesMIDIPlayer();

    QToolButton *tlbtnMIDIPlay() const { return m_play; }
    QToolButton *tlbtnMIDIPause() const { return m_pause; }
    QToolButton *tlbtnMIDIStop() const { return m_stop; }
    QToolButton *tlbtnMIDIReverse() const { return m_reverse; }
    QToolButton *tlbtnMIDIForward() const { return m_forward; }
    QToolButton *tlbtnMIDIBackAndPlayAgain() const { return m_repete; }
    QSlider *TrackBar1() const { return m_trackBar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *botao(const char *nome, int icone, const QString &dica);

    TocadorMIDIPrincipal &m_tocador;
    QToolButton *m_play;
    QToolButton *m_pause;
    QToolButton *m_stop;
    QToolButton *m_reverse;
    QToolButton *m_forward;
    QToolButton *m_repete;
    QSlider *m_trackBar;
};
