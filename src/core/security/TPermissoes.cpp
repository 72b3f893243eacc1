/*
 * Adds a refusal message to the silent permission look-ups, which derived classes supply: a
 * granted permission returns true with nothing shown, a missing one is named to the user before
 * false comes back.
 */
#include "core/security/TPermissoes.h"

#include "core/services/MessageService.h"

bool TPermissoes::PodeAcessarProcesso(const QString &processo)
{
    if (PossuiPermissao(processo))
        return true;
    m_messages.ShowMessage(QStringLiteral("Você não tem permissão para acessar esta funcionalidade (\"")
                           + processo
                           + QStringLiteral("\")! Caso necessite deste acesso, entre em contato com o "
                                            "administrador da segurança do QUORVELLE."));
    return false;
}

bool TPermissoes::PodeAcessarProcessoHierarquico(const QString &processo, int codEquipe)
{
    // The team takes part in the look-up only; the message speaks of the current team without
    // giving its code.
    if (PossuiPermissaoHierarquica(processo, codEquipe))
        return true;
    m_messages.ShowMessage(QStringLiteral("Você não tem permissão para acessar esta funcionalidade (")
                           + processo
                           + QStringLiteral(") a partir da equipe atual. Caso necessite deste acesso, "
                                            "entre em contato com o administrador da segurança do QUORVELLE."));
    return false;
}
