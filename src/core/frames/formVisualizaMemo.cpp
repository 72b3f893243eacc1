/*
 * Presents a stored text in the memo inherited from VisualizadorDeTexto, with copy and select-all
 * commands. SetTexto only keeps the string: the memo and the window title are filled on each show
 * event, so a text set while the dialog is visible waits for the next one.
 */
#include "core/frames/formVisualizaMemo.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmVisualizaMemo::TfrmVisualizaMemo(ClipboardService *clipboard, const QString &applicationTitle,
                                     QWidget *parent)
    : VisualizadorDeTexto(clipboard, parent), m_titulo(applicationTitle)
{
    setObjectName(QStringLiteral("frmVisualizaMemo"));
    Memo()->setObjectName(QStringLiteral("mmVisualiza"));
    // Long lines run on instead of wrapping, which gives the horizontal scroll bar something to
    // scroll.
    Memo()->setLineWrapMode(QTextEdit::NoWrap);
    Memo()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *bar = new QToolBar(this);
    m_copiar = bar->addAction(QStringLiteral("Copiar"), this, &TfrmVisualizaMemo::CopiaSelecao);
    m_selecionarTudo = bar->addAction(QStringLiteral("Selecionar Tudo"), this, &TfrmVisualizaMemo::SelecionaTudo);
    // The same commands in the text's context menu.
    Memo()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The tool bar and the context menu share the same action objects, so a change to one shows in
    // both.
    Memo()->addAction(m_copiar);
    Memo()->addAction(m_selecionarTudo);

    QPushButton *sair = botao(QStringLiteral("btnSair"), QStringLiteral("Sair"));
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(Memo());
    layout->addLayout(buttons);
    resize(600, 460);
}

void TfrmVisualizaMemo::showEvent(QShowEvent *event)
{
    setWindowTitle(m_titulo);
    mostraTexto(m_texto);
    // The base class runs last, with the title and the text already in place.
    VisualizadorDeTexto::showEvent(event);
}
