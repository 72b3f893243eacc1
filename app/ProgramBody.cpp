#include "ProgramBody.h"

#include "mainwindow/formQuorvellePrincipal.h"
#include "mainwindow/QuorvelleApplication.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "events/EventsSubsystem.h"
#include "events/resources/ResourcesSubsystem.h"
#include "mail/MailSubsystem.h"
#include "music/MusicSubsystem.h"
#include "people/FuncoesSubsystem.h"
#include "people/PeopleSubsystem.h"
#include "reports/RelatoriosSubsystem.h"
#include "reports/charts/GraficosSubsystem.h"
#include "teams/TeamsSubsystem.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/helpers/InstanciaDoPrograma.h"
#include "core/security/AbortFlag.h"
#include "core/security/dtmConn.h"
#include "core/security/dtmSeguranca.h"
#include "core/security/formAltera.h"
#include "core/security/formLogin.h"
#include "core/security/TSessao.h"
#include "core/services/AppServices.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/QtMessageService.h"
#include "core/startup/ApplicationContext.h"
#include "core/startup/QuorvelleVersion.h"
#include "core/startup/StartupSequence.h"
#include "core/users/dtmUsuariosGrupos.h"
#include "core/users/formSegurancaQUORVELLE.h"

#include <QCoreApplication>

#include <exception>

