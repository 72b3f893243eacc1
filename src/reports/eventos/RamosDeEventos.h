#pragma once

#include "reports/eventos/ParametrosRelatEventos.h"

#include <functional>

class QDialog;
class RamosDeRelatorio;
class TfrmRelatParamVertical;
class TMainSettings;

// The dispatcher's branches of the event, team, sound and agenda reports:
// each checks what its report needs, hands the window's filters over, reads
// its rows afresh and previews the report, or says there is nothing to print.
class RamosDeEventos
{
public:
    // Shows a modal window and answers its result (tests answer themselves).
    using Executor = std::function<int(QDialog &)>;

    static void Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa);

    // The window's choices as these reports read them: only the filters on
    // its sheet count.
    static ParametrosRelatEventos Escolhas(const TfrmRelatParamVertical &form);
};
