/*
 * Each branch here copies the state of the parameter window into a report's choices, opens the
 * report on the session's connection and passes its row count to TestaNumRegRelatorio with a
 * lambda that previews it. Registra ties the branches to their kind numbers and calls
 * EntregaFiltros on the window first, a call the branches do not make themselves. The reports are
 * locals that the lambdas capture by reference, so a preview has to run before its branch returns.
 */
#include "reports/pessoas/RamosDeFamiliasEHistorico.h"

#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/pessoas/TrelCasais.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/pessoas/RamosDePessoas.h"
#include "reports/pessoas/TdmRelatsPessoas.h"
#include "reports/pessoas/TrelContribuicoes.h"
#include "reports/pessoas/TrelContribuicoesFamiliares.h"
#include "reports/pessoas/TrelFuncoesXParticipantes.h"
#include "reports/pessoas/TrelHistoricoMembro.h"
#include "reports/pessoas/TrelMovimentos.h"
#include "reports/pessoas/TrelFamiliares.h"
#include "reports/pessoas/framVisualizarEstatisticas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>

// QAbstractButton covers check boxes and radio buttons alike. A name the window lacks reads as
// unticked, so renaming a widget without changing the string here drops the choice without any
// error.
bool RamosDeFamiliasEHistorico::Marcada(const TfrmRelatParamVertical &form, const QString &caixa)
{
    const auto *c = form.findChild<QAbstractButton *>(caixa);
    return c && c->isChecked();
}

// A widget that exists under the name but is not a QSpinBox also gives 0, since findChild matches
// both type and name.
int RamosDeFamiliasEHistorico::Numero(const TfrmRelatParamVertical &form, const QString &campo)
{
    const auto *n = form.findChild<QSpinBox *>(campo);
    return n ? n->value() : 0;
}

void RamosDeFamiliasEHistorico::Qualificacoes(TfrmRelatParamVertical &form, const TMainSettings &settings,
                                              const Executor &executa)
{
    TrelFuncoesXParticipantes qualificacoes(form.Sessao().Conexao());
    // This report takes the window's parameters whole, so there is no choices structure to fill
    // here.
    qualificacoes.Abre(form.Parametros());
    form.TestaNumRegRelatorio(qualificacoes.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(qualificacoes.Layout(settings), &form, executa, QStringLiteral("relFuncoesXParticipantes"));
    });
}

// One report class serves both kinds: porTipo shapes it at construction and later picks the
// preview's name. False is kind 51 with relContrib, true is kind 52 with relContribPorTipo.
void RamosDeFamiliasEHistorico::Contribuicoes(TfrmRelatParamVertical &form, const TMainSettings &settings,
                                              const Executor &executa, bool porTipo)
{
    TrelContribuicoes contribuicoes(form.Sessao().Conexao(), porTipo);
    contribuicoes.Abre(RamosDePessoas::Escolhas(form, settings, QString()));
    form.TestaNumRegRelatorio(contribuicoes.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(contribuicoes.Layout(settings), &form, executa,
                                        porTipo ? QStringLiteral("relContribPorTipo") : QStringLiteral("relContrib"));
    });
}

void RamosDeFamiliasEHistorico::ContribuicoesFamiliares(TfrmRelatParamVertical &form, const TMainSettings &settings,
                                                        const Executor &executa)
{
    const ParametrosDosRelatorios &p = form.Parametros();
    TrelContribuicoesFamiliares::Escolhas e;
    // The frame is looked up by name and may be absent; the leader is then kNenhum.
    TfraParametro *pessoas = form.Frame(QStringLiteral("fraParamPessoasFisicas"));
    e.lider = pessoas ? pessoas->CodigoEscolhido() : CriteriosDePessoas::kNenhum;
    e.mostraNaFolha = form.NaFolha(QStringLiteral("grpbxContribFamMostra"));
    e.apenasMembros = Marcada(form, QStringLiteral("rdbtnLideresMembros"));
    e.ativos = Marcada(form, QStringLiteral("chkContribFamAtivos"));
    e.naoAtivos = Marcada(form, QStringLiteral("chkContribFamNaoAtivos"));
    TfraParametro *equipe = form.fraParamEquipe();
    // The team counts only while its frame is on the sheet, so a code left chosen in a frame that
    // is not there has no effect.
    e.equipe = form.NaFolha(equipe->objectName()) ? equipe->CodigoEscolhido() : CriteriosDePessoas::kNenhum;
    e.filtraPeriodo = p.FiltraPeriodoFiltro;
    // Only the days of the period are passed on, without their times; Casais hands over the same
    // two fields with the time included.
    e.inicio = p.DataInicialAniv.date();
    e.fim = p.DataFinalAniv.date();
    TrelContribuicoesFamiliares familias(form.Sessao().Conexao());
    familias.Abre(e);
    form.TestaNumRegRelatorio(familias.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(familias.Layout(settings), &form, executa, QStringLiteral("relContribuicoesFamiliares"));
    });
}

