/*
 * Joins the report menus, the permission check, the one parameter window and the branches that run
 * the reports. A launch looks the kind up in the table, checks its permission, writes its number
 * into the shared parameters and runs the window through the executor. Callers that want an answer
 * back, such as the task conditions or the recipients, clear the old one, show the window and read
 * what the kind's branch left behind. The people tree, the processes and the letters' variables
 * must be set before Registra, which reads them once, and ColocaMenus comes after it because it
 * asks which kinds have a branch.
 */
#include "reports/RelatoriosSubsystem.h"

#include "core/helpers/TextoPtBr.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "reports/RamoDestinatariosDeEmail.h"
#include "reports/RamoFiltragemDePessoas.h"
#include "reports/RamosDeTarefas.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/cartas/GeracaoAutomaticaDeDocumentos.h"
#include "reports/formRelatParamVertical.h"
#include "reports/eventos/RamosDeEventos.h"
#include "reports/pessoas/RamoDadosParticipante.h"
#include "reports/pessoas/RamosDeFamiliasEHistorico.h"
#include "reports/pessoas/RamosDePessoas.h"
#include "reports/pessoas/TrelHistoricoPessoal.h"
#include "reports/recursos/RamosDeRecursos.h"
#include "reports/turmas/RamosDeTurmas.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>

// The default executor blocks until the dialog closes; the callers that read an answer right after
// showing the window count on that.
RelatoriosSubsystem::RelatoriosSubsystem(std::function<void(const QString &)> abreAjuda)
    : m_abreAjuda(std::move(abreAjuda)), m_executor([](QDialog &d) { return d.exec(); })
{
}

// Defined here, where the classes held by unique_ptr are complete; the header only declares them,
// and a default there could not delete them.
RelatoriosSubsystem::~RelatoriosSubsystem() = default;

void RelatoriosSubsystem::Registra(RegistrationPoints &pontos)
{
    // First, since it stores the session and settings that the later callbacks use. The settings
    // are kept by address and must outlive this object's use of them.
    Prepara(pontos.sessao, &pontos.settings);
    // Each family of reports registers the branches of its kinds.
    RamosDeTarefas::Registra(m_ramos, pontos.sessao.Conexao(), pontos.settings,
                             [this](QDialog &previa) { return m_executor(previa); });
    // The wrapper looks m_executor up at each call instead of copying it, so an executor set after
    // the registration is still the one used.
    RamosDeRecursos::Registra(m_ramos, pontos.settings, [this](QDialog &previa) { return m_executor(previa); });
    RamosDeEventos::Registra(m_ramos, pontos.settings, [this](QDialog &previa) { return m_executor(previa); });
    RamosDePessoas::Registra(m_ramos, pontos.settings, [this](QDialog &janela) { return m_executor(janela); },
                             &m_areaDeTransferencia);
    RamosDeFamiliasEHistorico::Registra(m_ramos, pontos.settings, [this](QDialog &previa) { return m_executor(previa); });
    RamoDadosParticipante::Registra(m_ramos, pontos.settings, [this](QDialog &janela) { return m_executor(janela); });
    // The user's own documents hold the spreadsheets, never a folder every user shares.
    const QString planilhas = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt gives an empty path when it can't find the documents folder; the home folder then stands
    // in.
    RamosDeTurmas::Registra(m_ramos, pontos.settings,
                            {[this](QDialog &janela) { return m_executor(janela); }, &m_areaDeTransferencia, m_processos,
                             planilhas.isEmpty() ? QDir::homePath() : planilhas});
    // Without a tree the people filter gets no object and no branch. The object is made before the
    // branch that uses it, and the tree's command goes through Lanca, so it meets the same
    // permission check as a menu item.
    if (m_arvoreDePessoas) {
        PeopleListCommands &comandos = m_arvoreDePessoas->Comandos();
        m_filtragemDePessoas = std::make_unique<RamoFiltragemDePessoas>(m_arvoreDePessoas->Arvore(), comandos,
                                                                        pontos.navegacao, pontos.settings, m_parametros);
        m_ramos.Registra(TiposDeRelatorio::kFiltragemDePessoas,
                         [this](TfrmRelatParamVertical &form) { m_filtragemDePessoas->Executa(form); });
        comandos.SetFiltragem([this] { Lanca(TiposDeRelatorio::kFiltragemDePessoas); });
    }
}

