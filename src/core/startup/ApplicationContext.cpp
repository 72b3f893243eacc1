/*
 * Keeps the start-up objects in a list in creation order, with a mark of how many existed when the
 * session opened, so that teardown can place the session among them.
 */
#include "core/startup/ApplicationContext.h"

#include "core/security/TSessao.h"

#include <QCoreApplication>

#include <stdexcept>

ApplicationContext::ApplicationContext(QString programFolder, AppServices services)
    : m_programFolder(std::move(programFolder))
    , m_services(services)
{
}

ApplicationContext::~ApplicationContext()
{
    // Member destruction alone would free m_sessao before m_owned, while objects created after the
    // session still exist.
    ReleaseAll();
}

void ApplicationContext::SetMainWindow(std::unique_ptr<QWidget> window)
{
    m_mainWindow = Own(std::move(window));
}

void ApplicationContext::AbreSessao(std::unique_ptr<TSessao> sessao)
{
    m_sessao = std::move(sessao);
    m_ownedBeforeSessao = m_owned.size();
}

TSessao &ApplicationContext::Sessao() const
{
    if (!m_sessao)
        throw std::logic_error("no session before the login");
    return *m_sessao;
}

void ApplicationContext::ReleaseAll()
{
    m_mainWindow = nullptr;
    // With 2 objects at the session's opening and 5 now, three go here, then the session, then the
    // first two.
    while (m_owned.size() > m_ownedBeforeSessao)
        m_owned.pop_back();
    m_sessao.reset();
    m_ownedBeforeSessao = 0;
    while (!m_owned.empty())
        m_owned.pop_back();
}

void ApplicationContext::Terminate()
{
    m_terminated = true;
    QCoreApplication::quit();
}