void RamosDeFamiliasEHistorico::Historico(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa)
{
    const ParametrosDosRelatorios &p = form.Parametros();
    TrelHistoricoMembro::Escolhas e;
    e.tipo = form.fraParamTipoHistorico()->CodigoEscolhido();
    // A complement filters while its group stands on the sheet with "Filtra" ticked.
    const auto complemento = [&form](const QString &n) -> std::optional<QString> {
        // The number completes three widget names: "1" reads grpbxFiltraComplemento1,
        // chkFiltraComplemento1 and cbComplemento1. The optional keeps "no filter" (nullopt) apart
        // from a filter on empty text, which is what a ticked box with nothing in its combo gives.
        if (!form.NaFolha(QStringLiteral("grpbxFiltraComplemento") + n) || !Marcada(form, QStringLiteral("chkFiltraComplemento") + n))
            return std::nullopt;
        const auto *texto = form.findChild<QComboBox *>(QStringLiteral("cbComplemento") + n);
        return texto ? texto->currentText() : QString();
    };
    e.complemento1 = complemento(QStringLiteral("1"));
    e.complemento2 = complemento(QStringLiteral("2"));
    e.filtraPeriodo = p.FiltraPeriodoFiltro;
    e.inicio = p.DataInicialAniv.date();
    e.fim = p.DataFinalAniv.date();
    TrelHistoricoMembro historico(form.Sessao().Conexao());
    historico.Abre(e);
    form.TestaNumRegRelatorio(historico.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(historico.Layout(settings), &form, executa, QStringLiteral("relHistorico"));
    });
}

void RamosDeFamiliasEHistorico::Movimentos(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa)
{
    TrelMovimentos::Escolhas e;
    TfraParametro *tipo = form.Frame(QStringLiteral("fraParamTipoMovimento"));
    // The order of the tests matters: the null check comes first, and the next line may use tipo
    // freely because filtraTipo can only be true when the frame exists.
    e.filtraTipo = tipo && form.NaFolha(tipo->objectName()) && tipo->Filtra();
    e.tipo = e.filtraTipo ? tipo->TextoMostrado() : QString();
    // The ticks become letters: both boxes give "AD", admission alone "A", dismissal alone "D",
    // and neither an empty string.
    e.sentidos = QString(Marcada(form, QStringLiteral("chkAdmissao")) ? QStringLiteral("A") : QString())
                 + (Marcada(form, QStringLiteral("chkDemissao")) ? QStringLiteral("D") : QString());
    TrelMovimentos movimentos(form.Sessao().Conexao(), settings.MovAdmissao(), settings.MovDemissao());
    // The movement choices are set before Abre, which itself receives only the people criteria and
    // the period.
    movimentos.SetEscolhas(e);
    movimentos.Abre(RamosDePessoas::Escolhas(form, settings, QString()));
    form.TestaNumRegRelatorio(movimentos.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(movimentos.Layout(settings), &form, executa, QStringLiteral("relMovimentos"));
    });
}

