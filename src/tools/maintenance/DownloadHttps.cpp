/*
 * Runs one libcurl transfer at a time in a worker thread while the caller waits in a local event
 * loop. Texto, Arquivo and Alcanca each fill a Transferencia and hand it to executa, which sets up
 * the handle, starts the worker and turns the result code into a Retorno. During the transfer the
 * callbacks write into that Transferencia, and the caller's timer reads its atomic counters.
 * Cancela only sets a flag, which the progress callback reads to stop libcurl.
 */
#include "tools/maintenance/DownloadHttps.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <thread>

// Lives on the stack of the calling method; executa joins the worker before it returns, so the
// callbacks' pointer to it stays valid. The counters are atomic because the caller's thread reads
// them during the transfer, whereas corpo is read only after the join.
struct DownloadHttps::Transferencia
{
    QString url;
    QFile *arquivo = nullptr;
    bool somenteConexao = false;
    bool semCache = false;
    QByteArray corpo;
    std::atomic<qint64> recebidos{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> *cancelado = nullptr;
};

namespace {

constexpr qint64 kLimiteDoTexto = 64 * 1024;

// Returning fewer bytes than were handed over makes libcurl end with CURLE_WRITE_ERROR.
size_t grava(char *dados, size_t tamanho, size_t quantos, void *estado)
{
    auto *t = static_cast<DownloadHttps::Transferencia *>(estado);
    const qint64 bytes = qint64(tamanho * quantos);
    if (t->arquivo)
        return t->arquivo->write(dados, bytes) == bytes ? size_t(bytes) : 0;
    // With 65000 bytes held, a block of 1000 would make 66000, above 65536, so it is refused whole
    // and the transfer fails.
    if (t->corpo.size() + bytes > kLimiteDoTexto)
        return 0;
    t->corpo.append(dados, bytes);
    return size_t(bytes);
}

int andamento(void *estado, curl_off_t total, curl_off_t recebidos, curl_off_t, curl_off_t)
{
    auto *t = static_cast<DownloadHttps::Transferencia *>(estado);
    t->total = qint64(total);
    t->recebidos = qint64(recebidos);
    // Any value other than 0 makes libcurl stop with CURLE_ABORTED_BY_CALLBACK.
    return t->cancelado->load() ? 1 : 0;
}

QString motivo(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("o endereço do servidor não foi encontrado");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("não foi possível conectar ao servidor");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("o servidor parou de responder");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("o certificado do servidor não pôde ser verificado");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("a conexão segura com o servidor falhou");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("não foi possível gravar o que foi recebido");
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("a conexão foi interrompida");
    default:
        // Codes without a sentence of their own show their number: CURLE_FAILED_INIT gives "erro 2
        // na transferência".
        return QStringLiteral("erro %1 na transferência").arg(int(codigo));
    }
}

struct FechaCurl
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

} // namespace

DownloadHttps::DownloadHttps(Opcoes opcoes, QObject *parent) : QObject(parent), m_opcoes(std::move(opcoes)) {}

bool DownloadHttps::EnderecoSeguro(const QString &url)
{
    const QUrl endereco(url, QUrl::StrictMode);
    return endereco.isValid() && endereco.scheme() == QLatin1String("https") && !endereco.host().isEmpty()
           && url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

DownloadHttps::Retorno DownloadHttps::Texto(const QString &url)
{
    Transferencia t;
    t.url = url;
    // With arquivo left null, grava collects the body in memory, up to kLimiteDoTexto.
    t.semCache = true;
    Retorno r = executa(t);
    if (r.ok())
        r.corpo = t.corpo;
    return r;
}

DownloadHttps::Retorno DownloadHttps::Arquivo(const QString &url, const QString &destino,
                                              const std::function<void(qint64, qint64)> &progresso)
{
    QFile arquivo(destino);
    // The destination is emptied before the transfer starts and stays on disk after a failure, so
    // its content counts only when the result is ok.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {Resultado::ErroDeRede, 0, QStringLiteral("não foi possível criar o arquivo \"%1\"").arg(destino), {}};
    Transferencia t;
    t.url = url;
    t.arquivo = &arquivo;
    // The window shows what came in while the worker receives it.
    QTimer relogio;
    // Starts at -1 so that the first tick reports even 0 bytes received.
    qint64 mostrado = -1;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (progresso && t.recebidos != mostrado) {
            mostrado = t.recebidos;
            progresso(t.recebidos, t.total);
        }
    });
    // The ticks are delivered by the event loop inside executa, which keeps progresso on the
    // caller's thread.
    relogio.start(100);
    Retorno r = executa(t);
    relogio.stop();
    // Bytes that came in after the last tick would otherwise go unreported.
    if (progresso && r.ok())
        progresso(t.recebidos, t.total);
    // QFile buffers its writes, so a full disk may show only here; an earlier error is kept, being
    // closer to the cause.
    if (!arquivo.flush() && r.ok())
        r = {Resultado::ErroDeRede, 0, motivo(CURLE_WRITE_ERROR), {}};
    return r;
}

