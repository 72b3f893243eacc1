#pragma once

#include "mail/CredenciaisDoEmail.h"
#include "mainwindow/registry/Subsystem.h"

#include <functional>
#include <memory>

class ClipboardService;
class ClockService;
class U_ChangeNode;
class EscolhaDeDestinatarios;
class QDialog;
class TdmEmails;
class TfrmConfigEmailProgramacaoMusical;
class TMainSettings;
class TSessao;
class VariaveisDasCartas;
class VariaveisDoGerenciador;

// E-mail in the main window: "Mala Direta > Via E-mail" and the tool bar's
// "Gerenciador de E-mails..." open the composer, with its message types and
// the template variables of the messages.
class MailSubsystem : public Subsystem
{
    Q_OBJECT

public:
    // How a help page under the program folder is opened.
    explicit MailSubsystem(std::function<void(const QString &pagina)> abreAjuda);
    ~MailSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;
    // The people filter that chooses registered recipients (none: one person at a time).
    void SetEscolhaDeDestinatarios(EscolhaDeDestinatarios *escolha) { m_escolha = escolha; }
    // Where "Copia Itens" of the failures' list puts its text.
    void SetClipboard(ClipboardService *clipboard) { m_clipboard = clipboard; }

    // The composer (made on first use and kept), shown; false without the permission.
    bool MostraGerenciador();
    // From an event of the tree: a new composer about that event, of the
    // kind of message (music programme, the event's or the church's
    // resources), which from then on is the one every command addresses.
    bool MostraGerenciadorDoEvento(int codEvento, quint8 tipoEmail);
    // Null before the first showing.
    TfrmConfigEmailProgramacaoMusical *Gerenciador() const { return m_janela.get(); }
    TdmEmails *Emails() const { return m_emails.get(); }
    // The letters' variables, with the composer's event, amount, team and
    // period (the composer made, not shown, when it is needed); null before
    // Registra.
    VariaveisDasCartas *Cartas();
    // How the composer's dialogs are shown modally (tests answer them in place).
    void SetExecutor(std::function<int(QDialog &)> executor);

private:
    std::unique_ptr<TfrmConfigEmailProgramacaoMusical> criaGerenciador();
    TfrmConfigEmailProgramacaoMusical &gerenciador();
    void registraAcoesDoEvento(RegistrationPoints &pontos);

    std::function<void(const QString &)> m_abreAjuda;
    std::function<int(QDialog &)> m_executor;
    TSessao *m_sessao = nullptr;
    const TMainSettings *m_settings = nullptr;
    const ClockService *m_clock = nullptr;
    EscolhaDeDestinatarios *m_escolha = nullptr;
    ClipboardService *m_clipboard = nullptr;
    U_ChangeNode *m_navegacao = nullptr;
    CredenciaisDoEmail m_credenciais;
    std::unique_ptr<TdmEmails> m_emails;
    std::unique_ptr<TfrmConfigEmailProgramacaoMusical> m_janela;
    std::unique_ptr<VariaveisDoGerenciador> m_cartas;
};
