#include "mail/MailSubsystem.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/startup/QuorvelleVersion.h"
#include "mail/dtmEmails.h"
#include "mail/formConfigEmailProgramacaoMusical.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QDialog>

namespace {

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
    m_emails = std::make_unique<TdmEmails>(
        pontos.sessao, [&menus](const QString &caption, const QString &valor, const std::function<void()> &mostra) {
            menus.CampoStrVazio(caption, valor, mostra);
        });
    const auto mostra = [this] { MostraGerenciador(); };
    pontos.menus.RegistraAcao(QStringLiteral("mniViaEmail"), {QStringLiteral("&Via E-mail"), QString(), mostra, {}});
    pontos.menus.RegistraAcao(QStringLiteral("actGerenciadorDeEmails"),
                              {QStringLiteral("&Gerenciador de E-mails..."),
                               QStringLiteral("Criação e envio de e-mails a partir dos tipos de mensagens"), mostra, {}});
}

void MailSubsystem::SetExecutor(std::function<int(QDialog &)> executor)
{
    m_executor = std::move(executor);
    if (m_janela && m_executor)
        m_janela->SetExecutor(m_executor);
}

bool MailSubsystem::MostraGerenciador()
{
    if (!m_sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Comunicação - Acessar gerenciador de e-mails")))
        return false;
    if (!m_janela) {
        m_janela = std::make_unique<TfrmConfigEmailProgramacaoMusical>(TfrmConfigEmailProgramacaoMusical::Contexto{
            *m_sessao, *m_emails, *m_settings, *m_clock, QuorvelleVersion::ApplicationTitle(),
            [this] { m_abreAjuda(QStringLiteral("Help/FerramentaGeracaoDeEMails.htm")); }, m_escolha});
        if (m_executor)
            m_janela->SetExecutor(m_executor);
    }
    m_janela->Composicao().SetTipoEmail(TdmEmails::Comum);
    m_janela->show();
    m_janela->raise();
    m_janela->activateWindow();
    return true;
}
