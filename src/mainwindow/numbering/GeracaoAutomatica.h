#pragma once

#include <QString>

#include <functional>

class JetRecordset;
class MessageService;
struct BoolKey;
class TMainSettings;
class TSessao;

// The renumbering, over the whole database, of the people's identification
// numbers, the contributors' codes and the material resources' asset
// numbers. Each run is one transaction: a failure leaves every number as it
// was and records nothing. Once a run succeeded, the shared settings say so
// and new records get their numbers automatically.
class GeracaoAutomatica
{
public:
    struct Contexto
    {
        Contexto(TSessao &s, TMainSettings &settings) : sessao(s), settings(settings) {}

        TSessao &sessao;
        TMainSettings &settings;
        MessageService *messages = nullptr;
        QString sharedIniPath;
        std::function<void()> releDadosPessoas;   // the people lists read again
        std::function<void()> releDadosRecursos;  // the resource lists read again
    };

    explicit GeracaoAutomatica(Contexto contexto) : m_ctx(std::move(contexto)) {}

    // Only on the principal station, while browsing.
    static bool Habilitado(bool navegando, const QString &tipoEstacao);

    bool actGeraNumIdExecute();
    bool actGeraCodContribExecute();
    bool actGeraNumPatrimExecute();

private:
    bool pergunta(const QString &text) const;
    bool executa(const QString &permissao, const QString &confirmacao, const std::function<void()> &work);
    void gravaFeito(void (TMainSettings::*property)(const bool &), const BoolKey &key);
    void numera(const JetRecordset &rows, const QString &update, int width, const std::function<bool(int row)> &skip);

    Contexto m_ctx;
};
