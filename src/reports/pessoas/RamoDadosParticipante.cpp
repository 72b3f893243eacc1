/*
 * Runs the personal data sheets from the parameter window: it takes the choices, asks for the
 * sections, reads the people and shows the preview.
 */
#include "reports/pessoas/RamoDadosParticipante.h"

#include "core/helpers/HourglassCursor.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/pessoas/RamosDePessoas.h"
#include "reports/pessoas/TfrmParamDadosPartic.h"
#include "reports/pessoas/TrelDadosParticipante.h"

void RamoDadosParticipante::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa)
{
    // The settings are captured by reference and must outlive the registration; the executor is
    // copied.
    ramos.Registra(0, [&settings, executa](TfrmRelatParamVertical &form) {
        // The filters are handed over before Executa reads the choices.
        form.EntregaFiltros();
        Executa(form, settings, executa);
    });
}

void RamoDadosParticipante::Executa(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa)
{
    const ParametrosRelatPessoas parametros = RamosDePessoas::Escolhas(form, settings, QString());
    TSessao &sessao = form.Sessao();
    TfrmParamDadosPartic secoes(QuorvelleVersion::ApplicationTitle(), &form);
    // The first argument is true when the chosen person types include "F", the second when the
    // user holds the annotations permission.
    secoes.Prepara(parametros.Criterios.OpcoesFisJur.contains(QLatin1Char('F')),
                   sessao.Permissoes().PossuiPermissao(QString::fromUtf8(kPermissaoAnotacoes)));
    // Cancelling ends here, before anything is read.
    if (executa(secoes) != QDialog::Accepted)
        return;
    TrelDadosParticipante fichas(sessao.Conexao(), settings, sessao.UserNameLogado());
    {
        // The inner block restores the cursor before the preview opens.
        const HourglassCursor espera;
        fichas.Abre(parametros, secoes.Marcadas());
    }
    form.TestaNumRegRelatorio(fichas.NumRegistros(), [&] {
        fichas.SetQuebraPagina(secoes.QuebraPagina());
        VisualizacaoDeRelatorio::Previa(fichas.Layout(settings), &form, executa,
                                        QStringLiteral("relDadosParticipante"));
    });
}
