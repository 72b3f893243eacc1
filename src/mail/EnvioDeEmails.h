#pragma once

#include "mail/ConexaoSmtp.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// The sending thread: it holds the one connection and sends the messages it
// is handed, one after another, while the window stays free; each result
// comes back to the window's thread.
class EnvioDeEmails : public QObject
{
    Q_OBJECT

public:
    explicit EnvioDeEmails(QObject *parent = nullptr);
    ~EnvioDeEmails() override;

    // Queued behind any message on its way.
    void Envia(int id, const ConexaoSmtp::Conta &conta, const QString &remetente, const QStringList &para,
               const QByteArray &mensagem);
    void Fecha();
    int Pendentes() const { return m_pendentes; }

signals:
    void Enviado(int id, const ConexaoSmtp::Resultado &resultado);

private:
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<QObject> m_trabalhador;  // lives in the thread
    std::shared_ptr<ConexaoSmtp> m_conexao;
    int m_pendentes = 0;
};
