/*
 * Sends one message at a time over SMTP with libcurl, blocking the calling thread until the server
 * takes it or the attempt fails. The curl handle in m_curl carries the open connection from one
 * call of Envia to the next: its options are wiped and set again for each message. While curl
 * works it calls back here for the message bytes and to ask whether to give up, which is how a
 * flag set from another thread stops a transfer. A failure is sorted into a Falha with a text for
 * the user, and the handle is dropped.
 */
#include "mail/ConexaoSmtp.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

// The read position in the message being uploaded. The bytes are not copied, so the message must
// outlive the transfer; Envia keeps both alive until curl_easy_perform returns.
struct Leitura
{
    const QByteArray *dados;
    qsizetype posicao = 0;
};

// Called by libcurl whenever it wants more of the message. It copies what fits and moves the
// position on; returning 0 tells curl that the upload is complete. With 10 bytes to send and room
// for 8, successive calls return 8, 2 and 0.
size_t le(char *destino, size_t tamanho, size_t quantos, void *usuario)
{
    auto *leitura = static_cast<Leitura *>(usuario);
    const size_t resta = size_t(leitura->dados->size() - leitura->posicao);
    const size_t n = std::min(resta, tamanho * quantos);
    std::memcpy(destino, leitura->dados->constData() + leitura->posicao, n);
    leitura->posicao += qsizetype(n);
    return n;
}

// A non-zero result makes libcurl abort the transfer. The abort code has no case of its own in
// Envia, so an interrupted message comes back as Falha::Outra.
int progresso(void *usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic_bool *>(usuario)->load() ? 1 : 0;
}

void iniciaCurl()
{
    // The global setup of libcurl belongs to the whole process, so it runs once however many
    // connections are created, even from different threads.
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString mensagemDeConexao(const QString &servidor)
{
    return QStringLiteral("Não foi possível conectar ao servidor smtp do seu provedor (%1). Verifique se a conexão está "
                          "ativa. Caso contrário reconecte-se ao seu provedor e tente novamente.")
        .arg(servidor);
}

} // namespace

ConexaoSmtp::ConexaoSmtp()
{
    iniciaCurl();
}

ConexaoSmtp::~ConexaoSmtp()
{
    Fecha();
}

void ConexaoSmtp::Fecha()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL *>(m_curl));
    // The null pointer makes a second call harmless and tells Envia to create a new handle.
    m_curl = nullptr;
}

ConexaoSmtp::Resultado ConexaoSmtp::Envia(const Conta &conta, const QString &remetente, const QStringList &para,
                                          const QByteArray &mensagem)
{
    m_interrompe = false;
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL *curl = static_cast<CURL *>(m_curl);
    // The reset clears the options of the previous message but keeps the live connection, which is
    // what lets the next message reuse it.
    curl_easy_reset(curl);
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(conta.smtps ? QStringLiteral("smtps") : QStringLiteral("smtp"), conta.servidor)
                               .arg(conta.porta)
                               .toUtf8();
    const QByteArray de = '<' + remetente.toUtf8() + '>';
    const QByteArray usuario = conta.usuario.toUtf8();
    const QByteArray senha = conta.senha.toUtf8();
    const QByteArray certificados = conta.certificados.toUtf8();
    char erro[CURL_ERROR_SIZE] = {};
    curl_slist *destinos = nullptr;
    // curl_slist_append copies each string, so the temporary may go. The list itself is not copied
    // by the handle and can be freed only after the transfer.
    for (const QString &endereco : para)
        destinos = curl_slist_append(destinos, ('<' + endereco.trimmed().toUtf8() + '>').constData());
    Leitura leitura{&mensagem};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
    // The units differ: the connection limit is in milliseconds and the answer limit in seconds,
    // so the defaults 10000 and 30 mean 10 s and 30 s.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(conta.esperaConexaoMs));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(conta.esperaRespostaS));
    // A transfer that stops moving for the answer's time is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(conta.esperaRespostaS));
    // With CURLUSESSL_ALL the transfer fails before the login if TLS can't be had; with
    // CURLUSESSL_TRY it goes on in plain text. An account with autentica on, smtps off and
    // semTlsPermitido off demands TLS; turning semTlsPermitido on, or autentica off, only tries
    // it.
    const bool exigeTls = conta.smtps || (conta.autentica && !conta.semTlsPermitido);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(exigeTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (!certificados.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, certificados.constData());
    if (conta.autentica) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, senha.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinos);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, le);
    curl_easy_setopt(curl, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(mensagem.size()));
    // Progress is off by default in libcurl, and without this line the callback that checks
    // m_interrompe would not run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_interrompe);

    const CURLcode codigo = curl_easy_perform(curl);
    curl_slist_free_all(destinos);
    Resultado resultado;
    if (codigo == CURLE_OK) {
        resultado.enviado = true;
        return resultado;
    }
    // The error buffer holds the more precise text but may stay empty; then the general text of
    // the code is used.
    const QString detalhe = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(codigo));
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        resultado.falha = Falha::Conexao;
        resultado.motivo = mensagemDeConexao(conta.servidor);
        break;
    case CURLE_USE_SSL_FAILED:
        resultado.falha = Falha::SemTls;
        resultado.motivo = QStringLiteral("O servidor smtp %1 não oferece conexão segura (TLS): a senha não foi enviada.")
                               .arg(conta.servidor);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        resultado.falha = Falha::Tempo;
        resultado.motivo = QStringLiteral("O servidor smtp %1 não respondeu a tempo (%2).").arg(conta.servidor, detalhe);
        break;
    default: {
        // Stays 0 when the server gave no answer code, and then only the detail is shown. With a
        // code such as 550 the number is added to the text.
        long resposta = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &resposta);
        resultado.falha = Falha::Outra;
        resultado.motivo = resposta > 0 ? QStringLiteral("%1 (resposta do servidor: %2)").arg(detalhe).arg(resposta) : detalhe;
    }
    }
    // After a failure the next message starts on a new connection.
    Fecha();
    return resultado;
}
