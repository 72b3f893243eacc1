/*
 * Puts a handler in the dispatcher for each class, cell and Sunday-school report kind, and runs
 * the two reports that need no parameter window. A handler copies the window's state through
 * Escolhas, stops with a message if a required choice is missing, reads its rows with an object
 * made on the form's connection and hands the layout to the preview. Handlers run long after
 * registration, so they keep copies of the executor and services but only a reference to the
 * settings, which must outlive them. Two things last between requests, each in a shared holder:
 * the complete attendance sheet and the spreadsheet choice.
 */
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
#include "reports/turmas/TdmRelatCelulas.h"
#include "reports/turmas/TdmRelatsEBD.h"
#include "reports/turmas/TotalDeAlunosNasTurmas.h"
#include "reports/turmas/TrelEstatPresenca.h"
#include "reports/turmas/TrelPresencaTurmaEBD.h"
#include "reports/turmas/TrelTurmasEBD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>

#include <memory>

namespace {

// Finds the box by its object name anywhere below the form. A form without that box gives
// seNaoHouver, so a renamed widget raises no error and silently turns into the default.
bool marcada(const TfrmRelatParamVertical &form, const char *nome, bool seNaoHouver = true)
{
    const auto *caixa = form.findChild<QCheckBox *>(QString::fromLatin1(nome));
    return caixa ? caixa->isChecked() : seNaoHouver;
}

// Works like marcada() for spin boxes: the caller's seNaoHouver stands in when the form has no
// spin box of that name.
int numero(const TfrmRelatParamVertical &form, const char *nome, int seNaoHouver)
{
    const auto *caixa = form.findChild<QSpinBox *>(QString::fromLatin1(nome));
    return caixa ? caixa->value() : seNaoHouver;
}

// A frame's choice as the reports read it: ticked and chosen.
bool escolhido(const TfrmRelatParamVertical &form, const QString &nome, QString *texto = nullptr, int *codigo = nullptr)
{
    // The null test comes first because the later tests use the frame. The outputs are written
    // only after all four tests pass, so on false the caller keeps its own defaults, such as
    // kNenhum for a code.
    const TfraParametro *f = form.Frame(nome);
    if (!f || !form.NaFolha(nome) || !f->Filtra() || !f->TemChave())
        return false;
    if (texto)
        *texto = f->TextoMostrado();
    // toInt() gives 0 for a key that is not a number, so callers whose reports filter by name,
    // such as the bibliography and the leader, ask for the text alone.
    if (codigo)
        *codigo = f->Chave().toInt();
    return true;
}

// Joins the configured article and name: with "a" and "célula" the result is "a célula". Some
// messages glue a word stem in front of it, so it must start with the article and no space.
QString celula(const TMainSettings &s)
{
    return s.ArtigoDefCelula() + QLatin1Char(' ') + s.NomeCelulaSingular();
}

// With the indefinite article "uma" and the name "célula" this reads "Você precisa escolher uma
// célula!".
QString umaCelula(const TMainSettings &s)
{
    return QStringLiteral("Você precisa escolher ") + s.ArtigoIndefCelula() + QLatin1Char(' ') + s.NomeCelulaSingular()
           + QLatin1Char('!');
}

// Previews a report read afresh, or tells the user it found nothing.
template <typename R, typename L>
void previa(TfrmRelatParamVertical &form, const R &relatorio, const L &layout, const RamosDeTurmas::Executor &executa,
            const QString &nome)
{
    // The layout comes as a callable, so it is built only if the form goes on to the preview after
    // seeing the record count. The lambda refers to this call's arguments and must not be kept
    // after previa() returns.
    form.TestaNumRegRelatorio(relatorio.NumRegistros(),
                              [&] { VisualizacaoDeRelatorio::Previa(layout(), &form, executa, nome); });
}

void previaDaLista(TfrmRelatParamVertical &form, const ListaDeTurmas &lista, const TMainSettings &settings,
                   const RamosDeTurmas::Executor &executa, const QString &nome)
{
    // Adapts a ListaDeTurmas, whose Layout needs the settings, to the argument-free callable
    // previa() takes.
    previa(form, lista, [&] { return lista.Layout(settings); }, executa, nome);
}

} // namespace