void RelatoriosSubsystem::registraCartas()
{
    // Without the variables there is no branch for the letters either, so ColocaMenus leaves their
    // item out.
    if (!m_variaveisDasCartas)
        return;
    // The callback shows the window through MostraParametros, not Lanca: with m_cartas set, Lanca
    // would go back to Cartas1Click and the window would not open.
    m_cartas = std::make_unique<GeracaoAutomaticaDeDocumentos>(GeracaoAutomaticaDeDocumentos::Contexto{
        *m_sessao, m_settings, m_parametros, m_variaveisDasCartas,
        [this] { MostraParametros(GeracaoAutomaticaDeDocumentos::kTipo, QStringLiteral("Filtragem de Pessoas")); },
        m_processos, &m_areaDeTransferencia, QuorvelleVersion::ApplicationTitle()});
    m_ramos.Registra(GeracaoAutomaticaDeDocumentos::kTipo, [this](TfrmRelatParamVertical &form) { m_cartas->Executa(form); });
}

void RelatoriosSubsystem::Prepara(TSessao &sessao, const TMainSettings *settings)
{
    m_sessao = &sessao;
    m_settings = settings;
    // The task filter ends by handing its conditions to the task editor.
    m_ramos.Registra(TiposDeRelatorio::kFiltragemDeTarefas, [this](TfrmRelatParamVertical &form) {
        // The conditions are taken from the form before it closes. If this branch never runs,
        // m_condicoes stays empty, which is how EscolheCondicoes tells that nothing was chosen.
        m_condicoes = form.CriteriosEscolhidos().CalculaWhereSQLTarefa();
        form.Fecha();
    });
    RamoDestinatariosDeEmail::Registra(m_ramos, m_parametros);
    // Needs the session and settings stored above.
    registraCartas();
}

TfrmRelatParamVertical *RelatoriosSubsystem::Formulario()
{
    // Made on the first call that has a session and then kept, so the context below is fixed at
    // that moment; a later Prepara does not change it.
    if (!m_form && m_sessao) {
        // Folder and file name are joined as they are, so the folder's text must end with its
        // separator. Without settings, or with an empty folder, the path is empty.
        m_form = std::make_unique<TfrmRelatParamVertical>(TfrmRelatParamVertical::Contexto{
            *m_sessao, m_parametros, m_ramos, QuorvelleVersion::ApplicationTitle(),
            [this] { m_abreAjuda(QStringLiteral("Help/EscolhaDeParametrosRelat.htm")); }, m_settings,
            m_settings && !m_settings->PastaDoExecutavel().isEmpty()
                ? m_settings->PastaDoExecutavel() + QStringLiteral("FiltragemPessoas.ini")
                : QString(),
            [this] {
                // Tested when the window is cancelled, not when it is made, because the people
                // filter may not exist.
                if (m_filtragemDePessoas)
                    m_filtragemDePessoas->Cancelou();
            }});
    }
    return m_form.get();
}

void RelatoriosSubsystem::mostra(const QString &titulo)
{
    TfrmRelatParamVertical *form = Formulario();
    if (!form)
        return;
    form->SetTitulo(titulo);
    form->FormShow();
    // The dialog's result is ignored: what was chosen is told by the branch that ran and the state
    // it wrote.
    m_executor(*form);
}

void RelatoriosSubsystem::MostraParametros(quint8 tipo, const QString &titulo)
{
    // Set before the window is shown, as mostra passes on only the title.
    m_parametros.TipoRelatChamado = tipo;
    mostra(titulo);
}

// The attendance statistics of classes and of cells share one layout; its
// captions name the lessons or the meetings.
void RelatoriosSubsystem::preparaLegendasDeEstatistica(quint8 tipo)
{
    ParametrosDosRelatorios &p = m_parametros;
    // Kind 42 is the classes' statistics and kind 40 the cells'; another kind leaves the captions
    // as they were.
    if (tipo == 42) {
        p.TotalEventosRelatEstatPres = QStringLiteral("Total de Aulas");
        p.VinculoEquipeRelatEstatPres = QStringLiteral("   Vínc. c/ a Turma  ");
        p.InicioNaEquipeRelatEstatPres = QStringLiteral("   Início na Turma   ");
        p.TotalEventosNaEquipeRelatEstatPres = QStringLiteral("Total de Aulas:");
    } else if (tipo == 40 && m_settings) {
        // With "a" and "Célula" this is "a Célula", giving "Vínc. c/ a Célula" below; the caption
        // ending in "n" joins the article and becomes "Iníc. na Célula".
        const QString celula = m_settings->ArtigoDefCelula() + QLatin1Char(' ') + m_settings->NomeCelulaSingular();
        p.TotalEventosRelatEstatPres = QStringLiteral("Total de Reuniões");
        p.VinculoEquipeRelatEstatPres = QStringLiteral("Vínc. c/ ") + celula;
        p.InicioNaEquipeRelatEstatPres = QStringLiteral("Iníc. n") + celula;
        p.TotalEventosNaEquipeRelatEstatPres = QStringLiteral("Total de Reuniões:");
    }
}

