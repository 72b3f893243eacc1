#pragma once

#include "mail/ConexaoSmtp.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

class ArquivosDoParticipante;
class ClockService;
class ComposicaoDeEmail;
class EnvioDeEmails;
class JetConnection;

// The sending of the composer's e-mail: to the selected recipient at once,
// or to every recipient in turn at the configured pace, in the sending
// thread while the window stays free. A recipient whose message went is
// taken off the list; one whose message failed or was refused stays there
// and its reason goes to the list of failures. A series can be stopped
// between two messages.
class RemessaDeEmails : public QObject
{
    Q_OBJECT

public:
    struct Falha
    {
        QString nome;
        QString email;
        QString motivo;
    };

    RemessaDeEmails(ComposicaoDeEmail &composicao, ArquivosDoParticipante &anexos, JetConnection &db,
                    const ClockService &clock, QObject *parent = nullptr);
    ~RemessaDeEmails() override;

    void SetConta(const ConexaoSmtp::Conta &conta, const QString &enderecoOrigem, const QString &nomeOrigem);
    ConexaoSmtp::Conta &Conta() { return m_conta; }
    // The time between the starts of two messages of a series.
    void SetIntervalo(int ms) { m_intervaloMs = std::max(0, ms); }
    void SetConfirmacaoDeLeitura(bool pede) { m_confirmacaoDeLeitura = pede; }

    // The attachments of a recipient: the paths of the files that exist, and their total size.
    QStringList AnexosDe(int indice, qint64 *total = nullptr) const;
    // A registered recipient whose mailbox size is set and smaller than his attachments.
    bool ExcedeCaixaPostal(int indice) const;

    // One message to a recipient now; the answer comes by Enviado.
    void EnviaSelecionado(int indice);
    // Every recipient from the given one on, in turn; the answer by SerieTerminou.
    void EnviaTodos(int primeiro);
    void Para();
    bool EmAndamento() const { return m_serie || m_ocupado; }
    const QVector<Falha> &Falhas() const { return m_falhas; }
    // The failures as the user copies them.
    static QString CopiaItens(const QVector<Falha> &falhas);
    void Fecha();

signals:
    // A message of "Selecionado" went (or not, and why).
    void Enviado(int indice, bool enviado, const QString &motivo);
    // The series' count: messages done of the total.
    void Progresso(int feitos, int total);
    void DestinatariosMudaram();
    // The series ended: by itself, stopped, or because the server offers no TLS.
    void SerieTerminou(bool parada);
    // The password would go in the clear: the user decides for this server.
    void SemTls(const QString &servidor);

private:
    bool monta(int indice, QByteArray &mensagem, QString &erro) const;
    void enviaProximo();
    void chegou(int id, const ConexaoSmtp::Resultado &resultado);
    void terminaSerie(bool parada);
    QString motivoDe(int indice, const ConexaoSmtp::Resultado &resultado) const;

    ComposicaoDeEmail &m_composicao;
    ArquivosDoParticipante &m_anexos;
    JetConnection &m_db;
    const ClockService &m_clock;
    std::unique_ptr<EnvioDeEmails> m_envio;
    ConexaoSmtp::Conta m_conta;
    QString m_enderecoOrigem;
    QString m_nomeOrigem;
    int m_intervaloMs = 3000;
    bool m_confirmacaoDeLeitura = false;
    QVector<Falha> m_falhas;
    QTimer m_ritmo;
    QElapsedTimer m_desdeOUltimo;
    bool m_serie = false;
    bool m_parar = false;
    bool m_ocupado = false;
    int m_emEnvio = -1;  // the row of the message on its way
    int m_proximo = 0;
    int m_feitos = 0;
    int m_total = 0;
    int m_id = 0;
};
