#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Downloads over HTTPS only, through libcurl in a worker thread: the caller
// waits in a local event loop, so the window stays responsive, and Cancela
// stops the transfer at once. A transfer that receives nothing for the
// configured time ends as an error instead of hanging.
class DownloadHttps : public QObject
{
    Q_OBJECT

public:
    struct Opcoes
    {
        QString certificadosCA;        // a CA bundle of this installation; empty: the system's
        int segundosSemDados = 30;     // a transfer that stalls this long fails
        int segundosDeConexao = 15;
    };

    enum class Resultado { Ok, Cancelado, NaoEncontrado, ErroHttp, ErroDeRede, EnderecoRecusado };

    struct Retorno
    {
        Resultado resultado = Resultado::ErroDeRede;
        long codigoHttp = 0;
        QString erro;       // in the user's words
        QByteArray corpo;   // the text asked for (Texto only)
        bool ok() const { return resultado == Resultado::Ok; }
    };

    explicit DownloadHttps(Opcoes opcoes, QObject *parent = nullptr);

    // A short text (the version on the server); "Cache-Control: no-cache".
    Retorno Texto(const QString &url);
    // The body into a file (created or overwritten); progress(received, total)
    // on the caller's thread, total 0 while unknown.
    Retorno Arquivo(const QString &url, const QString &destino,
                    const std::function<void(qint64, qint64)> &progresso = {});
    // Whether one of the addresses answers a connection (TLS included).
    bool Alcanca(const QStringList &urls);
    void Cancela() { m_cancelado = true; }

    static bool EnderecoSeguro(const QString &url);

    // One transfer as the worker and libcurl's callbacks share it.
    struct Transferencia;

private:
    Retorno executa(Transferencia &t);

    Opcoes m_opcoes;
    std::atomic<bool> m_cancelado{false};
};
