/*
 * Asks for the new password twice and hands both texts to the shared rules, repeating until they
 * accept or the user cancels.
 */
#include "core/security/MessagePasswordChangeDialog.h"

#include "core/security/PasswordChangeRules.h"
#include "core/security/dtmSeguranca.h"
#include "core/services/MessageService.h"

MessagePasswordChangeDialog::MessagePasswordChangeDialog(TdmSeguranca &seguranca)
    : m_seguranca(seguranca)
{
}

bool MessagePasswordChangeDialog::Execute(const QString &userName)
{
    MessageService &messages = m_seguranca.messages();
    PasswordChangeRules rules(m_seguranca);
    for (;;) {
        QString nova;
        QString confirmacao;
        // Cancelling the first box skips the second, and nothing has been stored by then.
        if (!messages.InputQuery(TdmSeguranca::kTituloAplicacao, QStringLiteral("Nova senha:"), nova, true)
            || !messages.InputQuery(TdmSeguranca::kTituloAplicacao,
                                    QString::fromUtf8("Confirmação:"), confirmacao, true))
            return false;
        // A refusal has already shown its error box inside Confirma, so the loop just asks again.
        if (rules.Confirma(userName, nova, confirmacao).accepted)
            return true;
    }
}