// Takes a snapshot: later changes in the window do not reach the returned struct. Dates, numbers
// and the weekday are copied even when their filter is off, so a reader must test the matching
// Filtra flag before using them.
ParametrosRelatTurmas RamosDeTurmas::Escolhas(const TfrmRelatParamVertical &form)
{
    ParametrosRelatTurmas p;
    // The frame names are the link to the window. A form that lacks one of these frames yields
    // false here, and the fields keep the struct's defaults, which is how one function serves
    // every report kind.
    p.FiltraEquipe = escolhido(form, QStringLiteral("fraParamEquipe"), &p.NomeEquipe, &p.CodEquipe);
    p.FiltraPessoa = escolhido(form, QStringLiteral("fraParamParticipante"), &p.NomePessoa, &p.CodPessoa);
    p.FiltraEquipeInicial = escolhido(form, QStringLiteral("fraParamEquipeInicial"), nullptr, &p.CodEquipeInicial);
    p.FiltraBibliografia = escolhido(form, QStringLiteral("fraParamBibliografias"), &p.Bibliografia);
    p.FiltraCelula = escolhido(form, QStringLiteral("fraParamCelulas"), &p.NomeCelula);
    p.FiltraLider = escolhido(form, QStringLiteral("fraParamLideresCelulas"), &p.NomeLider);
    p.FiltraBairro = escolhido(form, QStringLiteral("fraParamBairroReuniaoCelula"), &p.Bairro);
    // The fallbacks 1 and 2005 repeat the defaults of ParametrosRelatTurmas and should be changed
    // together with them.
    p.Mes = numero(form, "JvSpinEditMes", 1);
    p.Ano = numero(form, "JvSpinEditAno", 2005);
    // A tick alone is not enough: the period group must also pass NaFolha, so a box left ticked
    // for another report does not filter this one.
    p.FiltraPeriodo = form.NaFolha(QStringLiteral("grpbxPeriodo")) && form.chkFiltraPeriodo()->isChecked();
    p.Inicio = form.dtpckDataInicial()->date();
    p.Fim = form.dtpckDataFinal()->date();
    p.Matriculados = marcada(form, "chkMatriculados");
    p.Visitantes = marcada(form, "chkVisitantes");
    p.Professores = marcada(form, "chkProfessores");
    p.ApenasAtivas = marcada(form, "chkApenasTurmasAtivas");
    p.IncluiFilhas = form.chkIncluiEquipesFilhas()->isChecked();
    // The fallback is false here, unlike the attendee boxes above: a missing filter box must mean
    // no filter, while a missing attendee box means that kind is included.
    p.FiltraDataInicial = form.NaFolha(QStringLiteral("grpbxDataInicial")) && marcada(form, "chkFiltraDataInicial", false);
    // Without this date widget DataInicial stays a null QDate.
    if (const auto *data = form.findChild<QDateEdit *>(QStringLiteral("dtpckDataInicialEBD")))
        p.DataInicial = data->date();
    p.MinimoPresencas = numero(form, "JvSpinEditNumMinPresencas", 10);
    p.FiltraDiaDaSemana = form.NaFolha(QStringLiteral("grpbxDiaSemanaCelula")) && marcada(form, "chkFiltraDiaSemanaCelula", false);
    // Takes the item's data and not the text on show, because the cell report compares it as a
    // string with the stored weekday, "1" to "7".
    if (const auto *dias = form.findChild<QComboBox *>(QStringLiteral("dblcDiaDaSemanaCelula")))
        p.DiaDaSemana = dias->currentData().toString();
    // Replaces the struct's QDate::currentDate() default with the session's date.
    p.Hoje = form.Sessao().DataHoraSistema().date();
    return p;
}

void RamosDeTurmas::Falta(TfraParametro &frame, TfrmRelatParamVertical &form, const QString &mensagem, bool reabre)
{
    form.Mensagens().ShowMessage(mensagem);
    // A frame may be ticked and still have no key, as escolhido() asks for both. Passing through
    // false first makes the SetFiltra(true) below a real change for such a frame.
    if (reabre)
        frame.SetFiltra(false);
    frame.SetFiltra(true);
    // The list is enabled before it gets the focus, since Qt gives no focus to a disabled widget.
    frame.dblcParametro()->setEnabled(true);
    frame.dblcParametro()->setFocus();
}

