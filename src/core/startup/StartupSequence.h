#pragma once

#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class ApplicationContext;

// The start-up of the program, stage by stage: the splash window and the
// title, the modules up to and including the security module's start (which
// logs the user in), the connection module, the main window, the remaining
// modules and forms, then the message loop. The abort flag is checked after
// the first stage and after the main window; an abort frees what exists and
// skips the loop. The hourglass shows until the main window is up; the arrow
// is back when Run returns, whatever happened.
class StartupSequence
{
public:
    using Create = std::function<void(ApplicationContext &)>;
    using CreateWindow = std::function<std::unique_ptr<QWidget>(ApplicationContext &)>;

    explicit StartupSequence(ApplicationContext &context) : m_context(context) {}

    QVector<Create> firstModules;      // the security module first
    QVector<Create> connectionModules; // the connection module and its companions
    CreateWindow mainWindow;
    QVector<Create> laterModules;      // the modules and forms the main window's first show uses
    std::function<int()> messageLoop;  // the application's event loop when unset

    // The exit code of the message loop, or 0 when it did not run.
    int Run();

private:
    void createAll(const QVector<Create> &modules);
    bool createMainWindow();

    ApplicationContext &m_context;
};
