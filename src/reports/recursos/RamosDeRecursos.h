#pragma once

#include "reports/recursos/ParametrosRelatRecursos.h"

#include <functional>

class QDialog;
class RamosDeRelatorio;
class TfrmRelatParamVertical;
class TMainSettings;

// The dispatcher's branches of the material resource reports: each hands
// the window's filters over, reads its report's rows afresh (so a
// reservation or allocation changed since the last printing is always
// seen) and previews the report, or says there is nothing to print.
class RamosDeRecursos
{
public:
    // Shows a modal window and answers its result (tests answer themselves).
    using Executor = std::function<int(QDialog &)>;

    static void Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa);

    // The window's choices as the resource reports read them: only the
    // filters on its sheet count.
    static ParametrosRelatRecursos Escolhas(const TfrmRelatParamVertical &form);
};
