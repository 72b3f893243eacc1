#pragma once

#include <QString>

#include <functional>

class JetConnection;
class MessageService;

// "KTV Digital" of the utilities' import menu: the partner hymnal must exist,
// the shared settings file (which keeps the import's progress) must be
// reachable, and the user chooses the folder that holds the edition (the
// disc, or a folder the archives were copied to); then the import window opens.
class AcaoKTVDigital
{
public:
    struct Contexto
    {
        JetConnection &db;
        MessageService &mensagens;
        std::function<QString()> caminhoIniRemoto;
        std::function<void(const QString &pastaOrigem)> abreJanela;
    };

    explicit AcaoKTVDigital(Contexto ctx) : m_ctx(std::move(ctx)) {}
    void KTVDigital1Click();

private:
    // The edition's folder chosen by the user; empty when the user gave up.
    QString escolhePasta();

    Contexto m_ctx;
};
