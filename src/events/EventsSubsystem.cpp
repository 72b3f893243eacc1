/*
 * Builds the objects of the events area in Registra and plugs them into the main window's
 * registries as callbacks: menu actions, home lists, page factories, node positioning, the filter
 * panel and the drag hooks. The callbacks refer to objects owned here, such as the data module,
 * the tree and the actions, so this subsystem has to live as long as the registries may call them.
 * Of what the setters supply, the process service, task filter, team chooser and people
 * information are passed on during Registra and must be set before it. The song insertion is read
 * when the event page is made, and the editor preparation when an editor opens.
 */
#include "events/EventsSubsystem.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/richtext/RtfPlainText.h"
#include "core/security/TSessao.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/MessageService.h"
#include "events/AcoesEvento.h"
#include "events/AcoesProgramacao.h"
#include "events/ArrasteEvento.h"
#include "events/ArvoreEventos.h"
#include "events/PaginaEvento.h"
#include "events/PainelFiltroAgenda.h"
#include "events/PaginaTipoEvento.h"
#include "events/dtmProgramacao.h"
#include "events/tasks/RegistroTarefas.h"
#include "mainwindow/dispatch/HomeListRequest.h"
#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>

using namespace NodeKind;

namespace {

// Reads the whole file as bytes; an empty path or a file that cannot be opened gives an empty
// array, so a lost document counts as one without text.
QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    // The && stops before open() when there is no path, and QFile closes the file when it goes out
    // of scope.
    return !arquivo.isEmpty() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Both are defined here because the header only forward-declares the types its unique_ptr members
// hold; deleting them needs the complete types included above.
EventsSubsystem::EventsSubsystem() = default;
EventsSubsystem::~EventsSubsystem() = default;

// The order follows the dependencies: the data module first, then the tree that searches through
// it, then the actions that need both, and only then the callbacks and the objects built on the
// actions.
void EventsSubsystem::Registra(RegistrationPoints &pontos)
{
    // A service given through SetProcessos wins; otherwise the desktop one is created and owned
    // here. Either way m_processos is not null when it is dereferenced below.
    if (!m_processos) {
        m_desktop = std::make_unique<DesktopProcessService>();
        m_processos = m_desktop.get();
    }
    // Callbacks capture the object through this reference and not through the unique_ptr, so they
    // stay valid only while m_dm keeps this same object.
    m_dm = std::make_unique<TdmProgramacao>(pontos.sessao, pontos.settings);
    TdmProgramacao &dm = *m_dm;
    // What a changed event's move did to its reservations is shown and kept on the clipboard.
    MessageService &mensagens = pontos.sessao.Mensagens();
    // Passing this as context ends the connection with the subsystem. The clipboard is filled
    // before the messages, so the second one, which says the list was already copied, is true when
    // it appears.
    connect(m_dm.get(), &TdmProgramacao::reservasMovidas, this, [&mensagens](const QString &relatorio) {
        QGuiApplication::clipboard()->setText(relatorio);
        mensagens.ShowMessage(relatorio);
        mensagens.ShowMessage(QStringLiteral("A lista mostrada foi salva na área de transferência. Caso queira cole este "
                                             "conteúdo em algum documento para posteriormente rever a alocação dos "
                                             "recursos mostrados."));
    });
    // The word is sought in the event's final order of service, then in its own text.
    m_arvore = std::make_unique<ArvoreEventos>(
        pontos.sessao.Conexao(), pontos.sessao.Permissoes(), [&dm](int codEvento, const QString &caminhoLiturgia) {
            // The line break keeps the last word of the first document from running into the first
            // word of the second and giving a match that is in neither.
            return RtfPlainText::FromStored(conteudo(caminhoLiturgia)) + QLatin1Char('\n')
                + RtfPlainText::FromStored(conteudo(dm.ArquivoLiturgia(codEvento)));
        });
    m_arvore->Registra(pontos.arvores.Registry());
    // Members are destroyed in reverse order of declaration, so m_acoes goes before the m_arvore
    // and m_dm it was given; keep that order in the header.
    m_acoes = std::make_unique<AcoesEvento>(*m_dm, *m_arvore, pontos.sessao, pontos.estado, pontos.navegacao,
                                            *m_processos);
    m_tarefas = std::make_unique<RegistroTarefas>(pontos.sessao, *m_dm, pontos.estado, *m_processos);
    // The pointer is passed as it is now, possibly null; a later SetFiltragemDeTarefas changes
    // only the member here and does not reach m_tarefas.
    m_tarefas->SetFiltragem(m_filtragemDeTarefas);
    m_tarefas->Registra(pontos);
    registraAcoes(pontos);
    registraListas(pontos);
    registraPaginas(pontos);
    registraFiltros(pontos);
    // The path is asked for and the file read at each call, so the text follows what is on disk at
    // that moment.
    m_programacao = std::make_unique<AcoesProgramacao>(pontos, *m_processos, [&dm](int codEvento) {
        return RtfPlainText::FromStored(conteudo(dm.ArquivoLiturgia(codEvento)));
    });
    // Both values are handed over before m_programacao registers itself; like the task filter,
    // they are not passed on again afterwards.
    m_programacao->SetEscolhaDeEquipes(m_escolhaEquipes);
    m_programacao->SetInformacoesDaPessoa(m_informacoes);
    m_programacao->Registra();
    // Connected here and not when m_acoes is built, because m_programacao does not exist yet at
    // that point. The callback holds a raw pointer; ownership stays with m_programacao.
    m_acoes->SetAposGravarEvento([p = m_programacao.get()](int codEvento) { p->OfereceSequenciamento(codEvento); });
    m_arraste = std::make_unique<ArrasteEvento>(pontos.sessao, pontos.estado, *m_acoes);
    ArrasteEvento &arraste = *m_arraste;
    U_ChangeNode &navegacao = pontos.navegacao;
    // The first callback answers whether the dragged node may land on the target, the second
    // carries out the drop. The tree is looked up at the drop, not at registration.
    pontos.ganchos.RegistraArraste(
        TreeId::tvProgramacao,
        {[&arraste](NavTreeNode *origem, NavTreeNode *destino) { return arraste.Aceita(origem, destino); },
         [&arraste, &navegacao](NavTreeNode *origem, NavTreeNode *destino) {
             arraste.Solta(navegacao.Arvore(TreeId::tvProgramacao), origem, destino);
         }});
}

bool EventsSubsystem::MusicaJaEstaNoEvento(int codEvento, int codMusica)
{
    // Before Registra m_programacao is null and the answer is simply false; the same test guards
    // the insertion below, which then writes nothing.
    return m_programacao && m_programacao->Musicas().MusicaJaEstaNoEvento(codEvento, codMusica);
}

bool EventsSubsystem::InsereMusicaNoEvento(int codEvento, int codMusica)
{
    return m_programacao && m_programacao->Musicas().AdicionaSeAusente(codEvento, codMusica);
}

// Each entry ties an action name to its caption, hint, handler and enabling test. The tests are
// callbacks, so whether an action is enabled can follow the current record state.
void EventsSubsystem::registraAcoes(RegistrationPoints &pontos)
{
    AcoesEvento &a = *m_acoes;
    TdmPopUps &m = pontos.menus;
    // Altera and Exclui share one condition and Salva and Cancela the other, so the two members of
    // a pair cannot drift apart.
    auto eventoAE = [&a] { return a.HabilitadaEventoAlteraExclui(); };
    auto eventoSC = [&a] { return a.HabilitadaEventoSalvaCancela(); };
    m.RegistraAcao(QStringLiteral("actEventoNovo"), {QStringLiteral("Novo Evento"), QStringLiteral("Inclui evento"),
                                                     [&a] { a.actEventoNovo(); }, [&a] { return a.HabilitadaEventoNovo(); }});
    m.RegistraAcao(QStringLiteral("actEventoAltera"), {QStringLiteral("Altera"), QStringLiteral("Altera o  evento selecionado"),
                                                       [&a] { a.actEventoAltera(); }, eventoAE});
    m.RegistraAcao(QStringLiteral("actEventoExclui"), {QStringLiteral("Exclui"), QStringLiteral("Exclui o  evento selecionado"),
                                                       [&a] { a.actEventoExclui(); }, eventoAE});
    m.RegistraAcao(QStringLiteral("actEventoSalva"), {QStringLiteral("Salva"), QStringLiteral("Salva o evento incluído/alterado"),
                                                      [&a] { a.actEventoSalva(); }, eventoSC});
    m.RegistraAcao(QStringLiteral("actEventoCancela"),
                   {QStringLiteral("Cancela"), QStringLiteral("Cancela a inclusão/alteração do evento "),
                    [&a] { a.actEventoCancela(); }, eventoSC});
    // The number picks the document: 1 for the liturgy file, 2 for the bulletin. Handler, enabling
    // test and caption of one action must use the same number, or the menu would name one file and
    // open the other.
    m.RegistraAcao(QStringLiteral("actEventoAbreLiturgia"), {QStringLiteral("Abre Arquivo Final da Liturgia"), {},
                                                             [&a] { a.actEventoAbreArquivo(1); },
                                                             [&a] { return a.HabilitadaAbreArquivo(1); }});
    // The caption above is fixed text; this callback computes one from the event, since the
    // documents are named differently from one type of event to another.
    m.RegistraLegenda(QStringLiteral("actEventoAbreLiturgia"), [&a] { return a.LegendaAbreArquivo(1); });
    m.RegistraAcao(QStringLiteral("actEventoAbreBoletim"), {QStringLiteral("Abre Arquivo do Boletim"), {},
                                                            [&a] { a.actEventoAbreArquivo(2); },
                                                            [&a] { return a.HabilitadaAbreArquivo(2); }});
    m.RegistraLegenda(QStringLiteral("actEventoAbreBoletim"), [&a] { return a.LegendaAbreArquivo(2); });

    // The same pairing as for events, on the conditions of the event-type record.
    auto tipoAE = [&a] { return a.HabilitadaTipoAlteraExclui(); };
    auto tipoSC = [&a] { return a.HabilitadaTipoSalvaCancela(); };
    m.RegistraAcao(QStringLiteral("actTipoEventoNovo"),
                   {QStringLiteral("Novo Tipo de Evento"), QStringLiteral("Inclui tipo de evento"),
                    [&a] { a.actTipoEventoNovo(); }, [&a] { return a.HabilitadaTipoNovo(); }});
    m.RegistraAcao(QStringLiteral("actTipoEventoAltera"),
                   {QStringLiteral("Altera"), QStringLiteral("Altera o  tipo de evento selecionado"),
                    [&a] { a.actTipoEventoAltera(); }, tipoAE});
    m.RegistraAcao(QStringLiteral("actTipoEventoExclui"),
                   {QStringLiteral("Exclui"), QStringLiteral("Exclui o tipo de evento selecionado"),
                    [&a] { a.actTipoEventoExclui(); }, tipoAE});
    m.RegistraAcao(QStringLiteral("actTipoEventoSalva"),
                   {QStringLiteral("Salva"), QStringLiteral("Salva o tipo de evento incluído/alterado"),
                    [&a] { a.actTipoEventoSalva(); }, tipoSC});
    m.RegistraAcao(QStringLiteral("actTipoEventoCancela"),
                   {QStringLiteral("Cancela"), QStringLiteral("Cancela a inclusão/alteração do tipo de evento"),
                    [&a] { a.actTipoEventoCancela(); }, tipoSC});
}

void EventsSubsystem::registraListas(RegistrationPoints &pontos)
{
    const QString titulo = QStringLiteral("Agenda de cultos e eventos");
    // The root lists all events whatever node is passed. The INNER JOIN leaves out an event whose
    // CodTipoEvento matches no row of TiposEvento.
    pontos.navegacao.RegistraLista(TreeId::tvProgramacao, ntEventos, [titulo](NavTreeNode *) {
        return std::optional<HomeListRequest>(HomeListRequest{
            titulo,
            QStringLiteral("SELECT Eventos.Nome, TiposEvento.Nome AS [Tipo de Evento], DataInicial AS [Data/Hora Inicial], "
                           "DataFinal AS [Data/Hora Final], Externo AS [Externo(S/N)], Pago AS [Pago(S/N)], "
                           "CaminhoArquivoLiturgia, CaminhoArquivoBoletim FROM Eventos INNER JOIN TiposEvento ON "
                           "TiposEvento.Codigo = Eventos.CodTipoEvento ORDER BY DataInicial, TiposEvento.Nome"),
            {}, 15, {}});
    });
    // The subevents node only groups, so the event's code is taken from its parent: under an event
    // with code 42 the query runs with :pai = 42. Without a node or a parent it runs with 0. The
    // code travels as a parameter and is not pasted into the SQL.
    pontos.navegacao.RegistraLista(TreeId::tvProgramacao, ntSubeventos, [titulo](NavTreeNode *node) {
        return std::optional<HomeListRequest>(HomeListRequest{
            titulo,
            QStringLiteral("SELECT Eventos.Nome, TiposEvento.Nome AS [Tipo de Evento], DataInicial AS [Data/Hora Inicial], "
                           "DataFinal AS [Data/Hora Final], Externo AS [Externo(S/N)] FROM Eventos INNER JOIN "
                           "TiposEvento ON TiposEvento.Codigo = Eventos.CodTipoEvento WHERE Eventos.CodEventoPai = :pai "
                           "ORDER BY DataInicial, Eventos.Nome"),
            {{QStringLiteral("pai"), node && node->Parent() ? node->Parent()->Data()->Codigo() : 0}}, 15, {}});
    });
}

void EventsSubsystem::registraPaginas(RegistrationPoints &pontos)
{
    // These locals are references, so the factories below, which run after this method may have
    // returned, capture the objects behind them and not pontos itself. Those objects must still
    // exist when a page is made.
    TdmProgramacao &dm = *m_dm;
    AcoesEvento &acoes = *m_acoes;
    U_ChangeNode &navegacao = pontos.navegacao;
    TSessao &sessao = pontos.sessao;
    RecordStateProtocol &estado = pontos.estado;
    const TMainSettings &settings = pontos.settings;
    pontos.paginas.Registra(QString::fromLatin1(AcoesEvento::kPaginaEvento), [this, &dm, &acoes, &navegacao, &sessao, &estado, &settings] {
        auto *pagina = new PaginaEvento(dm, sessao, estado);
        preparaEditorDe(*pagina->OrdemDeCulto(), ntEvento, settings);
        // Tested when the page is made, so SetInsereMusica has to come before the first display of
        // the event page for its text to get the liturgy menu.
        if (m_insereMusica) {
            auto *liturgia = new PopUpLiturgia(dm, sessao, *pagina->OrdemDeCulto(), m_insereMusica);
            pagina->OrdemDeCulto()->SetExternalPopUp(liturgia->pumLiturgia());
        }
        m_tarefas->NaPaginaEvento(*pagina);
        // Registered inside the factory because it needs the page just made. The record is
        // positioned first and the page shown second, so Mostra works on the state that
        // PosicionaEvento leaves; a null node gives an empty caption.
        navegacao.RegistraPosicionamento(ntEvento, [&acoes, pagina](NavTreeNode *node) {
            acoes.PosicionaEvento(node);
            pagina->Mostra(node ? node->Text() : QString());
        });
        return pagina;
    });
    // Built like the event page, but its template gets no liturgy menu and its Mostra takes no
    // caption.
    pontos.paginas.Registra(QString::fromLatin1(AcoesEvento::kPaginaTipoEvento), [this, &dm, &acoes, &navegacao, &sessao, &settings] {
        auto *pagina = new PaginaTipoEvento(dm, sessao.Mensagens());
        preparaEditorDe(*pagina->Modelo(), ntTipoEvento, settings);
        m_tarefas->NaPaginaTipoEvento(*pagina);
        // The order matters here too: position the type, then show the page.
        navegacao.RegistraPosicionamento(ntTipoEvento, [&acoes, pagina](NavTreeNode *node) {
            acoes.PosicionaTipo(node);
            pagina->Mostra();
        });
        return pagina;
    });
}

// With the window, the agenda reads its filters each time its root is built; a
// change of one builds it again, unless a record is being edited (then the
// next expansion follows them).
void EventsSubsystem::registraFiltros(RegistrationPoints &pontos)
{
    const int pagina = TreePages::PaginaDaArvore(TreeId::tvProgramacao);
    // One slot shared by the callbacks below, which are registered before the panel exists. The
    // QPointer inside turns null when the panel is deleted, so none of them can reach a dead
    // widget.
    auto painelAtual = std::make_shared<QPointer<PainelFiltroAgenda>>();
    ArvoreEventos &arvore = *m_arvore;
    JetConnection &db = pontos.sessao.Conexao();
    RecordStateProtocol &estado = pontos.estado;
    U_ChangeNode &navegacao = pontos.navegacao;
    pontos.ganchos.RegistraPainel(pagina, [painelAtual, &arvore, &db, &estado, &navegacao](QWidget *pai) {
        // The period pickers are found by object name among the children of pai; renaming them in
        // the window makes findChild return null here.
        auto *painel = new PainelFiltroAgenda(
            db, pai->findChild<QDateEdit *>(QStringLiteral("dtpckDataInicial")),
            pai->findChild<QDateEdit *>(QStringLiteral("dtpckDataFinal")),
            [&arvore, &estado, &navegacao] {
                // Rebuilding replaces the agenda's nodes, so it waits while a record is being
                // edited.
                if (estado.Navegando())
                    arvore.ReconstroiAgenda(navegacao.Arvore(TreeId::tvProgramacao));
            },
            pai);
        *painelAtual = painel;
        // The tree pulls the filter when it needs it; once the panel is gone it gets a default
        // Filtro.
        arvore.SetFonteDoFiltro([painelAtual] { return *painelAtual ? (*painelAtual)->Filtro() : ArvoreEventos::Filtro{}; });
        return painel;
    });
    // Runs for entries into any tree page, hence the comparison; the types are loaded again at
    // each entry into the agenda, provided its panel exists.
    pontos.ganchos.RegistraEntradaNaArvore([painelAtual, pagina](int entrou) {
        if (entrou == pagina && *painelAtual)
            (*painelAtual)->CarregaTipos();
    });
}

// Orders of service and templates are typed in the configured font of liturgy
// texts, read as each text is shown: the settings are read after the pages
// are made, and again after the settings editor.
void EventsSubsystem::preparaEditorDe(TfraRTFQuorvelle &frame, int tipoDeNo, const TMainSettings &settings)
{
    frame.SetFonteEditor([&settings] {
        return MontaFonte(settings.FonteLetraLiturgia(), settings.TamFonteLetraLiturgia(),
                          settings.EstiloLetraLiturgia());
    });
    // The node kind is copied into the callback, while m_preparaEditor is read through this when
    // an editor opens. SetPreparaEditor may therefore come after the pages are made, and without
    // it the editor is left as it is.
    frame.SetPreparaEditor([this, tipoDeNo](TfrmEditorRTF &editor) {
        if (m_preparaEditor)
            m_preparaEditor(editor, tipoDeNo);
    });
}