void RamosDeTurmas::registraListasDePresenca(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s)
{
    // Copied because s refers to a parameter of Registra, which is gone by the time a handler
    // runs.
    const Executor executa = s.executa;
    // The simple sheet of a class (37) or of a cell (41).
    const auto simples = [&settings, executa](quint8 tipo) {
        // The kind is captured by value and here decides only the wording of the messages; class
        // and cell share the reading and the layout.
        return [&settings, executa, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool turma = tipo == 37;
            TfraParametro &equipe = *form.fraParamEquipe();
            // The team comes before the weekday test, which looks up p.CodEquipe and would
            // otherwise ask for kNenhum. Returning the void call ends the handler.
            if (!p.FiltraEquipe)
                return Falta(equipe, form, turma ? QStringLiteral("Você não escolheu a turma!")
                                                 : QStringLiteral("Você não escolheu ") + celula(settings) + QLatin1Char('!'));
            // kSemDia is the value that stands for a team with no weekday on record. In the cell
            // message "est" and "a célula" join into "esta célula".
            if (ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(form.Sessao().Conexao(), p.CodEquipe)
                == QLatin1String(ConsultasDeTurmas::kSemDia))
                return form.Mensagens().ShowMessage(
                    turma ? QStringLiteral("Não existe dia da semana para aula cadastrado para esta turma!")
                          : QStringLiteral("Não existe dia da semana para reunião cadastrado para est") + celula(settings)
                                + QLatin1Char('!'));
            // Previewed directly and not through previa(), so no record count is tested for this
            // sheet.
            TrelPresencaTurmaEBD lista(form.Sessao().Conexao());
            lista.Abre(p, settings);
            VisualizacaoDeRelatorio::Previa(lista.Layout(settings), &form, executa, QStringLiteral("relPresencaTurmaEBD"));
        };
    };
    ramos.Registra(37, simples(37));
    ramos.Registra(41, simples(41));
    // The complete sheet of a class (39) or of a cell (66), made at its first request and kept.
    auto completo = std::make_shared<std::unique_ptr<TfrmRelatPresencaCompleto>>();
    // The holder is a shared pointer to a unique pointer: both handlers copy the outer one and so
    // see the same form, whichever of kinds 39 and 66 creates it.
    const auto completa = [&settings, executa, completo](quint8 tipo) {
        return [&settings, executa, completo, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool turma = tipo == 39;
            // Passes reabre as true, unlike the simple sheet, so the frame is unticked and ticked
            // again.
            if (!p.FiltraEquipe)
                return Falta(*form.fraParamEquipe(), form,
                             turma ? QStringLiteral("Você não escolheu a turma!")
                                   : QStringLiteral("Você não escolheu ") + celula(settings) + QLatin1Char('!'),
                             true);
            // For a cell the message ends in "escolhid" plus the article, so "a" gives
            // "escolhida".
            if (ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(form.Sessao().Conexao(), p.CodEquipe)
                == QLatin1String(ConsultasDeTurmas::kSemDia))
                return form.Mensagens().ShowMessage(
                    turma ? QStringLiteral("Não existe dia da semana para aula cadastrado para esta turma!")
                          : QStringLiteral("Não existe dia da semana para aula cadastrado para ") + celula(settings)
                                + QStringLiteral(" escolhid") + settings.ArtigoDefCelula() + QLatin1Char('!'));
            // Created after the checks, so a refused request builds nothing. MontaRel then runs on
            // every request with that request's choices and labels, as the kept form may last have
            // served the other kind.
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
    // s is captured by value, which copies the whole Servicos struct. Its clipboard and process
    // pointers are copied but not owned, so those services must outlive the handlers.
    const auto tabela = [&settings, s, calc](quint8 tipo) {
        return [&settings, s, calc, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool turma = tipo == 38;
            // The period is a pair of dates and a tick box, not a TfraParametro, so Falta cannot
            // be used. The box is ticked for the user, but this request still ends: p was read
            // before the tick.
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
            // The order of the locals matters: the window is given presencas and a struct pointing
            // to exportacao and calc. Declared last, it is destroyed first, while all of them
            // still exist.
            TabelaDePresenca presencas;
            presencas.Abre(form.Sessao().Conexao(), p.CodEquipe, p.Inicio, p.Fim);
            // The clock is passed as a callable and asks the session each time it is called. It
            // refers to the form, which stays alive while this handler runs.
            U_OV_Exportacao exportacao({&form.Mensagens(), s.processos, s.pastaDasPlanilhas,
                                        [&form] { return form.Sessao().DataHoraSistema(); }});
            TfrmPresTreinamentos::Servicos servicos;
            servicos.exportacao = &exportacao;
            servicos.clipboard = s.clipboard;
            servicos.calc = calc.get();
            // escolha goes in and out: the dialog starts from the current choice, and only an
            // accepted dialog changes it. Cancelling leaves the last choice as it was.
            servicos.escolhePlanilha = [executa = s.executa, &form](bool &escolha) {
                TfrmEscolhePlanilha dialogo(escolha, &form);
                if (executa(dialogo) == QDialog::Accepted)
                    escolha = dialogo.Calc();
            };
            // The window has the form as parent but lives on the stack. It is destroyed when the
            // handler ends, which takes it off the parent's list of children before the parent
            // could delete it.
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

void RamosDeTurmas::registraEstatisticasETurmas(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s)
{
    const Executor executa = s.executa;
    // One body serves both kinds: 40 is the cell version and 42 the class version, and the flag
    // goes on to the report as well as to the messages.
    for (const quint8 tipo : {quint8(40), quint8(42)})
        ramos.Registra(tipo, [&settings, executa, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            const bool celulas = tipo == 40;
            // A blank name is refused as if nothing had been chosen, because the report takes the
            // name as well as the code.
            if (!p.FiltraEquipe || p.NomeEquipe.trimmed().isEmpty())
                return Falta(*form.fraParamEquipe(), form,
                             celulas ? QStringLiteral("Você não escolheu ") + celula(settings) + QLatin1Char('!')
                                     : QStringLiteral("Você não escolheu a turma!"));
            TrelEstatPresenca estatistica(form.Sessao().Conexao(), celulas);
            estatistica.Abre(p.CodEquipe, p.NomeEquipe, settings);
            // form.Parametros() is read inside the callable, so only when the layout is really
            // built.
            previa(form, estatistica, [&] { return estatistica.Layout(settings, form.Parametros()); }, executa,
                   QStringLiteral("relEstatPresenca"));
        });
    // The kind number is itself turned into the report's form by TrelTurmasEBD::Forma, so these
    // three numbers cannot be changed here alone. No choice is required: whatever is unticked
    // simply arrives as a false flag.
    for (const quint8 tipo : {quint8(44), quint8(45), quint8(46)})
        ramos.Registra(tipo, [&settings, executa, tipo](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            TrelTurmasEBD turmas(form.Sessao().Conexao(), TrelTurmasEBD::Forma(tipo));
            turmas.Abre(Escolhas(form));
            previa(form, turmas, [&] { return turmas.Layout(settings); }, executa, QStringLiteral("relTurmasEBD"));
        });
    // Reads the starting team from its own frame, not from the team frame of the other kinds. The
    // check keeps kNenhum from reaching Abre, which receives nothing but the code.
    ramos.Registra(68, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        const ParametrosRelatTurmas p = Escolhas(form);
        if (!p.FiltraEquipeInicial)
            return Falta(*form.fraParamEquipeInicial(), form,
                         QStringLiteral("Você precisa escolher a partir de onde quer visualizar as turmas!"));
        TotalDeAlunosNasTurmas arvore(form.Sessao().Conexao());
        arvore.Abre(p.CodEquipeInicial);
        previa(form, arvore, [&] { return arvore.Layout(settings); }, executa, QStringLiteral("relTotalPessoasTurmasCelulas"));
    });
}

void RamosDeTurmas::registraEscolaBiblica(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s)
{
    const Executor executa = s.executa;
    using Lista = std::function<ListaDeTurmas(const TdmRelatsEBD &, const ParametrosRelatTurmas &)>;
    // What a kind requires before it reads: a message when it is missing.
    using Requisito = std::function<bool(TfrmRelatParamVertical &, const ParametrosRelatTurmas &)>;
    // Ties a kind to a preview name, a requirement and a reader, and leaves the common steps in
    // one place. ramos is used only during registration and is not captured by the handler.
    const auto lista = [&ramos, &settings, executa](quint8 tipo, const QString &nome, Requisito requisito, Lista le) {
        ramos.Registra(tipo, [&settings, executa, nome, requisito, le](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const ParametrosRelatTurmas p = Escolhas(form);
            // An empty std::function tests false, so kinds registered with {} have no requirement.
            // A requirement does its own telling, hence the plain return.
            if (requisito && !requisito(form, p))
                return;
            // The TdmRelatsEBD temporary lives until the end of this statement. The list is a
            // value of its own and remains for the preview.
            const ListaDeTurmas relatorio = le(TdmRelatsEBD(form.Sessao().Conexao(), settings), p);
            previaDaLista(form, relatorio, settings, executa, nome);
        });
    };
    // Tells the user as a side effect and returns the same flag, so the result is true only when a
    // class was chosen.
    const Requisito turma = [](TfrmRelatParamVertical &form, const ParametrosRelatTurmas &p) {
        if (!p.FiltraEquipe)
            Falta(*form.fraParamEquipe(), form, QStringLiteral("Você precisa escolher uma turma!"));
        return p.FiltraEquipe;
    };
    // Builds a requirement around its message, since the kinds word it differently. The team may
    // be left out, but either frame failing ParametroAtivoEstaNulo ends the request first. Only
    // then is the person required, with its list opened after Falta has enabled it.
    const auto pessoa = [](const QString &mensagem) {
        return Requisito([mensagem](TfrmRelatParamVertical &form, const ParametrosRelatTurmas &p) {
            if (form.ParametroAtivoEstaNulo(*form.fraParamEquipe()) || form.ParametroAtivoEstaNulo(*form.fraParamParticipante()))
                return false;
            if (!p.FiltraPessoa) {
                Falta(*form.fraParamParticipante(), form, mensagem);
                form.fraParamParticipante()->AbreLista();
            }
            return p.FiltraPessoa;
        });
    };
    // Still returns false after ticking the box: p holds the earlier state, so the user looks over
    // the dates and asks for the report again.
    const Requisito periodo = [](TfrmRelatParamVertical &form, const ParametrosRelatTurmas &p) {
        if (!p.FiltraPeriodo) {
            form.Mensagens().ShowMessage(QStringLiteral("O período é um parâmetro obrigatório!"));
            form.chkFiltraPeriodo()->setChecked(true);
        }
        return p.FiltraPeriodo;
    };
    using E = TdmRelatsEBD;
    using P = ParametrosRelatTurmas;
    // Kinds 62 and 64, 70 and 72, and 71 and 73 go in pairs: each pair shares a reader method and
    // a preview name, and the last bool tells the two apart. It is true for 73, whose message asks
    // for a cell.
    lista(62, QStringLiteral("relMembrosQueNaoEstaoNaEBD"), {}, [](const E &e, const P &p) { return e.MembrosQueNaoFrequentam(p, false); });
    lista(64, QStringLiteral("relMembrosQueNaoEstaoNaEBD"), {}, [](const E &e, const P &p) { return e.MembrosQueNaoFrequentam(p, true); });
    lista(63, QStringLiteral("relTemasEstudadosPelosAlunos"), pessoa(QStringLiteral("Você precisa escolher uma pessoa!")),
          [](const E &e, const P &p) { return e.TemasEstudadosPeloAluno(p); });
    lista(67, QStringLiteral("relAlunosDesorientados"), periodo, [](const E &e, const P &p) { return e.AlunosEmMaisDeUmaTurma(p); });
    lista(69, QStringLiteral("relTemasEstudadosPelasTurmas"), turma, [](const E &e, const P &p) { return e.TemasEstudadosPelaTurma(p); });
    lista(70, QStringLiteral("relPresencasDaPessoa"), pessoa(QStringLiteral("Você precisa escolher um aluno!")),
          [](const E &e, const P &p) { return e.PresencasDaPessoa(p, false); });
    lista(72, QStringLiteral("relPresencasDaPessoa"), pessoa(QStringLiteral("Você precisa escolher uma pessoa!")),
          [](const E &e, const P &p) { return e.PresencasDaPessoa(p, true); });
    // The order counts: when the active team frame has no value, && stops before turma() can show
    // its own message.
    lista(71, QStringLiteral("relPresencasNaTurma"),
          [turma](TfrmRelatParamVertical &form, const P &p) { return !form.ParametroAtivoEstaNulo(*form.fraParamEquipe()) && turma(form, p); },
          [](const E &e, const P &p) { return e.PresencasNaEquipe(p, false); });
    // Needs its own requirement, since the shared one always says "turma" while this wording comes
    // from the settings at the time of the request.
    lista(73, QStringLiteral("relPresencasNaTurma"),
          [&settings](TfrmRelatParamVertical &form, const P &p) {
              if (!p.FiltraEquipe)
                  Falta(*form.fraParamEquipe(), form, umaCelula(settings));
              return p.FiltraEquipe;
          },
          [](const E &e, const P &p) { return e.PresencasNaEquipe(p, true); });
    // With no requirement, kinds 77 and 78 go straight to the reader, which gets the team fields
    // unset if none was chosen.
    lista(77, QStringLiteral("relNumAulasNaTurma"), {}, [](const E &e, const P &p) { return e.NumAulasNaTurma(p); });
    lista(78, QStringLiteral("relResultadoTurma"), {}, [](const E &e, const P &p) { return e.ResultadoTurma(p); });
    lista(74, QStringLiteral("relRevistasEntreguesPorTurma"), turma, [](const E &e, const P &p) { return e.RevistasEntregues(p); });
    // The magazine frame is reached by name, and the name must match the one Escolhas reads, or
    // the frame opened would not be the one that satisfies the check.
    lista(75, QStringLiteral("relRevistasNaoEntregues"),
          [](TfrmRelatParamVertical &form, const P &p) {
              if (!p.FiltraBibliografia) {
                  Falta(*form.Frame(QStringLiteral("fraParamBibliografias")), form, QStringLiteral("Você precisa escolher uma revista!"));
                  form.Frame(QStringLiteral("fraParamBibliografias"))->AbreLista();
              }
              return p.FiltraBibliografia;
          },
          [](const E &e, const P &p) { return e.RevistasNaoEntregues(p); });
    lista(76, QStringLiteral("relAlunosQueDevemReceberRevistas"), turma,
          [](const E &e, const P &p) { return e.AlunosQueDevemReceber(p); });
}

void RamosDeTurmas::registraCelulas(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s)
{
    const Executor executa = s.executa;
    // Each request makes its own TdmRelatCelulas, because both cell queries store their rows in
    // the same member. The layout called must be the partner of the query that ran.
    ramos.Registra(48, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        TdmRelatCelulas celulas(form.Sessao().Conexao(), settings);
        celulas.HistoricoDeMultiplicacao(Escolhas(form));
        previa(form, celulas, [&] { return celulas.LayoutDoHistorico(); }, executa, QStringLiteral("relHistoricoCelulas"));
    });
    // Nothing is required here either: the district and weekday choices narrow the list only when
    // ticked.
    ramos.Registra(49, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        TdmRelatCelulas celulas(form.Sessao().Conexao(), settings);
        celulas.CelulasExistentes(Escolhas(form));
        previa(form, celulas, [&] { return celulas.LayoutDasCelulas(); }, executa, QStringLiteral("relCelulasExistentes"));
    });
}

// The last field of each item, celulas, is what ExecutaItemDireto passes to the query; the other
// fields describe the menu entry and its permission. The second caption follows the configured
// plural for cells.
QVector<RamosDeTurmas::ItemDireto> RamosDeTurmas::ItensDiretos(const TMainSettings &settings)
{
    return {{{QStringLiteral("Escola Bíblica e Outros Treinamentos...")}, QStringLiteral("Membros Não Matriculados na EBD"),
             QStringLiteral("MembrosNoMatriculadosnaEBD1"), QStringLiteral("Treinamentos - Consultar relatórios"), false},
            {{QStringLiteral("Células")}, QStringLiteral("Membros Que Não Pertencem a ") + settings.NomeCelulaPlural(),
             QStringLiteral("mniMembrosQueNaoPertencemaCelulas"), QStringLiteral("Pessoas - Consultar relatórios"), true}};
}

void RamosDeTurmas::ExecutaItemDireto(const ItemDireto &item, JetConnection &db, MessageService &mensagens,
                                      const TMainSettings &settings, const Executor &executa)
{
    // There is no form here, so the connection and the message service come from the caller and
    // the preview gets a null parent. The count is tested by hand, with the same message the
    // parameter window uses.
    const ListaDeTurmas lista = TdmRelatsEBD(db, settings).MembrosNaoMatriculados(item.celulas);
    if (lista.NumRegistros() == 0)
        return mensagens.ShowMessage(TfrmRelatParamVertical::MensagemSemRegistros());
    VisualizacaoDeRelatorio::Previa(lista.Layout(settings), nullptr, executa, QStringLiteral("relMembrosNaoMatriculadosEmEBD"));
}

// The order of the five calls is free, as no kind number is registered twice: together they cover
// 37 to 42, 44 to 46, 48, 49 and 62 to 78. A new kind needs a number outside these.
void RamosDeTurmas::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Servicos servicos)
{
    registraListasDePresenca(ramos, settings, servicos);
    registraTabelas(ramos, settings, servicos);
    registraEstatisticasETurmas(ramos, settings, servicos);
    registraEscolaBiblica(ramos, settings, servicos);
    registraCelulas(ramos, settings, servicos);
}
