/*
 * Shows one PDF score in a dialog and plays an optional MIDI piece beside it. SetArquivos stores
 * the paths, showEvent loads them, and done stops the timer and frees the player when the dialog
 * ends. m_player exists only while a piece is open; the play, pause, stop and seek handlers return
 * at once without it. With a player, each of them, like the one-second timer, ends by refreshing
 * the buttons from the player's state.
 */
#include "pdfviewer/formPDF.h"

#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"
#include "music/MediaPlayerMIDI.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTitulo = QStringLiteral("QUORVELLE 2.0 - Visualizador PDF");
constexpr int kPassoZoom = 25;

} // namespace

TfrmPDF::TfrmPDF(MessageService &mensagens, QWidget *parent)
    : QDialog(parent), m_mensagens(mensagens), m_documento(new QPdfDocument(this)), m_visao(new QPdfView(this))
{
    setObjectName(QStringLiteral("frmPDF"));
    setWindowTitle(kTitulo);
    // The whole screen also where no window manager maximises it.
    if (const QScreen *tela = screen())
        resize(tela->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    m_visao->setObjectName(QStringLiteral("PDF"));
    m_visao->setDocument(m_documento);
    m_visao->setPageMode(QPdfView::PageMode::MultiPage);
    // setZoomFactor takes effect in Custom mode; the fit modes compute their own scale.
    m_visao->setZoomMode(QPdfView::ZoomMode::Custom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // criaBarra adds the toolbar through layout(), so the layout must already exist, and the view
    // is added afterwards to lie below it.
    criaBarra();
    layout->addWidget(m_visao, 1);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TfrmPDF::TimerTimer);
}

TfrmPDF::~TfrmPDF() = default;

QAction *TfrmPDF::acao(const char *nome, const QString &dica, int icone)
{
    auto *a = new QAction(style()->standardIcon(QStyle::StandardPixmap(icone)), dica, this);
    a->setObjectName(QString::fromLatin1(nome));
    a->setToolTip(dica);
    return a;
}

void TfrmPDF::criaBarra()
{
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tlbPDF"));
    layout()->addWidget(barra);
    // The table's order is the order on the toolbar. The entry with no name stands for the zoom
    // label and its separator, and the one with a name but no method closes the dialog.
    const struct
    {
        const char *nome;
        const char *dica;
        QStyle::StandardPixmap icone;
        void (TfrmPDF::*executa)();
    } acoes[] = {
        {"actSair", "Sair", QStyle::SP_DialogCloseButton, nullptr},
        {"actAbreMIDI", "Abre arquivo MIDI", QStyle::SP_DriveCDIcon, &TfrmPDF::AbreMIDI},
        {"actAbrePDF", "Abre arquivo PDF", QStyle::SP_DialogOpenButton, &TfrmPDF::AbrePDF},
        {"actImprime", "Imprime", QStyle::SP_FileDialogDetailedView, &TfrmPDF::Imprime},
        {"actReduzZoom", "Reduz em 25% o zoom", QStyle::SP_ArrowDown, &TfrmPDF::ReduzZoom},
        {"actAumentaZoom", "Aumenta em 25% o zoom", QStyle::SP_ArrowUp, &TfrmPDF::AumentaZoom},
        {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
        {"actMIDIPlay", "Toca a música escolhida ou carregada automaticamente", QStyle::SP_MediaPlay,
         &TfrmPDF::actMIDIPlayExecute},
        {"actMIDIPause", "Realiza uma pausa na música", QStyle::SP_MediaPause, &TfrmPDF::actMIDIPauseExecute},
        {"actMIDIStop", "Para a música e retorna para seu início", QStyle::SP_MediaStop, &TfrmPDF::actMIDIStopExecute},
        {"actMIDIReverse", "Retorna 5% a música tocada", QStyle::SP_MediaSeekBackward, &TfrmPDF::actMIDIReverseExecute},
        {"actMIDIForward", "Avança 5% a música tocada", QStyle::SP_MediaSeekForward, &TfrmPDF::actMIDIForwardExecute},
    };
    for (const auto &a : acoes) {
        if (!a.nome) {
            // The zoom label sits between the zoom buttons and the player.
            m_pnlZoom = new QLabel(QStringLiteral("100%"), barra);
            m_pnlZoom->setObjectName(QStringLiteral("pnlZoom"));
            m_pnlZoom->setMinimumWidth(50);
            m_pnlZoom->setAlignment(Qt::AlignCenter);
            barra->addWidget(m_pnlZoom);
            barra->addSeparator();
            continue;
        }
        QAction *acaoDaBarra = acao(a.nome, QString::fromUtf8(a.dica), a.icone);
        if (a.executa)
            connect(acaoDaBarra, &QAction::triggered, this, a.executa);
        else
            connect(acaoDaBarra, &QAction::triggered, this, &QDialog::reject);
        barra->addAction(acaoDaBarra);
    }
    m_trackBar = new QSlider(Qt::Horizontal, barra);
    m_trackBar->setObjectName(QStringLiteral("TrackBar1"));
    m_trackBar->setMinimumWidth(200);
    m_trackBar->setTickPosition(QSlider::TicksBelow);
    // It shows the position; moving it does nothing.
    m_trackBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_trackBar->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(m_trackBar);
    atualizaBotoes();
}

QAction *TfrmPDF::Acao(const char *nome) const
{
    return findChild<QAction *>(QString::fromLatin1(nome));
}

// Just keeps the values; showEvent opens the files, so this must be called before the window is
// shown.
void TfrmPDF::SetArquivos(const QString &pdf, const QString &midi, bool carregaMIDI)
{
    m_pdf = pdf;
    m_midi = midi;
    m_carregaMIDI = carregaMIDI;
}

void TfrmPDF::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system also sends show events, for instance when a minimised window is restored;
    // reloading then would reset the zoom and cut the music.
    if (event->spontaneous())
        return;
    const HourglassCursor ampulheta;
    fechaPlayer();
    m_trackBar->setValue(0);
    carregaPDF(m_pdf);
    if (m_carregaMIDI && !m_midi.isEmpty()) {
        if (QFileInfo(m_midi).isFile())
            abreMIDI(m_midi);
        else
            m_mensagens.ShowMessage(
                QStringLiteral("O arquivo de acompanhamento \"%1\" não foi encontrado.").arg(m_midi));
    }
    atualizaBotoes();
}

void TfrmPDF::done(int resultado)
{
    m_timer.stop();
    fechaPlayer();
    QDialog::done(resultado);
}

void TfrmPDF::carregaPDF(const QString &caminho)
{
    // A file that cannot be read leaves the window empty, and the user is told.
    if (m_documento->load(caminho) != QPdfDocument::Error::None)
        m_mensagens.ShowMessage(
            QStringLiteral("Não foi possível abrir o arquivo PDF \"%1\".").arg(QFileInfo(caminho).fileName()));
    aplicaZoom(100);
}

// The one place that changes m_zoom, so the number, the view and the label agree: 125 gives a
// factor of 1.25 and "125%".
void TfrmPDF::aplicaZoom(int zoom)
{
    m_zoom = zoom;
    m_visao->setZoomFactor(zoom / 100.0);
    m_pnlZoom->setText(QString::number(zoom) + QLatin1Char('%'));
}

void TfrmPDF::ReduzZoom()
{
    // Zoom moves in steps of 25 from 100, so 25 is the lowest: 50 still goes down to 25, while 25
    // is below 26 and gives the message.
    if (m_zoom < kPassoZoom + 1) {
        m_mensagens.ShowMessage(QStringLiteral("Você já está visualizando no menor tamanho possível!"));
        return;
    }
    aplicaZoom(m_zoom - kPassoZoom);
}

void TfrmPDF::AumentaZoom()
{
    aplicaZoom(m_zoom + kPassoZoom);
}

void TfrmPDF::AbrePDF()
{
    const QString caminho = m_mensagens.OpenFileName(QStringLiteral("Abre arquivo PDF"), QFileInfo(m_pdf).absolutePath(),
                                                     QStringLiteral("Arquivos do Adobe Acrobat Reader (*.pdf)"));
    if (caminho.isEmpty())
        return;
    m_pdf = caminho;
    carregaPDF(caminho);
}

void TfrmPDF::AbreMIDI()
{
    const QString caminho = m_mensagens.OpenFileName(QStringLiteral("Abre arquivo MIDI"), QDir::currentPath(),
                                                     QStringLiteral("Arquivo MIDI (*.mid)"));
    if (caminho.isEmpty())
        return;
    setWindowTitle(kTitulo + QStringLiteral(" (Arquivo MIDI: ") + caminho + QLatin1Char(')'));
    // Unlike the piece opened with the window, one picked by the user starts playing at once.
    if (abreMIDI(caminho))
        actMIDIPlayExecute();
}

// Uses a new player for each file. On failure the message is read before the reset destroys the
// player, m_midi keeps its former path and the player's buttons go off; on success the caller
// decides whether to play.
bool TfrmPDF::abreMIDI(const QString &caminho)
{
    fechaPlayer();
    m_player = std::make_unique<MediaPlayerMIDI>();
    if (!m_player->Pronto() || !m_player->Abre(caminho)) {
        m_mensagens.ShowMessage(m_player->Erro());
        m_player.reset();
        atualizaBotoes();
        return false;
    }
    m_midi = caminho;
    m_trackBar->setMaximum(m_player->Comprimento());
    // About ten marks along the bar: a length of 95 gives 9.5, rounded to 10. A length of 3 would
    // round to 0, so 1 is the least.
    m_trackBar->setTickInterval(std::max(1, int(std::lround(m_player->Comprimento() / 10.0))));
    atualizaBotoes();
    return true;
}

void TfrmPDF::Imprime()
{
    QPrinter impressora;
    impressora.setDocName(QFileInfo(m_pdf).fileName());
    impressora.setFromTo(1, std::max(1, m_documento->pageCount()));
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The printer counts pages from 1 and the document from 0: pages 2 to 4 become 1 to 3. A bound
    // of 0 means no range was given, so the first or the last page is used.
    const int primeira = impressora.fromPage() > 0 ? impressora.fromPage() - 1 : 0;
    const int ultima = impressora.toPage() > 0 ? impressora.toPage() - 1 : m_documento->pageCount() - 1;
    QPainter pintor(&impressora);
    for (int pagina = primeira; pagina <= ultima && pintor.isActive(); ++pagina) {
        if (pagina > primeira)
            impressora.newPage();
        const QRect area = pintor.viewport();
        // The page is fitted whole into the printable area, at its top left: 600 by 800 points in
        // an area of 3000 by 5000 gives 3000 by 4000. Rendering at that size avoids scaling the
        // image again.
        const QSize tamanho = m_documento->pagePointSize(pagina).scaled(area.size(), Qt::KeepAspectRatio).toSize();
        pintor.drawImage(QRect(area.topLeft(), tamanho), m_documento->render(pagina, tamanho));
    }
}

void TfrmPDF::actMIDIPlayExecute()
{
    if (!m_player)
        return;
    if (m_saidaDeSom)
        m_player->LigaSaidaDeAudio();
    m_player->Toca();
    // The timer moves the slider while the piece plays; a pause leaves it running, and TimerTimer
    // stops it once the piece has ended.
    m_timer.start();
    atualizaBotoes();
}

void TfrmPDF::actMIDIPauseExecute()
{
    if (!m_player)
        return;
    if (m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Pausado)
        m_player->Toca();
    else
        m_player->Pausa();
    atualizaBotoes();
}

void TfrmPDF::actMIDIStopExecute()
{
    if (!m_player)
        return;
    m_player->Para();
    m_timer.stop();
    // With the timer stopped, no tick would bring the slider back to the start.
    m_trackBar->setValue(0);
    atualizaBotoes();
}

void TfrmPDF::actMIDIReverseExecute()
{
    if (!m_player)
        return;
    m_player->Retrocede();
    // Called directly so that the slider follows the jump at once rather than at the next tick.
    TimerTimer();
}

void TfrmPDF::actMIDIForwardExecute()
{
    if (!m_player)
        return;
    m_player->Avanca();
    TimerTimer();
}

void TfrmPDF::TimerTimer()
{
    if (!m_player)
        return;
    m_player->AcompanhaRelogio();
    // At its end the piece stops, rewound, ready to play again.
    m_player->VerificaFim();
    // Tested after VerificaFim, which may have just ended the piece; the slider is still updated
    // below, after this last tick.
    if (m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Parado)
        m_timer.stop();
    m_trackBar->setValue(m_player->Posicao());
    atualizaBotoes();
}

void TfrmPDF::atualizaBotoes()
{
    using Estado = MediaPlayerMIDI::Estado;
    // No player counts as Vazio, which turns all five buttons off. Parado allows Play alone,
    // Tocando the other four, and Pausado all five.
    const Estado estado = m_player ? m_player->EstadoAtual() : Estado::Vazio;
    const bool tocando = estado == Estado::Tocando || estado == Estado::Pausado;
    Acao("actMIDIPlay")->setEnabled(estado == Estado::Parado || estado == Estado::Pausado);
    for (const char *nome : {"actMIDIPause", "actMIDIStop", "actMIDIReverse", "actMIDIForward"})
        Acao(nome)->setEnabled(tocando);
}

void TfrmPDF::fechaPlayer()
{
    m_timer.stop();
    m_player.reset();
}
