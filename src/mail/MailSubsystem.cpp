/*
 * Connects the e-mail windows to the main program: it registers the menu actions, checks the
 * permission and creates the composer window. Registra must run first, since it stores the
 * session, settings, clock and navigation that the rest uses. One window is held in m_janela, made
 * when first needed and reused by the general command, while each event command puts a new one in
 * its place. The letters take their values from whichever window is held at that moment.
 */
#include "mail/MailSubsystem.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/startup/QuorvelleVersion.h"
#include "mail/dtmEmails.h"
#include "mail/VariaveisDoGerenciador.h"
#include "mail/formConfigEmailProgramacaoMusical.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QDialog>

namespace {

// A static object, so the pointer kept in m_clock stays valid; used when the registration brings
// no clock.
const SystemClock &relogioDoSistema()
{
    static const SystemClock relogio;
    return relogio;
}

} // namespace

MailSubsystem::MailSubsystem(std::function<void(const QString &)> abreAjuda) : m_abreAjuda(std::move(abreAjuda)) {}

MailSubsystem::~MailSubsystem() = default;

void MailSubsystem::Registra(RegistrationPoints &pontos)
{
    m_sessao = &pontos.sessao;
    m_settings = &pontos.settings;
    m_clock = pontos.clock ? pontos.clock : &relogioDoSistema();
    TdmPopUps &menus = pontos.menus;
    // The callback holds the menus by reference, so they must outlive m_emails.
    m_emails = std::make_unique<TdmEmails>(
        pontos.sessao, [&menus](const QString &caption, const QString &valor, const std::function<void()> &mostra) {
            menus.CampoStrVazio(caption, valor, mostra);
        });
    const auto mostra = [this] { MostraGerenciador(); };
    pontos.menus.RegistraAcao(QStringLiteral("mniViaEmail"), {QStringLiteral("&Via E-mail"), QString(), mostra, {}});
    pontos.menus.RegistraAcao(QStringLiteral("actGerenciadorDeEmails"),
                              {QStringLiteral("&Gerenciador de E-mails..."),
                               QStringLiteral("Criação e envio de e-mails a partir dos tipos de mensagens"), mostra, {}});
    m_navegacao = &pontos.navegacao;
    registraAcoesDoEvento(pontos);
}

// The e-mail items of an event's menu in the trees.
void MailSubsystem::registraAcoesDoEvento(RegistrationPoints &pontos)
{
    const struct
    {
        const char *nome;
        const char *caption;
        quint8 tipo;
    } acoes[] = {{"actEmailProgramacaoMusical", "Programacao Musical p/ Equipe Local", TdmEmails::ProgramacaoMusical},
                 {"actEmailRecursosTecnicos", "Recursos Técnicos", TdmEmails::RecursosDoEvento},
                 {"actEmailRecursosTecnicosDaIgreja", "Recursos Técnicos da Igreja", TdmEmails::RecursosDaIgreja}};
    // Read when the action is used, not when it is registered, so it follows the current tree and
    // selection. Without a tree, a selected node of kind 61 or its data it gives 0, and the action
    // then opens nothing.
    const auto eventoSelecionado = [this]() -> int {
        NavTreeModel *arvore = m_navegacao ? m_navegacao->TreeViewAtual() : nullptr;
        NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
        return no && no->Kind() == 61 && no->Data() ? no->Data()->Codigo() : 0;
    };
    for (const auto &a : acoes) {
        // Copied because the table is local to this method, while the action runs long after it
        // has returned.
        const quint8 tipo = a.tipo;
        pontos.menus.RegistraAcao(QString::fromLatin1(a.nome),
                                  {QString::fromUtf8(a.caption), QString(),
                                   [this, tipo, eventoSelecionado] {
                                       if (const int evento = eventoSelecionado())
                                           MostraGerenciadorDoEvento(evento, tipo);
                                   },
                                   [eventoSelecionado] { return eventoSelecionado() > 0; }});
    }
}

void MailSubsystem::SetExecutor(std::function<int(QDialog &)> executor)
{
    // Kept for windows created later, as well as handed to the one already there.
    m_executor = std::move(executor);
    if (m_janela && m_executor)
        m_janela->SetExecutor(m_executor);
}

bool MailSubsystem::MostraGerenciador()
{
    if (!m_sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Comunicação - Acessar gerenciador de e-mails")))
        return false;
    // This call creates the window if needed, which is why m_janela can be used directly in the
    // lines after it.
    gerenciador().Composicao().SetTipoEmail(TdmEmails::Comum);
    m_janela->show();
    m_janela->raise();
    m_janela->activateWindow();
    return true;
}

TfrmConfigEmailProgramacaoMusical &MailSubsystem::gerenciador()
{
    // The reference returned lasts only until MostraGerenciadorDoEvento replaces the window, so
    // callers should ask again instead of storing it.
    if (!m_janela)
        m_janela = criaGerenciador();
    return *m_janela;
}

VariaveisDasCartas *MailSubsystem::Cartas()
{
    // Gives null until Registra has stored the session; afterwards the same object is returned
    // each time. Its callbacks ask for the window at each use, because it may have been replaced,
    // and create it without showing it if there is none.
    if (!m_cartas && m_sessao) {
        m_cartas = std::make_unique<VariaveisDoGerenciador>(VariaveisDoGerenciador::Contexto{
            m_sessao->Conexao(), *m_settings, m_sessao->Mensagens(), *m_clock,
            [this]() -> const ValoresDaMensagem & { return gerenciador().Composicao().Valores(); },
            [this](const QString &texto) { gerenciador().PedeValoresDaCarta(texto); }});
    }
    return m_cartas.get();
}

std::unique_ptr<TfrmConfigEmailProgramacaoMusical> MailSubsystem::criaGerenciador()
{
    TfrmConfigEmailProgramacaoMusical::Contexto contexto{
        *m_sessao, *m_emails, *m_settings, *m_clock, QuorvelleVersion::ApplicationTitle(),
        [this] { m_abreAjuda(QStringLiteral("Help/FerramentaGeracaoDeEMails.htm")); }, m_escolha};
    // Every window points to the same credentials, so a password given in one serves the next.
    contexto.credenciais = &m_credenciais;
    contexto.clipboard = m_clipboard;
    // The interval and the read confirmation are read from the settings when the window is
    // created.
    contexto.intervaloEnvioMs = m_settings->IntervaloEnvio();
    contexto.confirmacaoDeLeitura = m_settings->ConfirmacaoLeitura();
    auto janela = std::make_unique<TfrmConfigEmailProgramacaoMusical>(contexto);
    if (m_executor)
        janela->SetExecutor(m_executor);
    return janela;
}

bool MailSubsystem::MostraGerenciadorDoEvento(int codEvento, quint8 tipoEmail)
{
    if (!m_sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Comunicação - Acessar gerenciador de e-mails")))
        return false;
    auto janela = criaGerenciador();
    janela->show();
    janela->raise();
    janela->activateWindow();
    // The previous window is destroyed here, along with the e-mail being written in it, after the
    // new one is already on screen.
    m_janela = std::move(janela);
    // NovoEmail comes first because it drops recipients, texts and choices; the type, status and
    // event set after it would otherwise be at risk. TrocaTipo comes last, when all three are in
    // place.
    m_janela->Composicao().NovoEmail();
    m_janela->Composicao().SetTipoEmail(tipoEmail);
    m_janela->SetFrmEmailStatus(ComposicaoDeEmail::Compondo);
    m_janela->UsaEvento(codEvento);
    m_janela->TrocaTipo();
    return true;
}
