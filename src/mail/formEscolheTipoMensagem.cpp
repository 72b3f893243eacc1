#include "mail/formEscolheTipoMensagem.h"

#include "core/db/JetDataset.h"
#include "mail/dtmEmails.h"

TfrmEscolheTipoMensagem::TfrmEscolheTipoMensagem(TdmEmails &emails, QWidget *parent)
    : EscolhaEmLista(QStringLiteral("QUORVELLE 3.0 - Escolha de Tipo de Mensagem "), QStringLiteral("Tipo de mensagem "),
                     QStringLiteral("dblcTipoMsg"), parent)
{
    const JetDataset &tipos = emails.cdsFormatoMensagens();
    const int codigo = tipos.fieldIndex(QStringLiteral("Codigo"));
    const int nome = tipos.fieldIndex(QStringLiteral("Nome"));
    for (int r = 0; r < tipos.RecordCount(); ++r)
        Inclui(tipos.value(r, nome).toString(), tipos.value(r, codigo));
}
