/*
 * Puts the texts it is given to the user through the message service and turns the answers into
 * booleans.
 */
#include "teams/MensagensDaTurma.h"

#include "core/services/MessageService.h"

void MensagensDaTurma::Mostra(const QString &texto)
{
    m_messages.ShowMessage(texto);
}

bool MensagensDaTurma::Confirma(const QString &texto)
{
    // Any answer other than Yes, whatever it is, counts as a refusal.
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation,
                                 MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

bool MensagensDaTurma::CampoVazio(const QString &caption, const QString &valor)
{
    if (!valor.trimmed().isEmpty())
        return false;
    m_messages.ShowMessage(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(caption));
    return true;
}
