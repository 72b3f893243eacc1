#pragma once

#include <QString>

#include <functional>

class JetConnection;
class MessageService;
class SharedSettings;

// What the steps of the partner hymnal's import and removal share: the
// database, the messages, the progress flags of the shared settings, the
// import folder, and where the window shows the log, the current action and
// the progress of the step.
struct ContextoImportacaoKTV
{
    JetConnection &db;
    MessageService &mensagens;
    SharedSettings &flags;
    QString pastaImportacao;  // ends with "/"
    std::function<void(const QString &)> aoRegistrar;
    std::function<void(const QString &)> aoMudarStatus;
    std::function<void(int feitos, int total)> aoProgredir;
    std::function<void()> aoMostrarLog;

    void Log(const QString &linha) const;
    void Status(const QString &texto) const;
    void Progresso(int feitos, int total) const;
    // A Yes/No question; true for Yes.
    bool Pergunta(const QString &texto) const;
    // The per-record problems of a step were logged: the user is told to read the log.
    void AvisaErrosNoLog() const;
    QString Arquivo(const QString &nome) const { return pastaImportacao + nome; }

    static const QString kAlgunsErros;
};
