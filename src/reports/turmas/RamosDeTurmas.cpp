#include "reports/turmas/RamosDeTurmas.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/export/U_OV_Exportacao.h"
#include "mainwindow/export/formEscolhePlanilha.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/turmas/ConsultasDeTurmas.h"
#include "reports/turmas/TabelaDePresenca.h"
#include "reports/turmas/TfrmPresTreinamentos.h"
#include "reports/turmas/TfrmRelatPresencaCompleto.h"
#include "reports/turmas/TrelPresencaTurmaEBD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>

#include <memory>

namespace {

bool marcada(const TfrmRelatParamVertical &form, const char *nome, bool seNaoHouver = true)
{
    const auto *caixa = form.findChild<QCheckBox *>(QString::fromLatin1(nome));
    return caixa ? caixa->isChecked() : seNaoHouver;
}

int numero(const TfrmRelatParamVertical &form, const char *nome, int seNaoHouver)
{
    const auto *caixa = form.findChild<QSpinBox *>(QString::fromLatin1(nome));
    return caixa ? caixa->value() : seNaoHouver;
}

// A frame's choice as the reports read it: ticked and chosen.
bool escolhido(const TfrmRelatParamVertical &form, const QString &nome, QString *texto = nullptr, int *codigo = nullptr)
{
    const TfraParametro *f = form.Frame(nome);
    if (!f || !form.NaFolha(nome) || !f->Filtra() || !f->TemChave())
        return false;
    if (texto)
        *texto = f->TextoMostrado();
    if (codigo)
        *codigo = f->Chave().toInt();
    return true;
}

QString celula(const TMainSettings &s)
{
    return s.ArtigoDefCelula() + QLatin1Char(' ') + s.NomeCelulaSingular();
}

} // namespace

ParametrosRelatTurmas RamosDeTurmas::Escolhas(const TfrmRelatParamVertical &form)
{
    ParametrosRelatTurmas p;
    p.FiltraEquipe = escolhido(form, QStringLiteral("fraParamEquipe"), &p.NomeEquipe, &p.CodEquipe);
    p.FiltraPessoa = escolhido(form, QStringLiteral("fraParamParticipante"), &p.NomePessoa, &p.CodPessoa);
    p.FiltraEquipeInicial = escolhido(form, QStringLiteral("fraParamEquipeInicial"), nullptr, &p.CodEquipeInicial);
    p.FiltraBibliografia = escolhido(form, QStringLiteral("fraParamBibliografias"), &p.Bibliografia);
    p.FiltraCelula = escolhido(form, QStringLiteral("fraParamCelulas"), &p.NomeCelula);
    p.FiltraLider = escolhido(form, QStringLiteral("fraParamLideresCelulas"), &p.NomeLider);
    p.FiltraBairro = escolhido(form, QStringLiteral("fraParamBairroReuniaoCelula"), &p.Bairro);
    p.Mes = numero(form, "JvSpinEditMes", 1);
    p.Ano = numero(form, "JvSpinEditAno", 2005);
    p.FiltraPeriodo = form.NaFolha(QStringLiteral("grpbxPeriodo")) && form.chkFiltraPeriodo()->isChecked();
    p.Inicio = form.dtpckDataInicial()->date();
    p.Fim = form.dtpckDataFinal()->date();
    p.Matriculados = marcada(form, "chkMatriculados");
    p.Visitantes = marcada(form, "chkVisitantes");
    p.Professores = marcada(form, "chkProfessores");
    p.ApenasAtivas = marcada(form, "chkApenasTurmasAtivas");
    p.IncluiFilhas = form.chkIncluiEquipesFilhas()->isChecked();
    p.FiltraDataInicial = form.NaFolha(QStringLiteral("grpbxDataInicial")) && marcada(form, "chkFiltraDataInicial", false);
    if (const auto *data = form.findChild<QDateEdit *>(QStringLiteral("dtpckDataInicialEBD")))
        p.DataInicial = data->date();
    p.MinimoPresencas = numero(form, "JvSpinEditNumMinPresencas", 10);
    p.FiltraDiaDaSemana = form.NaFolha(QStringLiteral("grpbxDiaSemanaCelula")) && marcada(form, "chkFiltraDiaSemanaCelula", false);
    if (const auto *dias = form.findChild<QComboBox *>(QStringLiteral("dblcDiaDaSemanaCelula")); dias && dias->currentIndex() >= 0)
        p.DiaDaSemana = QString::number(dias->currentIndex() + 1);
    p.Hoje = form.Sessao().DataHoraSistema().date();
    return p;
}

void RamosDeTurmas::Falta(TfraParametro &frame, TfrmRelatParamVertical &form, const QString &mensagem, bool reabre)
{
    form.Mensagens().ShowMessage(mensagem);
    if (reabre)
        frame.SetFiltra(false);
    frame.SetFiltra(true);
    frame.dblcParametro()->setEnabled(true);
    frame.dblcParametro()->setFocus();
}

