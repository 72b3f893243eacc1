#pragma once

#include "core/db/JetRecordset.h"
#include "mail/ArquivosDoParticipante.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class JetDataset;
class TSessao;

// The e-mail data module: the message types with the rules of their page
// (who may create them, which are protected, the save checks), and the
// queries the composer reads: an event's performers, the song files of a
// person or a team, the team schedule, the events to choose from, the
// attachments chosen per recipient.
class TdmEmails : public QObject
{
    Q_OBJECT

public:
    // The shared empty-field check: tells the user, brings the field forward
    // and stops the save (it throws) when the value is blank.
    using CampoStrVazio =
        std::function<void(const QString &caption, const QString &valor, const std::function<void()> &mostraCampo)>;

    // The kinds of message type, by name.
    enum Tipo : quint8 { EmBranco = 0, Comum = 1, ProgramacaoMusical = 2, RecursosDoEvento = 3, RecursosDaIgreja = 4 };

    struct TipoDeMensagem
    {
        int codigo = 0;
        QString nome;
        QString assunto;
        QString corpo;
        QString sistema;
    };

    // Where the save sends the user back to when a field is refused.
    struct Campos
    {
        std::function<void()> nome;
        std::function<void()> corpo;
        std::function<void()> assunto;
    };

    TdmEmails(TSessao &sessao, CampoStrVazio campoStrVazio, QObject *parent = nullptr);
    ~TdmEmails() override;

    static quint8 RetornaTipoEmail(const QString &nome);

    // The message types, by name.
    void AbreTipos();
    JetDataset &cdsFormatoMensagens() { return *m_tipos; }
    QStringList NomesDosTipos() const;
    bool LocalizaTipo(const QString &nome);
    bool LocalizaTipoPorCodigo(int codigo);
    TipoDeMensagem TipoAtual() const;
    bool EditandoTipo() const;

    // The commands of the page; each tells the user why it refuses.
    bool NovoTipo();
    bool AlteraTipo();
    bool ExcluiTipo();
    bool SalvaTipo(const TipoDeMensagem &digitado, const Campos &campos);
    void CancelaTipo();

    // Performers of an event (persons with a function in its songs, members
    // of the teams of its songs and persons with a function in the event):
    // Codigo, NomeParticipante, Sexo, Email100, NomeEmail, Obs, Tel, TipoPessoa, EnderecoCompleto.
    JetRecordset ParticipantesLocaisDoEvento(int codEvento);
    // Song files (Codigo, CaminhoArquivo) of the event's songs associated with the person.
    JetRecordset ArquivosDaMusicaEDoParticipante(int codEvento, int codPessoa);
    // Song files associated with a team.
    JetRecordset ArquivosDaMusicaEDaEquipe(int codEquipe);
    // The events to choose from (Codigo, Nome, NomeAgenda, NomeTipoEvento, DataInicial), newest first.
    JetRecordset Eventos();
    // The place of an event: the person or organisation of an external one,
    // the material resource of an internal one; empty when none.
    QString LocalDoEvento(int codEvento);
    // The teams (Codigo, Nome), by name.
    JetRecordset Equipes();
    // The people with an e-mail address (Codigo, Nome), by name.
    JetRecordset PessoasComEmail();
    // The statement of the recipients' rows, with a condition on Participantes.
    static QString SQLDestinatariosEmail(const QString &condicao);
    // The recipients' rows a chooser's statement gives.
    JetRecordset DestinatariosEmail(const QString &sql, const QVariantMap &valores);

    // The mail account of a user (Usuarios): whether the server asks for a
    // login, the sender's name and address, the server ("host" or "host:port") and the login.
    struct ContaDoUsuario
    {
        bool autentica = false;
        QString nomeOrigem;
        QString smtp;
        QString email;
        QString login;
    };
    ContaDoUsuario LeConta(const QString &userName);
    // The teams a person belongs to.
    QList<int> EquipesDoParticipante(int codPessoa);

    ArquivosDoParticipante &cdsArquivosDoParticipante() { return m_anexos; }

private:
    bool aplica();

    TSessao &m_sessao;
    CampoStrVazio m_campoStrVazio;
    std::unique_ptr<JetDataset> m_tipos;
    ArquivosDoParticipante m_anexos;
};
