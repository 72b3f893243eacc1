/*
 * Runs the start-up stages in order over one shared ApplicationContext. Status text reaches the
 * splash window through that context, and an abort or a missing main window empties it and returns
 * 0 before the loop.
 */
#include "core/startup/StartupSequence.h"

#include "core/forms/formSplashQuorvelleNew.h"
#include "core/security/AbortFlag.h"
#include "core/services/MessageService.h"
#include "core/startup/ApplicationContext.h"
#include "core/startup/QuorvelleVersion.h"
#include "core/startup/ScreenCursor.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The arrow comes back however the start-up ends.
struct DefaultCursorAtEnd
{
    ~DefaultCursorAtEnd() { ScreenCursor::SetDefault(); }
};

} // namespace

int StartupSequence::Run()
{
    // Declared before the splash, so it is destroyed after it, also when an exception unwinds Run.
    const DefaultCursorAtEnd cursorAtEnd;
    ScreenCursor::SetHourglass();

    auto splash = std::make_unique<TfrmSplashQuorvelleNew>(m_context.programFolder());
    splash->show();
    // The message loop has not started, so the window is painted at once here.
    splash->repaint();
    // The context keeps this function after the splash is gone; the QPointer is null by then and
    // the call does nothing.
    m_context.statusLine = [shown = QPointer<TfrmSplashQuorvelleNew>(splash.get())](const QString &text) {
        if (shown)
            shown->MostraStatus(text);
    };

    ScreenCursor::SetHourglass();
    QCoreApplication::setApplicationName(QuorvelleVersion::ApplicationTitle());

    createAll(firstModules);
    if (AbortFlag::IsSet()) {
        m_context.ReleaseAll();
        return 0;
    }

    createAll(connectionModules);
    // A main window that could not be made leaves nothing to close the loop
    // with: the program ends as after an abort.
    if (!createMainWindow() || AbortFlag::IsSet()) {
        m_context.ReleaseAll();
        return 0;
    }

    createAll(laterModules);
    ScreenCursor::SetHourglass();
    splash.reset();
    // Qt ignores a quit sent before the loop runs, so a Terminate during the stages is honoured
    // through this flag.
    if (m_context.Terminated())
        return 0;

    m_context.MainWindow()->show();
    ScreenCursor::SetDefault();
    return messageLoop ? messageLoop() : QCoreApplication::exec();
}

void StartupSequence::createAll(const QVector<Create> &modules)
{
    for (const Create &create : modules)
        create(m_context);
}

bool StartupSequence::createMainWindow()
{
    if (!mainWindow)
        return false;
    // Covers the window's factory and its hand-over; exceptions from createAll are not caught
    // here.
    try {
        std::unique_ptr<QWidget> window = mainWindow(m_context);
        if (!window)
            return false;
        m_context.SetMainWindow(std::move(window));
        return true;
    } catch (...) {
        m_context.messages().ShowMessage(QStringLiteral("dpr"));
        return false;
    }
}
