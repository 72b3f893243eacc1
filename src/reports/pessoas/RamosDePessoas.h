#pragma once

#include "reports/engine/VisualizacaoDeRelatorio.h"
#include "reports/pessoas/ParametrosRelatPessoas.h"

class ClipboardService;
class RamosDeRelatorio;
class TMainSettings;
class TfrmRelatParamVertical;

// The branches of the people lists: the birthday lists, the address,
// address-and-telephone and contact lists (previewed) and the e-mail list
// (shown as text to copy) the mailing labels and the membership cards.
class RamosDePessoas
{
public:
    using Executor = VisualizacaoDeRelatorio::Executor;

    static void Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa,
                         ClipboardService *clipboard);
    // The window's choices for a list whose order the named radio group gives.
    static ParametrosRelatPessoas Escolhas(const TfrmRelatParamVertical &form, const TMainSettings &settings,
                                           const QString &grupoDeOrdem);
    // The index of the radio button ticked in the group; -1 for none.
    static int Ordem(const TfrmRelatParamVertical &form, const QString &grupo);
    // Kind 30: the advice, the group size, the count, the text window.
    // Kind 36: the incomplete addresses, the order, the labels.
    static void MalaDireta(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa,
                           ClipboardService *clipboard, int &ordem);
    // Kind 19: the card text, the card title, the cards.
    static void Carteirinha(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    static void ListaEmails(TfrmRelatParamVertical &form, const Executor &executa, ClipboardService *clipboard);
};
