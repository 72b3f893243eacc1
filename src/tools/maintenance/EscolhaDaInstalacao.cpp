/*
 * Turns the chosen kind of installation into the program to start, and tells the window whether it
 * may close. Continua asks emExecucao before it offers or starts anything; inicia and Ajuda build
 * their paths by joining programFolder directly with a name, so the folder must end with "/".
 */
#include "tools/maintenance/EscolhaDaInstalacao.h"

#include "core/helpers/InstanciaDoPrograma.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"

EscolhaDaInstalacao::EscolhaDaInstalacao(Contexto contexto) : m_ctx(std::move(contexto)) {}

bool EscolhaDaInstalacao::Continua(int item)
{
    switch (item) {
    case Monousuario:
    case Atualizacao:
        // The order matters: the question is asked only when the program is not running. Answering
        // no still closes the window.
        if (!m_ctx.emExecucao(InstanciaDoPrograma::Quorvelle())
            && m_ctx.messages->MessageDlg(QStringLiteral("Deseja executar o QUORVELLE neste momento?"),
                                          MessageService::DlgType::Confirmation,
                                          MessageService::mbYes | MessageService::mbNo)
                   == MessageService::mrYes)
            inicia(ProgramaPrincipal());
        return true;
    case Rede:
        if (!m_ctx.emExecucao(InstanciaDoPrograma::Locsetter()))
            inicia(ProgramaConfiguracaoLocal());
        return true;
    default:
        m_ctx.messages->ShowMessage(QStringLiteral("Escolha a opção desejada antes de continuar!"));
        // False keeps the window open for another choice.
        return false;
    }
}

// A program the system cannot start is passed over, as the help page is.
void EscolhaDaInstalacao::inicia(const QString &programa)
{
    m_ctx.processes->Start(m_ctx.programFolder + programa, {}, m_ctx.programFolder);
}

void EscolhaDaInstalacao::Ajuda()
{
    m_ctx.processes->OpenDocument(m_ctx.programFolder + QStringLiteral("Help/OpcoesDeInstalacao.htm"));
}