void RamosDeFamiliasEHistorico::Familias(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa)
{
    TrelFamiliares::Escolhas e;
    e.lider = form.fraParamParticipante()->CodigoEscolhido();
    e.esposaEFilhos = Marcada(form, QStringLiteral("rdbtnEsposaEFilhos"));
    e.filtraIdadeDoLider = Marcada(form, QStringLiteral("chkFiltraIdadePai"));
    // The limits are read whether or not the filter is ticked; filtraIdadeDoLider carries the
    // decision to the report.
    e.idadeMinima = Numero(form, QStringLiteral("JvSpinEditIdadePaiInicial"));
    e.idadeMaxima = Numero(form, QStringLiteral("JvSpinEditIdadePaiFinal"));
    e.hoje = form.Sessao().DataHoraSistema().date();
    TrelFamiliares familias(form.Sessao().Conexao(), settings);
    // A false result is a different case from zero rows: it gets its own message, and the return
    // keeps the common empty check from following it.
    if (!familias.Abre(e)) {
        form.Mensagens().ShowMessage(
            QStringLiteral("Não há nenhuma família a partir de nenhum líder familiar cadastrado no sistema!"));
        return;
    }
    form.TestaNumRegRelatorio(familias.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(familias.Layout(settings), &form, executa, QStringLiteral("relFamiliares"));
    });
}

void RamosDeFamiliasEHistorico::Casais(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa)
{
    const ParametrosDosRelatorios &p = form.Parametros();
    TrelCasais::Escolhas e;
    // The age widgets are the ones Familias reads for the leader; here the same three fill the
    // husband's age band, so changing them affects both reports.
    e.filtraIdadeDoMarido = Marcada(form, QStringLiteral("chkFiltraIdadePai"));
    e.idadeMinima = Numero(form, QStringLiteral("JvSpinEditIdadePaiInicial"));
    e.idadeMaxima = Numero(form, QStringLiteral("JvSpinEditIdadePaiFinal"));
    e.filtraAnosDeCasados = Marcada(form, QStringLiteral("chkFiltraAnosDeCasados"));
    e.anosMinimo = Numero(form, QStringLiteral("JvSpinEditAnosCasadosInicial"));
    e.anosMaximo = Numero(form, QStringLiteral("JvSpinEditAnosCasadosFinal"));
    e.filtraPeriodo = p.FiltraPeriodoFiltro;
    e.inicio = p.DataInicialAniv;
    e.fim = p.DataFinalAniv;
    e.hoje = form.Sessao().DataHoraSistema().date();
    TrelCasais casais(form.Sessao().Conexao(), settings);
    casais.Abre(e);
    form.TestaNumRegRelatorio(casais.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(casais.Layout(settings), &form, executa, QStringLiteral("relCasais"));
    });
}

void RamosDeFamiliasEHistorico::Estatisticas(TfrmRelatParamVertical &form, const TMainSettings &settings,
                                             const Executor &executa)
{
    // The frame is found by type alone, without a name. When the window has none,
    // default-constructed choices are used.
    const auto *visualizar = form.findChild<TfraVisualizarEstatisticas *>();
    TdmRelatsPessoas estatisticas(form.Sessao().Conexao(), settings);
    estatisticas.MontaEstatisticaPessoal(visualizar ? visualizar->Escolhas() : TdmRelatsPessoas::Escolhas(),
                                         form.Sessao().DataHoraSistema().date());
    // The statistics are counted by their finished lines, which take the place of the row count
    // the other branches pass.
    form.TestaNumRegRelatorio(int(estatisticas.Linhas().size()), [&] {
        VisualizacaoDeRelatorio::Previa(estatisticas.Layout(), &form, executa, QStringLiteral("relEstatisticas"));
    });
}

void RamosDeFamiliasEHistorico::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa)
{
    using Ramo = void (*)(TfrmRelatParamVertical &, const TMainSettings &, const Executor &);
    // The table holds only functions with the Ramo signature; Contribuicoes has a fourth parameter
    // and is therefore registered in a loop of its own.
    const std::pair<quint8, Ramo> tabela[] = {{8, &Qualificacoes}, {43, &Historico}, {47, &Movimentos}, {53, &ContribuicoesFamiliares}, {57, &Familias}, {58, &Casais}, {60, &Estatisticas}};
    for (const bool porTipo : {false, true}) {
        // The settings are held by reference and must outlive the registered branches, while the
        // executor and the flag are copied because they are gone once Registra returns.
        ramos.Registra(porTipo ? 52 : 51, [porTipo, &settings, executa](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            Contribuicoes(form, settings, executa, porTipo);
        });
    }
    for (const auto &[tipo, ramo] : tabela) {
        ramos.Registra(tipo, [ramo, &settings, executa](TfrmRelatParamVertical &form) {
            // The filters are delivered first because the branches read form.Parametros() straight
            // away.
            form.EntregaFiltros();
            ramo(form, settings, executa);
        });
    }
}
