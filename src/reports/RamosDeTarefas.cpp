/*
 * Registers three kinds of task report that share one routine and differ only in the Lista they
 * pass. On "OK" imprimeLista checks the event, hands over the filters, opens the event's tasks in
 * the chosen order and gives their count to the window's check, whose callback lays out and
 * previews the report.
 */
#include "reports/RamosDeTarefas.h"

#include "reports/RamosDeRelatorio.h"
#include "reports/dtmRelatProjetos.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/relatTarefasDoEvento.h"

namespace {

using Lista = TdmRelatProjetos::Lista;
using Ordem = TdmRelatProjetos::Ordem;

Ordem ordemEscolhida(const TfrmRelatParamVertical &form)
{
    // Any value other than 1 or 2 falls back to ordering by status.
    switch (form.OrdemTarefa()) {
    case 1:
        return Ordem::InicioPrevisto;
    case 2:
        return Ordem::Prioridade;
    default:
        return Ordem::Status;
    }
}

void imprimeLista(TfrmRelatParamVertical &form, Lista lista, JetConnection &db, const TMainSettings &settings,
                  const VisualizacaoDeRelatorio::Executor &executa)
{
    // Has to come first: the code below dereferences the event frame and queries by its chosen
    // code.
    if (form.FaltaEvento())
        return;
    form.EntregaFiltros();
    TfraParametro &evento = *form.fraParamEvento();
    TdmRelatProjetos dados(db);
    const int tarefas = dados.AbreTarefasDoEvento({evento.CodigoEscolhido(), lista, ordemEscolhida(form)});
    form.TestaNumRegRelatorio(tarefas, [&] {
        const Relatorio relatorio = TrelatTarefasDoEvento::Monta(
            dados, lista, CabecalhoDeRelatorio::DasConfiguracoes(settings, evento.TextoMostrado()));
        VisualizacaoDeRelatorio::Previa(relatorio, &form, executa, QStringLiteral("relatTarefasDoEvento"));
    });
}

} // namespace

void RamosDeTarefas::Registra(RamosDeRelatorio &ramos, JetConnection &db, const TMainSettings &settings,
                              VisualizacaoDeRelatorio::Executor executa)
{
    const std::pair<quint8, Lista> tipos[] = {{kPorGrupo, Lista::PorGrupo},
                                              {kPorResponsavelComDetalhamento, Lista::Detalhamento},
                                              {kPorResponsavelComAndamento, Lista::Andamento}};
    for (const auto &[tipo, lista] : tipos) {
        // `db` and `settings` are held by reference and must outlive the registry; `executa` and
        // `lista` are copied because they end with this function.
        ramos.Registra(tipo, [&db, &settings, executa, lista](TfrmRelatParamVertical &form) {
            imprimeLista(form, lista, db, settings, executa);
        });
    }
}
