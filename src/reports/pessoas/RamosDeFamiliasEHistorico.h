#pragma once

#include "reports/engine/VisualizacaoDeRelatorio.h"

class RamosDeRelatorio;
class TMainSettings;
class TfrmRelatParamVertical;

// The branches of the family, history, contribution, qualification and
// statistics reports of people: each takes the window's choices, reads its
// rows and previews them through the window's empty-result check.
class RamosDeFamiliasEHistorico
{
public:
    using Executor = VisualizacaoDeRelatorio::Executor;

    static void Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa);

    // Kind 8: the qualifications and who holds them.
    static void Qualificacoes(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    // Kinds 51 and 52: the statements of each contributor, by date or by account.
    static void Contribuicoes(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa, bool porTipo);
    // Kind 53: the contributions of each family.
    static void ContribuicoesFamiliares(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    // Kind 43: the history items of a type, its complements and a period.
    static void Historico(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    // Kind 47: the membership movements of the chosen people.
    static void Movimentos(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    // Kind 57: the families; a database without any relationship is told so.
    static void Familias(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    // Kind 58: the couples.
    static void Casais(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);
    // Kind 60: the profile of the church.
    static void Estatisticas(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa);

    // A box or a number of the window, by name (false and 0 when it has none).
    static bool Marcada(const TfrmRelatParamVertical &form, const QString &caixa);
    static int Numero(const TfrmRelatParamVertical &form, const QString &campo);
};
