#pragma once

#include "mail/EscolhaEmLista.h"

class TdmEmails;

// The choice of the message type of a new e-mail (or of the current one, by
// "Troca..."): the types by name; "OK" once a type shows in the list.
class TfrmEscolheTipoMensagem : public EscolhaEmLista
{
    Q_OBJECT

public:
    explicit TfrmEscolheTipoMensagem(TdmEmails &emails, QWidget *parent = nullptr);

    // The code of the type shown (0: none).
    int CodigoEscolhido() const { return CodigoMostrado().toInt(); }
    QComboBox *dblcTipoMsg() const { return Lista(); }
};