void RamosDeTurmas::registraListasDePresenca(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s)
{
    const Executor executa = s.executa;
    // The simple sheet of a class (37) or of a cell (41).
    const auto simples = [&settings, executa](quint8 tipo) {
        return [&settings, executa, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool turma = tipo == 37;
            TfraParametro &equipe = *form.fraParamEquipe();
            if (!p.FiltraEquipe)
                return Falta(equipe, form, turma ? QStringLiteral("Você não escolheu a turma!")
                                                 : QStringLiteral("Você não escolheu ") + celula(settings) + QLatin1Char('!'));
            if (ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(form.Sessao().Conexao(), p.CodEquipe)
                == QLatin1String(ConsultasDeTurmas::kSemDia))
                return form.Mensagens().ShowMessage(
                    turma ? QStringLiteral("Não existe dia da semana para aula cadastrado para esta turma!")
                          : QStringLiteral("Não existe dia da semana para reunião cadastrado para est") + celula(settings)
                                + QLatin1Char('!'));
            TrelPresencaTurmaEBD lista(form.Sessao().Conexao());
            lista.Abre(p, settings);
            VisualizacaoDeRelatorio::Previa(lista.Layout(settings), &form, executa, QStringLiteral("relPresencaTurmaEBD"));
        };
    };
    ramos.Registra(37, simples(37));
    ramos.Registra(41, simples(41));
    // The complete sheet of a class (39) or of a cell (66), made at its first request and kept.
    auto completo = std::make_shared<std::unique_ptr<TfrmRelatPresencaCompleto>>();
    const auto completa = [&settings, executa, completo](quint8 tipo) {
        return [&settings, executa, completo, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool turma = tipo == 39;
            if (!p.FiltraEquipe)
                return Falta(*form.fraParamEquipe(), form,
                             turma ? QStringLiteral("Você não escolheu a turma!")
                                   : QStringLiteral("Você não escolheu ") + celula(settings) + QLatin1Char('!'),
                             true);
            if (ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(form.Sessao().Conexao(), p.CodEquipe)
                == QLatin1String(ConsultasDeTurmas::kSemDia))
                return form.Mensagens().ShowMessage(
                    turma ? QStringLiteral("Não existe dia da semana para aula cadastrado para esta turma!")
                          : QStringLiteral("Não existe dia da semana para aula cadastrado para ") + celula(settings)
                                + QStringLiteral(" escolhid") + settings.ArtigoDefCelula() + QLatin1Char('!'));
            if (!*completo)
                *completo = std::make_unique<TfrmRelatPresencaCompleto>(form.Sessao().Conexao());
            (*completo)->MontaRel(p, turma ? QStringLiteral("Total de Alunos") : QStringLiteral("Total de Membros d") + celula(settings),
                                  turma ? QStringLiteral("Total de Professores") : QStringLiteral("Total de Líderes"));
            VisualizacaoDeRelatorio::Previa((*completo)->Layout(settings), &form, executa,
                                            QStringLiteral("relPresencaEBDCompleto"));
        };
    };
    ramos.Registra(39, completa(39));
    ramos.Registra(66, completa(66));
}

void RamosDeTurmas::registraTabelas(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s)
{
    // The spreadsheet chosen last lasts for the run; it starts as Excel.
    auto calc = std::make_shared<bool>(false);
    const auto tabela = [&settings, s, calc](quint8 tipo) {
        return [&settings, s, calc, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool turma = tipo == 38;
            if (!p.FiltraPeriodo) {
                form.Mensagens().ShowMessage(QStringLiteral("O período é um parâmetro obrigatório!"));
                form.chkFiltraPeriodo()->setChecked(true);
                return;
            }
            if (!p.FiltraEquipe)
                return Falta(*form.fraParamEquipe(), form,
                             turma ? QStringLiteral("Você precisa escolher uma turma!")
                                   : QStringLiteral("Você precisa escolher ") + settings.ArtigoIndefCelula()
                                         + QLatin1Char(' ') + settings.NomeCelulaSingular() + QLatin1Char('!'));
            TabelaDePresenca presencas;
            presencas.Abre(form.Sessao().Conexao(), p.CodEquipe, p.Inicio, p.Fim);
            U_OV_Exportacao exportacao({&form.Mensagens(), s.processos, s.pastaDasPlanilhas,
                                        [&form] { return form.Sessao().DataHoraSistema(); }});
            TfrmPresTreinamentos::Servicos servicos;
            servicos.exportacao = &exportacao;
            servicos.clipboard = s.clipboard;
            servicos.calc = calc.get();
            servicos.escolhePlanilha = [executa = s.executa, &form](bool &escolha) {
                TfrmEscolhePlanilha dialogo(escolha, &form);
                if (executa(dialogo) == QDialog::Accepted)
                    escolha = dialogo.Calc();
            };
            TfrmPresTreinamentos janela(presencas, servicos, &form);
            janela.setWindowTitle(turma ? QStringLiteral("Presença em Treinamentos - ") + p.NomeEquipe
                                        : QStringLiteral("Presença em ") + settings.NomeCelulaPlural()
                                              + QStringLiteral(" - ") + p.NomeEquipe);
            janela.setWindowState(Qt::WindowMaximized);
            s.executa(janela);
        };
    };
    ramos.Registra(38, tabela(38));
    ramos.Registra(65, tabela(65));
}

void RamosDeTurmas::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Servicos servicos)
{
    registraListasDePresenca(ramos, settings, servicos);
    registraTabelas(ramos, settings, servicos);
}
