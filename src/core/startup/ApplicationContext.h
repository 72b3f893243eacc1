#pragma once

#include "core/services/AppServices.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class MessageService;
class TSessao;
class TdmConn;
class TdmSeguranca;

// The running program: its folder, the platform services, and the data
// modules and long-lived forms that the program body creates, which reach
// each other through it. It owns them and frees them in the reverse order of
// their creation.
//
// A module or form joins as its subsystem lands: the program body creates it
// in its place of the start-up order and hands it over with Own, and a
// pointer to it is added here, named as the system names it.
class ApplicationContext
{
public:
    ApplicationContext(QString programFolder, AppServices services);
    ~ApplicationContext();
    ApplicationContext(const ApplicationContext &) = delete;
    ApplicationContext &operator=(const ApplicationContext &) = delete;

    // The folder of the executables, where the settings files live.
    const QString &programFolder() const { return m_programFolder; }
    const AppServices &services() const { return m_services; }
    MessageService &messages() const { return *m_services.messages; }

    // Takes over a module or form created by the start-up.
    template <typename T> T *Own(std::unique_ptr<T> object)
    {
        T *raw = object.get();
        m_owned.push_back(std::move(object));
        return raw;
    }
    // The first window the body creates; closing it ends the message loop.
    QWidget *MainWindow() const { return m_mainWindow; }
    void SetMainWindow(std::unique_ptr<QWidget> window);
    // Frees every module and form, the last created first.
    void ReleaseAll();
    int ownedCount() const { return int(m_owned.size()); }

    // The session of the logged user, opened after the login. Everything
    // created after it is freed before it, so that nobody outlives it.
    void AbreSessao(std::unique_ptr<TSessao> sessao);
    bool SessaoAberta() const { return bool(m_sessao); }
    // The open session; throws std::logic_error before the login.
    TSessao &Sessao() const;

    // The modules, as the system names them (set when the body creates them).
    TdmSeguranca *dmSeguranca = nullptr;
    TdmConn *dmConn = nullptr;

    // The status line of the splash window while it is up; does nothing after.
    std::function<void(const QString &)> statusLine = [](const QString &) {};

    // The application's terminate request: a running message loop ends, and
    // one that has not started yet will not run.
    void Terminate();
    bool Terminated() const { return m_terminated; }

private:
    QString m_programFolder;
    AppServices m_services;
    std::vector<std::unique_ptr<QObject>> m_owned;
    QWidget *m_mainWindow = nullptr;
    bool m_terminated = false;
    std::unique_ptr<TSessao> m_sessao;
    size_t m_ownedBeforeSessao = 0;
};
