#pragma once

#include "mail/MotorDeVariaveis.h"
#include "mail/SubstituicaoDeVariaveis.h"
#include "mail/ValoresDaMensagem.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ClockService;
class JetConnection;
class JetRecordset;
class MessageService;
class TdmEmails;
class TMainSettings;

// What the composer window holds while an e-mail is written, without the
// window: its state, the chosen message type and the variables its texts
// use, the event, schedule and amount, the recipients, and the personalised
// subject and body of the recipient selected.
class ComposicaoDeEmail
{
public:
    enum Status : quint8 { Compondo = 0, InserindoTipo = 1, EditandoTipo = 2, Ocioso = 3 };

    struct Destinatario
    {
        int codigo = -9999;  // -9999: typed by hand
        QString nome;        // the name shown
        QString email;       // one address
        QString tipoPessoa = QStringLiteral("F");
        QString tel;
        QString obs;
        QString endereco;
    };

    // The dialogs a body asks for once its type is chosen, in their order.
    struct Pedidos
    {
        bool evento = false;
        bool valor = false;
        bool escala = false;
    };

    ComposicaoDeEmail(TdmEmails &emails, JetConnection &db, const TMainSettings &settings, MessageService &messages,
                      const ClockService &clock);

    quint8 TipoEmail() const { return m_tipoEmail; }
    void SetTipoEmail(quint8 tipo) { m_tipoEmail = tipo; }
    quint8 FrmEmailStatus() const { return m_status; }
    void SetFrmEmailStatus(quint8 status) { m_status = status; }
    quint8 FrmEmailStatusAnterior() const { return m_statusAnterior; }
    // The state to go back to once a message type is saved or dropped.
    void LembraStatus() { m_statusAnterior = m_status == Compondo ? Compondo : Ocioso; }
    bool EstavaCriandoEmail() const { return m_estavaCriandoEmail; }
    void SetEstavaCriandoEmail(bool criando) { m_estavaCriandoEmail = criando; }
    int CodTipoEmail() const { return m_codTipoEmail; }
    const QString &NomeTipoEmail() const { return m_nomeTipoEmail; }
    ValoresDaMensagem &Valores() { return m_valores; }
    const QStringList &VariaveisEmUso() const { return m_variaveis; }

    // "Novo E-mail...": recipients, texts and choices dropped; composing.
    void NovoEmail();
    // The type chosen in the type dialog: its subject and body become the
    // e-mail's and its variables (of the body and of the subject) the ones in
    // use; false, with nothing in use, when the type is gone.
    bool EscolheTipo(int codigo);
    static Pedidos DialogosDoCorpo(const QString &corpo);
    // Whether the body needs an event that is not chosen yet.
    bool FaltaEvento(const QString &corpoExibido, const QString &eventoExibido) const;

    const QString &Assunto() const { return m_assunto; }
    const QString &Corpo() const { return m_corpo; }
    // The body as the user typed it (free text of the blank type).
    void SetCorpoDigitado(const QString &corpo) { m_corpo = corpo; }

    // The recipients, one row per address.
    const QVector<Destinatario> &Destinatarios() const { return m_destinatarios; }
    bool JaExisteEmail(const QString &nome, const QString &email) const;
    // One row per address of the text (split at ";"); an address already
    // listed under that name and a piece without "@" are left out. The rows added.
    int IncluiDestinatario(const Destinatario &modelo, const QString &enderecos);
    // The rows of registered people (the columns of TdmEmails::DestinatariosEmail)
    // whose birth date the test accepts (empty test: all): the messages of
    // those already listed, and the lines of those without a valid address.
    QStringList IncluiCadastrados(const JetRecordset &pessoas,
                                  const std::function<bool(const QDate &nascimento)> &aceita = {});
    // A subject about the program's support gets the support mailbox as its
    // recipient; the row added, or -1.
    int IncluiSuporte(const QString &assunto);
    // The performers of the event (TdmEmails::ParticipantesLocaisDoEvento):
    // the messages of those without a valid address.
    QStringList IncluiParticipantesDoEvento(const JetRecordset &participantes);
    // The music programme's attachments of each performer: his song files in
    // the event's songs (those on disk) and his teams' song files; the
    // messages of his files that are not on disk.
    QStringList AnexaProgramacao(const JetRecordset &participantes);
    void RemoveDestinatario(int indice);
    void RemoveTodos() { m_destinatarios.clear(); }
    // "Destinatários" or "Destinatários(n)".
    QString LegendaDestinatarios() const;

    // The personalised subject and body of a recipient; for the blank type
    // the body stays as typed.
    SubstituicaoDeVariaveis::Texto SubstituiVariaveis(int indice);
    // Every recipient previewed in check mode: the missing-values list (its
    // two header lines, then one line per missing value).
    QStringList Verifica();

private:
    TdmEmails &m_emails;
    JetConnection &m_db;
    const TMainSettings &m_settings;
    MotorDeVariaveis m_motor;
    ValoresDaMensagem m_valores;
    quint8 m_tipoEmail = 1;
    quint8 m_status = Ocioso;
    quint8 m_statusAnterior = Ocioso;
    bool m_estavaCriandoEmail = false;
    int m_codTipoEmail = 0;
    QString m_nomeTipoEmail;
    QString m_assunto;
    QString m_corpo;
    QStringList m_variaveis;
    QVector<Destinatario> m_destinatarios;
};
