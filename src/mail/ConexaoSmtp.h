#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

// One connection to the mail server of the user's account, kept open from
// one message to the next. TLS from the start on SMTPS, STARTTLS when the
// server offers it; the password goes only over TLS unless the user allowed
// this server otherwise. Each wait has its limit, so a server that stalls
// ends in a message. Blocking: it runs in the sending thread.
class ConexaoSmtp
{
public:
    struct Conta
    {
        QString servidor;
        int porta = 25;
        bool smtps = false;  // TLS from the first byte (usually port 465)
        bool autentica = false;
        QString usuario;
        QString senha;
        // The user allowed the password over a plain connection to this server.
        bool semTlsPermitido = false;
        // A file of certificates to trust instead of the system's (empty: the system's).
        QString certificados;
        int esperaConexaoMs = 10000;
        int esperaRespostaS = 30;
    };

    enum class Falha { Nenhuma, Conexao, SemTls, Tempo, Outra };

    struct Resultado
    {
        bool enviado = false;
        Falha falha = Falha::Nenhuma;
        QString motivo;
    };

    ConexaoSmtp();
    ~ConexaoSmtp();
    ConexaoSmtp(const ConexaoSmtp &) = delete;
    ConexaoSmtp &operator=(const ConexaoSmtp &) = delete;

    Resultado Envia(const Conta &conta, const QString &remetente, const QStringList &para, const QByteArray &mensagem);
    // Closes the connection (the next message opens a new one).
    void Fecha();
    // Makes a message on its way give up at the next chance.
    void Interrompe() { m_interrompe = true; }

private:
    void *m_curl = nullptr;
    std::atomic_bool m_interrompe{false};
};
