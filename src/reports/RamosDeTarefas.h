#pragma once

#include "reports/engine/VisualizacaoDeRelatorio.h"

class JetConnection;
class RamosDeRelatorio;
class TMainSettings;

// The dispatcher's branches of the event task lists: an event must be
// chosen; its tasks are read in the order chosen under " Ordenar por " and
// previewed as the kind's list, with the event's name as the title.
class RamosDeTarefas
{
public:
    static constexpr quint8 kPorGrupo = 24;
    static constexpr quint8 kPorResponsavelComDetalhamento = 25;
    static constexpr quint8 kPorResponsavelComAndamento = 26;

    static void Registra(RamosDeRelatorio &ramos, JetConnection &db, const TMainSettings &settings,
                         VisualizacaoDeRelatorio::Executor executa);
};
