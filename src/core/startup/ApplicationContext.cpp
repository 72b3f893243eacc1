#include "core/startup/ApplicationContext.h"

#include <QCoreApplication>

ApplicationContext::ApplicationContext(QString programFolder, AppServices services)
    : m_programFolder(std::move(programFolder))
    , m_services(services)
{
}

ApplicationContext::~ApplicationContext()
{
    ReleaseAll();
}

void ApplicationContext::SetMainWindow(std::unique_ptr<QWidget> window)
{
    m_mainWindow = Own(std::move(window));
}

void ApplicationContext::ReleaseAll()
{
    m_mainWindow = nullptr;
    while (!m_owned.empty())
        m_owned.pop_back();
}

void ApplicationContext::Terminate()
{
    m_terminated = true;
    QCoreApplication::quit();
}
