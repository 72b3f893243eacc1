/*
 * Shows the MIDI player's state and passes button clicks on to it. The panel keeps no playing
 * state of its own: a click calls the player, the player emits mudou, and HabilitaBotoesMIDIPlayer
 * reads everything back from it. The same refresh runs at construction and whenever the panel is
 * shown.
 */
#include "music/PainelMediaPlayer.h"

#include "music/TocadorMIDIPrincipal.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

PainelMediaPlayer::PainelMediaPlayer(TocadorMIDIPrincipal &tocador, QWidget *parent)
    : QGroupBox(parent), m_tocador(tocador)
{
    setObjectName(QStringLiteral("grpbxMediaPlayer"));
    auto *botoes = new QHBoxLayout;
    m_play = botao("tlbtnMIDIPlay", QStyle::SP_MediaPlay, QStringLiteral("Toca o arquivo selecionado"));
    m_pause = botao("tlbtnMIDIPause", QStyle::SP_MediaPause, QStringLiteral("Realiza uma pausa na música"));
    m_stop = botao("tlbtnMIDIStop", QStyle::SP_MediaStop, QStringLiteral("Para a música e retorna para seu início"));
    m_reverse = botao("tlbtnMIDIReverse", QStyle::SP_MediaSeekBackward, QString());
    m_forward = botao("tlbtnMIDIForward", QStyle::SP_MediaSeekForward, QStringLiteral("Avança 5% a música tocada"));
    m_repete = botao("tlbtnMIDIBackAndPlayAgain", QStyle::SP_BrowserReload,
                     QStringLiteral("Toca infinitamente o arquivo MIDI se estiver apertado."));
    m_repete->setCheckable(true);
    for (QToolButton *b : {m_play, m_pause, m_stop, m_reverse, m_forward, m_repete})
        botoes->addWidget(b);
    botoes->addStretch();
    m_trackBar = new QSlider(Qt::Horizontal, this);
    m_trackBar->setObjectName(QStringLiteral("TrackBar1"));
    // This range and the tick interval only hold until the refresh at the end of the constructor
    // replaces them with the player's values.
    m_trackBar->setRange(0, 50);
    m_trackBar->setTickInterval(5);
    m_trackBar->setTickPosition(QSlider::TicksBelow);
    // The bar shows the position; the user does not move it.
    m_trackBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_trackBar->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(m_trackBar);

    connect(m_play, &QToolButton::clicked, &m_tocador, &TocadorMIDIPrincipal::tlbtnMIDIPlayClick);
    connect(m_pause, &QToolButton::clicked, &m_tocador, &TocadorMIDIPrincipal::tlbtnMIDIPauseClick);
    connect(m_stop, &QToolButton::clicked, &m_tocador, &TocadorMIDIPrincipal::tlbtnMIDIStopClick);
    connect(m_reverse, &QToolButton::clicked, &m_tocador, &TocadorMIDIPrincipal::tlbtnMIDIReverseClick);
    connect(m_forward, &QToolButton::clicked, &m_tocador, &TocadorMIDIPrincipal::tlbtnMIDIForwardClick);
    // The repeat button uses toggled because its checked state matters, not the click; the refresh
    // has to block this signal when it sets that state.
    connect(m_repete, &QToolButton::toggled, &m_tocador, &TocadorMIDIPrincipal::tlbtnMIDIBackAndPlayAgainClick);
    connect(&m_tocador, &TocadorMIDIPrincipal::mudou, this, &PainelMediaPlayer::HabilitaBotoesMIDIPlayer);
    HabilitaBotoesMIDIPlayer();
}

// Takes the icon as an int and casts it back to QStyle::StandardPixmap, which lets the header do
// without QStyle.
QToolButton *PainelMediaPlayer::botao(const char *nome, int icone, const QString &dica)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(style()->standardIcon(QStyle::StandardPixmap(icone)));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    return b;
}

void PainelMediaPlayer::HabilitaBotoesMIDIPlayer()
{
    setTitle(m_tocador.Titulo());
    const bool controles = m_tocador.ControlesHabilitados();
    for (QToolButton *b : {m_pause, m_stop, m_reverse, m_forward, m_repete})
        b->setEnabled(controles);
    // Play has its own condition, so it can be available while the other five buttons are not.
    m_play->setEnabled(m_tocador.PlayHabilitado());
    {
        // Without the blocker, setChecked would emit toggled on a change and call the player back
        // from inside its own notification.
        const QSignalBlocker bloqueio(m_repete);
        m_repete->setChecked(m_tocador.Repete());
    }
    // The maximum goes before the value because the slider clamps to its range: with an old
    // maximum of 50, a position of 120 would end up at 50.
    m_trackBar->setMaximum(m_tocador.Maximo());
    // Keeps the interval at 1 or more even when the player reports 0.
    m_trackBar->setTickInterval(std::max(1, m_tocador.Frequencia()));
    m_trackBar->setValue(m_tocador.Posicao());
}

void PainelMediaPlayer::showEvent(QShowEvent *event)
{
    // The selected file may have changed while the page was hidden.
    HabilitaBotoesMIDIPlayer();
    QGroupBox::showEvent(event);
}