bool DownloadHttps::Alcanca(const QStringList &urls)
{
    for (const QString &url : urls) {
        Transferencia t;
        t.url = url;
        t.somenteConexao = true;
        // The first address that answers ends the search; an empty list gives false.
        if (executa(t).ok())
            return true;
    }
    return false;
}

DownloadHttps::Retorno DownloadHttps::executa(Transferencia &t)
{
    if (!EnderecoSeguro(t.url))
        return {Resultado::EnderecoRecusado, 0,
                QStringLiteral("o endereço \"%1\" não é um endereço seguro (https://)").arg(t.url), {}};
    // Cleared for each transfer, so a Cancela from before this point has no effect on it.
    m_cancelado = false;
    t.cancelado = &m_cancelado;
    std::unique_ptr<CURL, FechaCurl> curl(curl_easy_init());
    if (!curl)
        return {Resultado::ErroDeRede, 0, motivo(CURLE_FAILED_INIT), {}};
    const QByteArray url = t.url.toUtf8();
    const QByteArray ca = QFile::encodeName(m_opcoes.certificadosCA);
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // The check above sees only the first address; this one holds for every redirect, which
    // otherwise ends as CURLE_UNSUPPORTED_PROTOCOL.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Makes a status of 400 or more a failure, so that the server's error page is not stored as
    // the file.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_opcoes.segundosDeConexao));
    // Less than 1 byte per second for segundosSemDados seconds ends the transfer; there is no
    // limit on its total time, so a slow but steady one goes on.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(m_opcoes.segundosSemDados));
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, t.somenteConexao ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, grava);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // Without this libcurl never calls andamento, and neither progress nor Cancela would work.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, andamento);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_slist *cabecalhos = t.semCache ? curl_slist_append(nullptr, "Cache-Control: no-cache") : nullptr;
    if (cabecalhos)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);

    CURLcode codigo = CURLE_OK;
    QEventLoop espera;
    std::thread trabalho([&] {
        codigo = curl_easy_perform(c);
        // Queued, so the quit runs in the caller's thread; if the transfer ends before exec
        // starts, the event waits and still ends the loop.
        QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
    });
    espera.exec();
    // After the join codigo can be read, and the header list, which libcurl does not copy, can be
    // freed.
    trabalho.join();
    curl_slist_free_all(cabecalhos);

    // Stays 0 when no HTTP response came, as in a failed connection.
    long http = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &http);
    if (codigo == CURLE_OK)
        return {Resultado::Ok, http, QString(), {}};
    if (codigo == CURLE_ABORTED_BY_CALLBACK && m_cancelado)
        return {Resultado::Cancelado, http, QStringLiteral("a transferência foi cancelada"), {}};
    if (codigo == CURLE_HTTP_RETURNED_ERROR)
        return {http == 404 ? Resultado::NaoEncontrado : Resultado::ErroHttp, http,
                http == 404 ? QStringLiteral("not found")
                            : QStringLiteral("o servidor respondeu com o erro HTTP %1").arg(http),
                {}};
    if (codigo == CURLE_UNSUPPORTED_PROTOCOL)
        return {Resultado::EnderecoRecusado, http, QStringLiteral("o servidor tentou levar a um endereço que não é seguro"), {}};
    return {Resultado::ErroDeRede, http, motivo(codigo), {}};
}
