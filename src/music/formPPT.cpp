/*
 * Shows a converted presentation one slide at a time. SetArquivoPPT hands the file to the
 * converter, whose signals lead to mostra, which loads the PDF, or to falhou, which tells the user
 * and closes. Buttons and keys move through vaiPara, and atualiza then brings the label and the
 * buttons in line with the page navigator, which holds the current slide. Slides count from 0 in
 * the code and from 1 in the label.
 */
#include "music/formPPT.h"

#include "core/services/MessageService.h"
#include "music/ConversorDeApresentacao.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QToolBar>
#include <QVBoxLayout>

TfrmPPT::TfrmPPT(MessageService &mensagens, QWidget *parent)
    : QDialog(parent), m_mensagens(mensagens), m_conversor(new ConversorDeApresentacao(this)),
      m_documento(new QPdfDocument(this)), m_vista(new QPdfView(this)),
      m_pnlSlide(new QLabel(QStringLiteral("Preparando a apresentação..."), this))
{
    setObjectName(QStringLiteral("frmPPT"));
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Visualizador de arquivos do Microsoft Power Point"));
    // Closing the window deletes it, so it must be created with new, and a plain pointer kept
    // elsewhere is stale after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(960, 640);
    m_vista->setObjectName(QStringLiteral("vwSlides"));
    m_vista->setDocument(m_documento);
    m_vista->setPageMode(QPdfView::PageMode::SinglePage);
    m_vista->setZoomMode(QPdfView::ZoomMode::FitInView);
    m_vista->setToolTip(QStringLiteral("Page Down ou seta para a direita: próximo slide; F5: tela cheia"));
    m_pnlSlide->setObjectName(QStringLiteral("pnlSlide"));
    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addAction(acao("actAnterior", QStringLiteral("&Anterior"), QKeySequence(Qt::Key_PageUp)));
    barra->addAction(acao("actProximo", QStringLiteral("&Próximo"), QKeySequence(Qt::Key_PageDown)));
    barra->addAction(acao("actTelaCheia", QStringLiteral("&Tela Cheia"), QKeySequence(Qt::Key_F5)));
    barra->addWidget(m_pnlSlide);
    // Acao finds the actions by object name, so they must be created before this and before
    // atualiza below.
    connect(Acao("actAnterior"), &QAction::triggered, this, &TfrmPPT::Anterior);
    connect(Acao("actProximo"), &QAction::triggered, this, &TfrmPPT::Proximo);
    connect(Acao("actTelaCheia"), &QAction::triggered, this, &TfrmPPT::AlternaTelaCheia);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(barra);
    layout->addWidget(m_vista, 1);
    connect(m_conversor, &ConversorDeApresentacao::Pronto, this, &TfrmPPT::mostra);
    connect(m_conversor, &ConversorDeApresentacao::Falhou, this, &TfrmPPT::falhou);
    connect(m_vista->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &TfrmPPT::atualiza);
    atualiza();
}

TfrmPPT::~TfrmPPT() = default;

QAction *TfrmPPT::acao(const char *nome, const QString &texto, const QKeySequence &tecla)
{
    auto *a = new QAction(texto, this);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(tecla);
    addAction(a);
    return a;
}

QAction *TfrmPPT::Acao(const char *nome) const
{
    return findChild<QAction *>(QString::fromLatin1(nome));
}

void TfrmPPT::SetArquivoPPT(const QString &arquivo, const QString &pastaTemporaria)
{
    m_arquivo = arquivo;
    m_conversor->Converte(arquivo, pastaTemporaria);
}

int TfrmPPT::Slide() const
{
    return m_vista->pageNavigator()->currentPage();
}

int TfrmPPT::Slides() const
{
    return m_documento->pageCount();
}

void TfrmPPT::Anterior()
{
    vaiPara(Slide() - 1);
}

void TfrmPPT::Proximo()
{
    vaiPara(Slide() + 1);
}

void TfrmPPT::AlternaTelaCheia()
{
    // The exclusive or flips just the full screen bit, so a maximised window is maximised again
    // when full screen ends.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TfrmPPT::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
        Proximo();
        return;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        Anterior();
        return;
    case Qt::Key_Escape:
        // Escape first leaves full screen and stops there; passed on to QDialog, it would also
        // close the viewer.
        if (isFullScreen()) {
            AlternaTelaCheia();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPPT::mostra(const QString &pdf)
{
    if (m_documento->load(pdf) != QPdfDocument::Error::None || Slides() == 0) {
        falhou(QStringLiteral("Não foi possível mostrar a apresentação: o arquivo convertido não pôde ser lido."));
        return;
    }
    vaiPara(0);
    emit Carregou(true);
}

void TfrmPPT::falhou(const QString &mensagem)
{
    m_mensagens.ShowMessage(mensagem);
    // Reached as well when mostra cannot read the converted file. The signal goes out before
    // close, as closing leads to the deletion of the window.
    emit Carregou(false);
    close();
}

void TfrmPPT::vaiPara(int slide)
{
    // Requests before the first slide or past the last are ignored, so Proximo on the last slide
    // does nothing.
    if (slide < 0 || slide >= Slides())
        return;
    m_vista->pageNavigator()->jump(slide, {}, m_vista->pageNavigator()->currentZoom());
    // Jumping to the page already current, as mostra may do with slide 0, need not signal a
    // change, so the label is refreshed here as well.
    atualiza();
}

void TfrmPPT::atualiza()
{
    // With 10 slides, Slide() 0 gives "Slide 1 de 10" and no previous; Slide() 9 gives "Slide 10
    // de 10" and no next, as 10 < 10 fails. With none, the label keeps its text and both buttons
    // are off.
    const int n = Slides();
    if (n > 0)
        m_pnlSlide->setText(QStringLiteral("Slide %1 de %2").arg(Slide() + 1).arg(n));
    Acao("actAnterior")->setEnabled(n > 0 && Slide() > 0);
    Acao("actProximo")->setEnabled(n > 0 && Slide() + 1 < n);
}
