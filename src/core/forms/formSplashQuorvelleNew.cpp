/*
 * Draws the start-up window's two pictures in code and shows one of them. The constructor builds
 * both pictures and the status label up front. When the program shows the window, showEvent calls
 * FormShow, which centres it, picks the picture through SplashPicture and sets the hourglass.
 * MostraStatus can then be called between start-up steps to change the text over the picture's
 * lower edge.
 */
#include "core/forms/formSplashQuorvelleNew.h"

#include "core/startup/QuorvelleVersion.h"
#include "core/startup/ScreenCursor.h"
#include "core/startup/SplashPicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

namespace {

constexpr QSize kTamanho(480, 280);

// cabeca is the centre of the note's head. From (390, 120) the stem runs from (402, 116) up to
// (402, 50), and the flag ends at (424, 68).
void desenhaNota(QPainter &p, const QPointF &cabeca)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 180));
    // The shift and tilt apply to the head alone; the stem is drawn in the restored coordinates.
    p.save();
    p.translate(cabeca);
    p.rotate(-20);
    p.drawEllipse(QRectF(-14, -10, 28, 20));
    p.restore();
    p.setPen(QPen(QColor(255, 236, 180), 4));
    p.drawLine(cabeca + QPointF(12, -4), cabeca + QPointF(12, -70));
    p.drawLine(cabeca + QPointF(12, -70), cabeca + QPointF(34, -52));
}

// Both pictures share the frame and the name; the partner hymnal's is warmer
// and carries a note.
QPixmap desenhaFigura(SplashPicture::Kind tipo)
{
    QPixmap figura(kTamanho);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);

    const bool parceiro = tipo == SplashPicture::PartnerHymnal;
    QLinearGradient fundo(0, 0, 0, kTamanho.height());
    fundo.setColorAt(0, parceiro ? QColor(120, 24, 40) : QColor(18, 52, 110));
    fundo.setColorAt(1, parceiro ? QColor(60, 10, 24) : QColor(6, 20, 48));
    // A new QPixmap holds undefined pixels, so the gradient has to cover the whole of it.
    p.fillRect(figura.rect(), fundo);

    // A simple roof and cross over the name.
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    QPainterPath telhado;
    telhado.moveTo(170, 120);
    telhado.lineTo(240, 70);
    telhado.lineTo(310, 120);
    p.drawPath(telhado);
    p.drawLine(240, 30, 240, 70);
    p.drawLine(226, 44, 254, 44);
    if (parceiro)
        desenhaNota(p, QPointF(390, 120));

    QFont nome = p.font();
    nome.setPointSize(30);
    nome.setBold(true);
    p.setFont(nome);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 130, kTamanho.width(), 60), Qt::AlignCenter, QStringLiteral("QUORVELLE"));

    // p.font() now returns the bold 30-point font, so size and weight are both set again.
    QFont versao = p.font();
    versao.setPointSize(11);
    versao.setBold(false);
    p.setFont(versao);
    p.setPen(QColor(255, 255, 255, 190));
    p.drawText(QRect(0, 200, kTamanho.width(), 30), Qt::AlignCenter, QuorvelleVersion::Text());
    return figura;
}

QLabel *criaStatus(QWidget *parent)
{
    auto *status = new QLabel(parent);
    status->setObjectName(QStringLiteral("lblStatus"));
    status->setAlignment(Qt::AlignCenter);
    status->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 200); background: transparent;"));
    // With a height of 280 this spans y 244 to 268, inside the picture.
    status->setGeometry(QRect(0, kTamanho.height() - 36, kTamanho.width(), 24));
    return status;
}

QLabel *criaFigura(QWidget *parent, const QString &nome, SplashPicture::Kind tipo)
{
    auto *figura = new QLabel(parent);
    figura->setObjectName(nome);
    figura->setPixmap(desenhaFigura(tipo));
    figura->setGeometry(QRect(QPoint(0, 0), kTamanho));
    return figura;
}

} // namespace

// The labels are siblings and later ones lie on top, so the status label must be created after the
// pictures it overlaps.
TfrmSplashQuorvelleNew::TfrmSplashQuorvelleNew(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_programFolder(programFolder)
    , m_imgPadrao(criaFigura(this, QStringLiteral("imgPadrao"), SplashPicture::Standard))
    , m_imgHinarioParceiro(criaFigura(this, QStringLiteral("imgHinarioParceiro"), SplashPicture::PartnerHymnal))
    , m_lblStatus(criaStatus(this))
{
    setObjectName(QStringLiteral("frmSplashQuorvelleNew"));
    setWindowTitle(QStringLiteral("QUORVELLE 2.0"));
    setCursor(Qt::WaitCursor);
    setFixedSize(kTamanho);
    m_imgHinarioParceiro->hide();
}

void TfrmSplashQuorvelleNew::MostraStatus(const QString &texto)
{
    m_lblStatus->setText(texto);
    repaint();
    // User input stays queued, so a click is not handled in the middle of start-up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplashQuorvelleNew::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored, and do not choose the picture again.
    if (!event->spontaneous())
        FormShow();
}

void TfrmSplashQuorvelleNew::FormShow()
{
    centreOnScreen();
    const bool parceiro = SplashPicture::Choose(m_programFolder) == SplashPicture::PartnerHymnal;
    m_imgHinarioParceiro->setVisible(parceiro);
    m_imgPadrao->setVisible(!parceiro);
    ScreenCursor::SetHourglass();
}

void TfrmSplashQuorvelleNew::centreOnScreen()
{
    if (const QScreen *tela = screen()) {
        QRect area = geometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
}
