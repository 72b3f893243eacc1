#pragma once

#include "core/services/MessageService.h"

// Asked before a window closes while an insertion or a change is under way:
// true when the user lets what is being typed go.
inline bool ConfirmaFecharComOperacaoEmAndamento(MessageService &mensagens)
{
    return mensagens.MessageDlg(QStringLiteral("Existe uma operação de inclusão ou alteração em andamento. Se você "
                                               "fechar agora perderá os dados que estão sendo incluídos/alterados "
                                               "neste momento. Deseja fechar mesmo assim?"),
                                MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}