// The launch of a menu item: its permission (a refusal has told the user
// already), the kind's own captions, then the window with the report's title.
void RelatoriosSubsystem::Lanca(quint8 tipo)
{
    // The null test is needed here, because permite lets a kind without a row pass.
    const TipoDeRelatorio *t = TiposDeRelatorio::DoTipo(tipo);
    if (!t || !permite(tipo))
        return;
    // The letters choose their template before the window opens.
    if (tipo == GeracaoAutomaticaDeDocumentos::kTipo && m_cartas) {
        m_cartas->Cartas1Click();
        return;
    }
    // The captions live in the shared parameters, so they must be written before the window opens.
    preparaLegendasDeEstatistica(tipo);
    MostraParametros(tipo, m_settings ? TiposDeRelatorio::Titulo(*t, *m_settings) : t->titulo);
}

std::optional<CondicoesDeTarefas> RelatoriosSubsystem::EscolheCondicoes(bool naPaginaDoEvento, QWidget *)
{
    // Forgets the last answer; otherwise closing the window without choosing would return the
    // previous conditions.
    m_condicoes.reset();
    // On the event page the filter lists that event's tasks.
    if (naPaginaDoEvento && m_sessao
        && !m_sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Eventos - Consultar")))
        return m_condicoes;
    // The window is kept between calls, so the flag is set each time, true or false, and before
    // the window is shown.
    if (TfrmRelatParamVertical *form = Formulario())
        form->SetNaPaginaDoEvento(naPaginaDoEvento);
    MostraParametros(TiposDeRelatorio::kFiltragemDeTarefas, QStringLiteral("Filtragem de Tarefas"));
    return m_condicoes;
}

// The permission the kind's data needs (a refusal tells the user); a kind without one is open to all.
bool RelatoriosSubsystem::permite(quint8 tipo) const
{
    const TipoDeRelatorio *t = TiposDeRelatorio::DoTipo(tipo);
    // Without a session the answer is no, whatever the kind.
    return m_sessao && (!t || t->permissao.isEmpty() || m_sessao->Permissoes().PodeAcessarProcesso(t->permissao));
}

std::optional<EscolhaDeDestinatarios::Consulta> RelatoriosSubsystem::EscolheDestinatarios(QWidget *)
{
    if (!permite(RamoDestinatariosDeEmail::kTipo))
        return std::nullopt;
    // The SQL text doubles as the sign of a choice: cleared here, and still empty after the window
    // closes when no recipients were chosen.
    m_parametros.SQLFiltraDestinatarios.clear();
    m_parametros.ParametrosFiltraDestinatarios.clear();
    MostraParametros(RamoDestinatariosDeEmail::kTipo, QStringLiteral("Destinatários de e-mail"));
    if (m_parametros.SQLFiltraDestinatarios.isEmpty())
        return std::nullopt;
    return Consulta{m_parametros.SQLFiltraDestinatarios, m_parametros.ParametrosFiltraDestinatarios,
                    RamoDestinatariosDeEmail::Aceita(m_parametros)};
}

void RelatoriosSubsystem::MontaHistoricoPessoal(int pessoa, const QString &nome)
{
    // Does nothing until Prepara has given both the session and the settings.
    if (m_sessao && m_settings)
        TrelHistoricoPessoal::MontaHistoricoPessoal(*m_sessao, *m_settings, pessoa, nome, QApplication::activeWindow(),
                                                    [this](QDialog &previa) { return m_executor(previa); });
}

// A submenu found by its caption or made in its designed place; the deeper
// ones are made at the end of their menu.
QMenu *RelatoriosSubsystem::submenu(QMenu &raiz, const QStringList &caminho)
{
    // Goes down one level per title, finding or making the submenu; an empty path returns the root
    // menu itself.
    QMenu *menu = &raiz;
    for (int nivel = 0; nivel < caminho.size(); ++nivel) {
        const QString &titulo = caminho.at(nivel);
        QMenu *achado = nullptr;
        QAction *antes = nullptr;
        const QStringList &ordem = TiposDeRelatorio::SubmenusDeRelatorios();
        for (QAction *a : menu->actions()) {
            if (!a->menu())
                continue;
            if (a->menu()->title() == titulo) {
                achado = a->menu();
                break;
            }
            // Keeps the first submenu that the designed order puts later, yet the loop goes on,
            // since the title itself may still turn up. Placing "Pessoas" among "Músicas
            // (Execução)" and "Sonorização" picks "Sonorização". A submenu outside the order has
            // index -1 and is never picked.
            if (nivel == 0 && !antes && ordem.indexOf(a->menu()->title()) > ordem.indexOf(titulo))
                antes = a;
        }
        if (!achado) {
            achado = new QMenu(titulo, menu);
            achado->setObjectName(TiposDeRelatorio::NomeDoSubmenu(titulo));
            // With a null position Qt adds the submenu at the end.
            menu->insertMenu(antes, achado);
        }
        menu = achado;
    }
    return menu;
}

// The mailing items in their designed places among those the menu holds
// already (the e-mail composer's and the two folders).
static QAction *antesNaMalaDireta(QMenu &malaDireta, const QString &titulo)
{
    // Texts are compared exactly, including the "&" of "&Via E-mail"; changing an item's caption
    // means changing it here too.
    static const QStringList ordem = {QStringLiteral("Etiquetas..."), QStringLiteral("Geração Automática de Documentos..."),
                                      QStringLiteral("&Via E-mail"), QStringLiteral("Lista de E-Mails"),
                                      QStringLiteral("Abrir Pasta de Fotos"),
                                      QStringLiteral("Abrir Pasta de Modelos de Cartas e Documentos")};
    // "Lista de E-Mails" stands at 3, so it goes before "Abrir Pasta de Fotos" at 4. Actions not
    // in the list give -1 and are passed over; null means the end of the menu.
    for (QAction *a : malaDireta.actions())
        if (ordem.indexOf(a->text()) > ordem.indexOf(titulo))
            return a;
    return nullptr;
}

void RelatoriosSubsystem::ColocaMenus(QMenu &relatorios, QMenu *malaDireta)
{
    for (const TipoDeRelatorio &tipo : TiposDeRelatorio::Tabela()) {
        // A kind whose report is not built yet offers no item.
        if (tipo.menu.isEmpty() || !m_ramos.DoTipo(tipo.tipo) || (tipo.malaDireta && !malaDireta))
            continue;
        // The last text of the path is the item and those before it are the submenus. A mailing
        // row with the item alone gives an empty path, so submenu returns the mailing menu, which
        // the next test recognises by its address.
        QMenu *menu = submenu(tipo.malaDireta ? *malaDireta : relatorios, tipo.menu.mid(0, tipo.menu.size() - 1));
        auto *item = new QAction(tipo.menu.last(), menu);
        menu->insertAction(menu == malaDireta ? antesNaMalaDireta(*malaDireta, item->text()) : nullptr, item);
        item->setObjectName(tipo.nomeItem);
        connect(item, &QAction::triggered, this, [this, kind = tipo.tipo] { Lanca(kind); });
    }
    // After the table's items, because each direct item is sorted among those already in its
    // submenu. The settings tested here are dereferenced there.
    if (m_settings)
        colocaItensDiretos(relatorios);
}

// The items that print at once, among the others in their submenu's alphabetical order.
void RelatoriosSubsystem::colocaItensDiretos(QMenu &relatorios)
{
    for (const RamosDeTurmas::ItemDireto &direto : RamosDeTurmas::ItensDiretos(*m_settings)) {
        QMenu *menu = submenu(relatorios, direto.menu);
        QAction *antes = nullptr;
        // Finds the first action that sorts after the caption; an equal text stays ahead of the
        // new item.
        for (QAction *a : menu->actions())
            if (!antes && TextoPtBr::Compara(a->text(), direto.legenda) > 0)
                antes = a;
        auto *item = new QAction(direto.legenda, menu);
        item->setObjectName(direto.nome);
        menu->insertAction(antes, item);
        // The item's data is copied into the callback, since a click comes after the loop's
        // reference has gone.
        connect(item, &QAction::triggered, this, [this, direto] {
            if (m_sessao && m_sessao->Permissoes().PodeAcessarProcesso(direto.permissao))
                RamosDeTurmas::ExecutaItemDireto(direto, m_sessao->Conexao(), m_sessao->Mensagens(), *m_settings,
                                                 [this](QDialog &janela) { return m_executor(janela); });
        });
    }
}
