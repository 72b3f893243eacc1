/*
 * Runs the blocking SMTP connection in a thread of its own. Envia posts a job to an object living
 * in that thread, whose event loop takes the jobs in order; the result is posted back to the
 * window's thread, where the counter goes down and Enviado is emitted.
 */
#include "mail/EnvioDeEmails.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

EnvioDeEmails::EnvioDeEmails(QObject *parent)
    : QObject(parent), m_thread(std::make_unique<QThread>()), m_trabalhador(std::make_unique<QObject>()),
      m_conexao(std::make_shared<ConexaoSmtp>())
{
    m_thread->setObjectName(QStringLiteral("EnvioDeEmails"));
    m_trabalhador->moveToThread(m_thread.get());
    m_thread->start();
}

EnvioDeEmails::~EnvioDeEmails()
{
    // The flag is set directly, not queued, because the thread may be busy inside a message;
    // otherwise wait() would last until that message ended by itself.
    m_conexao->Interrompe();
    QMetaObject::invokeMethod(m_trabalhador.get(), [c = m_conexao] { c->Fecha(); }, Qt::QueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // The worker object belongs to the finished thread; it is deleted here.
    m_trabalhador.reset();
}

void EnvioDeEmails::Envia(int id, const ConexaoSmtp::Conta &conta, const QString &remetente, const QStringList &para,
                          const QByteArray &mensagem)
{
    ++m_pendentes;
    QPointer<EnvioDeEmails> janela(this);
    QMetaObject::invokeMethod(
        m_trabalhador.get(),
        [janela, c = m_conexao, id, conta, remetente, para, mensagem] {
            const ConexaoSmtp::Resultado resultado = c->Envia(conta, remetente, para, mensagem);
            if (!janela)
                return;
            // The second hop keeps m_pendentes and the signal in the window's thread, so the
            // counter needs no lock.
            QMetaObject::invokeMethod(
                janela.data(),
                [janela, id, resultado] {
                    if (!janela)
                        return;
                    --janela->m_pendentes;
                    emit janela->Enviado(id, resultado);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void EnvioDeEmails::Fecha()
{
    QMetaObject::invokeMethod(m_trabalhador.get(), [c = m_conexao] { c->Fecha(); }, Qt::QueuedConnection);
}
