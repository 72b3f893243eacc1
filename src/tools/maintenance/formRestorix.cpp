/*
 * Gives the restore module a window: the menu starts its two actions, and its callbacks write back
 * to the log pane and the status bar. The actions run inside the menu's slot, so the window stays
 * alive during a restore only because the module asks it to process events.
 */
#include "tools/maintenance/formRestorix.h"

#include "core/helpers/HourglassCursor.h"
#include "core/services/ProcessService.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

// m_log is declared before m_dm and so is created first; the callbacks given to m_dm write to that
// pane.
TfrmRestorix::TfrmRestorix(MessageService &messages, ProcessService &processes, const QString &programFolder,
                           QWidget *parent)
    : QMainWindow(parent), m_processes(processes), m_programFolder(programFolder),
      m_log(new QPlainTextEdit), m_dm(contexto(messages, programFolder))
{
    setObjectName(QStringLiteral("frmRestorix"));
    setWindowTitle(QStringLiteral("Quorvelle - Restauração dos Dados"));
    auto *painel = new QGroupBox(QStringLiteral(" Log da restauração"));
    auto *layout = new QVBoxLayout(painel);
    m_log->setObjectName(QStringLiteral("memLog"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_log);
    setCentralWidget(painel);
    // The first call creates the status bar, so it takes its place in the window before any text
    // arrives.
    statusBar();
    criaMenu();
    resize(640, 420);
}

TdmRestorix::Contexto TfrmRestorix::contexto(MessageService &messages, const QString &programFolder)
{
    TdmRestorix::Contexto c;
    c.messages = &messages;
    c.programFolder = programFolder;
    c.linhaDoLog = [this](const QString &line) { m_log->appendPlainText(line); };
    c.logLimpo = [this] { m_log->clear(); };
    c.status = [this](const QString &text) { statusBar()->showMessage(text); };
    // Handles everything pending, input as well as painting, and not just the repaint of the text.
    c.processaEventos = [] { QCoreApplication::processEvents(); };
    return c;
}

void TfrmRestorix::criaMenu()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Restauração"));
    QAction *banco = menu->addAction(QStringLiteral("&Banco de Dados"));
    banco->setObjectName(QStringLiteral("actRestoreBD"));
    connect(banco, &QAction::triggered, this, [this] { m_dm.actRestoreBDExecute(); });
    QAction *arquivos = menu->addAction(QStringLiteral("&Arquivos"));
    arquivos->setObjectName(QStringLiteral("actRestoreArquivos"));
    connect(arquivos, &QAction::triggered, this, [this] { m_dm.actRestoreArquivosExecute(); });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("&Sair")), &QAction::triggered, this, &QWidget::close);
}

// F1 is consumed here; other keys must reach the base class to keep their usual handling.
void TfrmRestorix::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        abreAjuda();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// A help page that cannot be opened is passed over.
void TfrmRestorix::abreAjuda()
{
    HourglassCursor hourglass;
    // The path is joined without a separator, so it relies on the folder ending with "/": "/q/"
    // gives "/q/Help/UtilitarioRestauracao.htm".
    m_processes.OpenDocument(m_programFolder + QStringLiteral("Help/UtilitarioRestauracao.htm"));
}
