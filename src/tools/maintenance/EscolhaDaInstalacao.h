#pragma once

#include <QString>

#include <functional>

class MessageService;
class ProcessService;

// What Launchpick does with the kind of installation the user chose: the
// first installation of a single computer and an update offer to start the
// main program, the first installation of a network starts the local
// settings editor. A program already running on this computer (it holds its
// own lock) is not started a second time.
class EscolhaDaInstalacao
{
public:
    enum Item { Nenhum = 0, Monousuario = 1, Rede = 2, Atualizacao = 3 };

    struct Contexto
    {
        MessageService *messages = nullptr;
        ProcessService *processes = nullptr;
        QString programFolder; // ends with "/"
        // Whether the program of this name runs now (by its lock).
        std::function<bool(const QString &programa)> emExecucao;
    };

    explicit EscolhaDaInstalacao(Contexto contexto);

    // "Continua"; true when the window closes.
    bool Continua(int item);
    // "Ajuda" and F1.
    void Ajuda();

    static QString ProgramaPrincipal() { return QStringLiteral("quorvelle"); }
    static QString ProgramaConfiguracaoLocal() { return QStringLiteral("Locsetter"); }

private:
    void inicia(const QString &programa);

    Contexto m_ctx;
};
