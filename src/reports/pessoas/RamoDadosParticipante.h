#pragma once

#include "reports/engine/VisualizacaoDeRelatorio.h"

class RamosDeRelatorio;
class TMainSettings;
class TfrmRelatParamVertical;

// Kind 0, the personal data sheet: after "OK" the sections dialog (its
// "Cancela" ends the run without a word), then the sheets of the people
// chosen, or the common message when there are none.
class RamoDadosParticipante
{
public:
    using Executor = VisualizacaoDeRelatorio::Executor;

    static constexpr const char *kPermissaoAnotacoes = "Pessoas - Consultar anotações";

    static void Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa);
    static void Executa(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
};
