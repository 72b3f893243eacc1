/*
 * Registers one handler for each resource report and turns the parameter window's state into the
 * plain filter set the reports read. When a handler runs, it hands the filters over, stops if a
 * needed event is missing, builds its report, opens it with the result of Escolhas and offers the
 * preview. The report object lives only for that run, so no rows carry over to the next.
 */
#include "reports/recursos/RamosDeRecursos.h"

#include "core/security/TSessao.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/engine/VisualizacaoDeRelatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/recursos/TrelRecursosAlocadosPorParticipante.h"
#include "reports/recursos/TrelRecursosAlocadosPorRecurso.h"
#include "reports/recursos/TrelRecursosAlocadosPorRecursoResumo.h"
#include "reports/recursos/TrelRecursosExistentes.h"
#include "reports/recursos/TrelReservaRecurso.h"
#include "reports/recursos/TrelReservasRecursoParaEventoPorEvento.h"
#include "reports/recursos/TrelReservasRecursoParaEventoPorTipoRec.h"
#include "reports/recursos/TrelStatusRecursos.h"

#include <memory>

namespace {

using Cria = std::function<std::unique_ptr<RelatorioDeRecursos>(JetConnection &)>;

struct Ramo
{
    quint8 tipo;
    QString nomeDaJanela;  // the preview's object name
    // Set for types 21 and 22, whose handler returns before reading when FaltaEvento answers true.
    bool precisaDeEvento;
    Cria cria;
};

// Wraps the construction of T so that the table can hold different report classes under one
// function type. Nothing is built until the handler calls it with a connection.
template <class T>
Cria cria()
{
    return [](JetConnection &db) { return std::make_unique<T>(db); };
}

// Whether a frame stands on the sheet with its box ticked.
bool filtra(const TfrmRelatParamVertical &form, const TfraParametro *frame)
{
    // The tests run left to right: a null frame ends them before it is dereferenced, and a box
    // still ticked on a frame that is off the sheet does not count.
    return frame && form.NaFolha(frame->objectName()) && frame->Filtra();
}

} // namespace

ParametrosRelatRecursos RamosDeRecursos::Escolhas(const TfrmRelatParamVertical &form)
{
    const ParametrosDosRelatorios &m = form.Parametros();
    ParametrosRelatRecursos p;
    // The period's flag comes ready from the parameters; the other flags are worked out from the
    // frames.
    p.FiltraPorPeriodo = m.FiltraPeriodoFiltro;
    p.DataInicial = m.DataInicial.date();
    p.DataFinal = m.DataFinal.date();
    p.FiltraPorTipoEvento = filtra(form, form.fraParamTipoEvento());
    // The code is copied even when its box is not ticked; the flag beside it decides whether it
    // counts.
    p.ParamCodTipoEvento = m.ParamCodTipoEvento;
    p.FiltraPorEvento = filtra(form, form.fraParamEvento());
    p.ParamCodEvento = m.ParamCodEvento;
    p.FiltraPorGrupoRecTec = filtra(form, form.fraParamGrupoRecurso());
    p.ParamCodGrupoRecTec = m.ParamCodGrupoRecTec;
    p.FiltraPorTipoRecTec = filtra(form, form.fraParamTipoRecurso());
    p.ParamCodTipoRecTec = m.ParamCodTipoRecTec;
    p.FiltraPorRecTec = filtra(form, form.fraParamRecTec());
    p.ParamCodRecTecnico = m.ParamCodRecTecnico;
    p.EstadosDoRecurso = form.EstadosDoRecurso();
    p.Manutencao = form.Manutencao();
    return p;
}

void RamosDeRecursos::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa)
{
    const Ramo tabela[] = {
        {7, QStringLiteral("relReservaRecurso"), false, cria<TrelReservaRecurso>()},
        {14, QStringLiteral("relRecursosAlocadosPorParticipante"), false, cria<TrelRecursosAlocadosPorParticipante>()},
        {15, QStringLiteral("relRecursosAlocadosPorRecurso"), false, cria<TrelRecursosAlocadosPorRecurso>()},
        {16, QStringLiteral("relRecursosAlocadosPorRecursoResumo"), false, cria<TrelRecursosAlocadosPorRecursoResumo>()},
        {21, QStringLiteral("relReservasRecursoParaEventoPorEvento"), true, cria<TrelReservasRecursoParaEventoPorEvento>()},
        {22, QStringLiteral("relReservasRecursoParaEventoPorTipoRec"), true, cria<TrelReservasRecursoParaEventoPorTipoRec>()},
        {27, QStringLiteral("relRecursosExistentes"), false, cria<TrelRecursosExistentes>()},
        {28, QStringLiteral("relStatusRecursos"), false, cria<TrelStatusRecursos>()},
    };
    for (const Ramo &ramo : tabela) {
        // The handler outlives this call, so it copies its table row. It keeps only a reference to
        // settings, which must live as long as the handlers do.
        ramos.Registra(ramo.tipo, [ramo, &settings, executa](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            if (ramo.precisaDeEvento && form.FaltaEvento())
                return;
            const std::unique_ptr<RelatorioDeRecursos> relatorio = ramo.cria(form.Sessao().Conexao());
            relatorio->Abre(Escolhas(form));
            // The rows must already be read here, since their number decides. The preview callback
            // refers to locals of the handler, so it has to run before this call returns.
            form.TestaNumRegRelatorio(relatorio->NumRegistros(), [&] {
                VisualizacaoDeRelatorio::Previa(relatorio->Layout(settings), &form, executa, ramo.nomeDaJanela);
            });
        });
    }
}