namespace {

// Each module and form takes its place in these lists as its subsystem lands;
// the order is the one the modules rely on.

// The security module (its creation opens the database, runs the upgrades and
// logs the user in), then dmFamilias, dmRelatsFamilia, dmRelatsPessoas,
// dmRelatsProgramacao, dmRelatMusicais, dmRelatCelulas, dmProjetos,
// dmRelatProjetos, dmRelatsEBD, dmPopUps, dmTransferenciaEntreEquipes,
// dmLookUpQUORVELLE, dmArquivosMusicais, dmMontaSQLRelats.
void createSeguranca(ApplicationContext &context)
{
    auto seguranca = std::make_unique<TdmSeguranca>(context.programFolder(), context.services());
    // The windows are owned before the module, so that they outlive it.
    seguranca->SetLoginDialog(context.Own(std::make_unique<TfrmLogin>(context.messages())));
    seguranca->SetPasswordChangeDialog(context.Own(std::make_unique<TfrmAltera>(*seguranca)));
    static SchemaUpgrader upgrades(StepsBeforeLogin(), StepsAfterLogin());
    seguranca->SetUpgradeRunner(&upgrades);
    seguranca->SetAvisoDeProgresso([&context](const QString &text) { context.statusLine(text); });
    // A database that is not where the local settings say is looked for with
    // the user (Locsetter) before the connection is opened.
    seguranca->SetVerificacaoDoBanco([&s = *seguranca] { return TdmConn(s).VerificaBanco(); });
    context.dmSeguranca = context.Own(std::move(seguranca));
    context.dmSeguranca->DataModuleCreate();
    if (!context.dmSeguranca->Abortou())
        context.AbreSessao(context.dmSeguranca->AbreSessao());
}

QVector<StartupSequence::Create> firstModules()
{
    return {createSeguranca};
}

void createConn(ApplicationContext &context)
{
    context.dmConn = context.Own(std::make_unique<TdmConn>(*context.dmSeguranca));
    context.dmConn->DataModuleCreate();
    if (context.dmConn->TerminateRequested())
        context.Terminate();
}

// dmConn (it checks that the database file exists), then dmPopUps again.
QVector<StartupSequence::Create> connectionModules()
{
    return {createConn};
}

// The main window works in the session of the logged user; its
// creation loads both settings files, and a fatal path there aborts the start.
std::unique_ptr<QWidget> mainWindow(ApplicationContext &context)
{
    TdmSeguranca &seguranca = *context.dmSeguranca;
    TfrmQuorvellePrincipal::Contexto contexto(context.Sessao());
    contexto.services = context.services();
    contexto.programFolder = seguranca.PastaDoExecutavel();
    contexto.sharedIniPath = seguranca.CaminhoIniRemoto();
    contexto.applicationTitle = QuorvelleVersion::ApplicationTitle();
    // The subsystems are owned before the window, so that they outlive it.
    PeopleTreeModule *arvorePessoas = context.Own(std::make_unique<PeopleTreeModule>());
    // A help page under the program folder, opened with its associated program.
    const auto abreAjuda = [&seguranca, pasta = contexto.programFolder](const QString &pagina) {
        seguranca.services().processes->OpenDocument(pasta + pagina);
    };
    auto musica = std::make_unique<MusicSubsystem>(abreAjuda);
    musica->Musicas().SetProcessos(context.services().processes);
    PeopleSubsystem *pessoas = context.Own(std::make_unique<PeopleSubsystem>(arvorePessoas));
    // Membership writes into the person's history of the people subsystem.
    auto equipes = std::make_unique<TeamsSubsystem>([pessoas] { return pessoas->HistoricoParaEquipes(); });
    FuncoesSubsystem *funcoes = context.Own(std::make_unique<FuncoesSubsystem>(arvorePessoas));
    // "..." of the inclusion dialog gives the person a new qualification through the qualifications' windows.
    equipes->SetEscolhaDeQualificacao(funcoes);
    equipes->SetInformacoesDaPessoa(pessoas);
    // An order of service opened in the editor gets the liturgy terms of the music subsystem.
    auto eventos = std::make_unique<EventsSubsystem>();
    // The teams of an event and of its songs are chosen in the teams subsystem's chooser.
    eventos->SetEscolhaDeEquipes(equipes.get());
    eventos->SetInformacoesDaPessoa(pessoas);
    eventos->SetPreparaEditor([m = musica.get()](TfrmEditorRTF &editor, int tipoDeNo) { m->PreparaEditor(editor, tipoDeNo); });
    // Its liturgy menu writes hymns and songs through the music subsystem's insertion.
    eventos->SetInsereMusica([m = musica.get()](TfrmInsereMusicaNaLiturgia::Destino destino, int tipo, QWidget *pai) {
        return m->InsereMusica(std::move(destino), tipo, pai);
    });
    // A song inserted there joins the event's songs through the events subsystem's own order.
    musica->SetInclusaoNoEvento(eventos.get());
    RelatoriosSubsystem *relatorios = context.Own(std::make_unique<RelatoriosSubsystem>(abreAjuda));
    // "Filtra..." of the people tree chooses its people in the reports' parameter window.
    relatorios->SetArvoreDePessoas(arvorePessoas);
    // "Histórico" of the person page prints the personal history as a report.
    pessoas->SetImpressaoDoHistorico(relatorios);
    relatorios->SetProcessos(context.services().processes);
    // "Filtra" of the task editors chooses its conditions in the reports' parameter window.
    eventos->SetFiltragemDeTarefas(relatorios);
    MailSubsystem *mail = context.Own(std::make_unique<MailSubsystem>(abreAjuda));
    GraficosSubsystem *graficos =
        context.Own(std::make_unique<GraficosSubsystem>(abreAjuda, *context.services().clipboard));
    mail->SetClipboard(context.services().clipboard);
    // "Participante(s) Cadastrado(s)..." chooses its people in the reports' parameter window.
    mail->SetEscolhaDeDestinatarios(relatorios);
    // The letters fill their templates through the mail subsystem's variables.
    relatorios->SetCartas([mail] { return mail->Cartas(); });
    contexto.subsistemas = {arvorePessoas, pessoas, funcoes, context.Own(std::move(equipes)),
                            context.Own(std::move(musica)), context.Own(std::move(eventos)),
                            context.Own(std::make_unique<ResourcesSubsystem>()), relatorios, mail, graficos};
    TSessao &sessao = context.Sessao();
    contexto.controleDeAcesso = [&seguranca, &sessao](QWidget *parent) {
        TdmUsuariosGrupos dm(sessao);
        TfrmSegurancaQUORVELLE form(dm, sessao.Mensagens(), parent);
        form.setProcessService(seguranca.services().processes);
        TfrmAltera alteraSenha(seguranca, &form);
        form.setPasswordChangeDialog(&alteraSenha);
        form.exec();
    };
    contexto.alteraSenha = [&seguranca, &sessao](QWidget *parent) {
        TfrmAltera dialog(seguranca, parent);
        dialog.Execute(sessao.UserNameLogado());
    };
    auto window = std::make_unique<TfrmQuorvellePrincipal>(contexto);
    relatorios->ColocaMenus(*window->mnuRelatorios(), window->mnuMalaDireta());
    graficos->ColocaMenus(*window->mnuGraficos());
    if (!window->FormCreate()) {
        AbortFlag::Set();
        return window;
    }
    if (auto *app = qobject_cast<QuorvelleApplication *>(QCoreApplication::instance())) {
        TfrmQuorvellePrincipal *principal = window.get();
        app->SetTratadorDeExcecoes(
            [principal](const QString &message) { principal->ApplicationEvents1Exception(message); });
    }
    return window;
}

// dmRecursosTecnicos, dmEquipes, dmParticipantes, dmFuncoes, dmProgramacao,
// dmTemas, dmMusicas, dmEscolheRecursos, frmIncluiFilho, dmEmails, then the
// long-lived forms and report layouts of the other subsystems, ending with
// frmEscolheLogradouro.
QVector<StartupSequence::Create> laterModules()
{
    return {};
}

} // namespace

int ProgramBody::Run()
{
    QtMessageService messages;
    DesktopProcessService processes;
    SystemClock clock;
    SystemClipboard clipboard;
    const AppServices services{&messages, &processes, &clock, &clipboard};

    // Held while the program runs: Launchpick tells by it that the program is open.
    InstanciaDoPrograma instancia(InstanciaDoPrograma::Quorvelle(), QCoreApplication::applicationDirPath());
    instancia.Trava();
    ApplicationContext context(QCoreApplication::applicationDirPath(), services);
    StartupSequence startup(context);
    startup.firstModules = firstModules();
    startup.connectionModules = connectionModules();
    startup.mainWindow = mainWindow;
    startup.laterModules = laterModules();
    try {
        return startup.Run();
    } catch (const std::exception &e) {
        // Whatever escaped a module's creation ends the program with its reason.
        messages.MessageDlg(QuorvelleApplication::MensagemDe(e), MessageService::DlgType::Error,
                            MessageService::mbOK);
        return 1;
    }
}
