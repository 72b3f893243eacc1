/*
 * Wires the music media tools into the main window: the MIDI player, the PDF score viewer, the
 * lyrics slide export, and the partner hymnal's tables and import. Registra builds the tools and
 * registers menu actions whose lambdas ask selecionado for the current tree node when they run or
 * are checked. Player, viewer and slide export share one temporary folder, and the actions hold
 * references to objects owned here, so this object must outlive them. The player comes first
 * because the viewer is given it.
 */
#include "music/RegistroMidia.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/DesktopProcessService.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TArqMusical.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "core/db/DbError.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"
#include "music/AcaoKTVDigital.h"
#include "music/ArvoreRepertorio.h"
#include "music/DatashowDaLetra.h"
#include "music/ImportacaoKTV.h"
#include "music/LeitorMdbTools.h"
#include "music/formImportacaoKTVNovo.h"
#include "music/PaginaArquivoMusical.h"
#include "music/PainelMediaPlayer.h"
#include "music/TocadorMIDIPrincipal.h"
#include "music/VisualizadorPDF.h"
#include "music/formConsultaKTV.h"

#include <QApplication>
#include <QDir>

namespace {
// Key of the MIDI page, used both to find it in the page registry and to recognise it when the
// page changes.
const QString kPaginaMIDI = QStringLiteral("ArqMIDI");
} // namespace

// The table windows and the import window both run through m_executa, which starts as a plain
// exec() and can be swapped for another way of running a dialog.
RegistroMidia::RegistroMidia()
    : m_temporaria(QDir::tempPath() + QStringLiteral("/quorvelle-XXXXXX")),
      m_executa([](QDialog &dialogo) { return dialogo.exec(); })
{
}

// Defined here, where the headers of the tool classes are included, because unique_ptr needs
// complete types to delete them.
RegistroMidia::~RegistroMidia() = default;

void RegistroMidia::Registra(RegistrationPoints &pontos)
{
    // Kept for selecionado and for the tree update after an import, which both run long after this
    // call.
    m_navegacao = &pontos.navegacao;
    try {
        m_hinariosImp.MontacdsCDSHinariosImp(ImportacaoKTV::LocalizaHinario(pontos.sessao.Conexao()));
    } catch (const DbError &) {
        // A database without the hymnals' table has no partner hymnal either.
        m_hinariosImp.MontacdsCDSHinariosImp(-9999);
    }
    const TMainSettings &settings = pontos.settings;
    // Folder and sound bank are passed as lambdas over the settings, so the player reads the
    // values in force when it needs them, not those at registration. The settings object therefore
    // has to outlive the player.
    m_tocador = std::make_unique<TocadorMIDIPrincipal>(TocadorMIDIPrincipal::Contexto{
        pontos.sessao.Mensagens(), m_hinariosImp,
        [&settings] { return TabelaHinariosImp::PastaImportacao(settings.CaminhoBD()); }, m_temporaria.path(),
        [&settings] { return settings.BancoDeSonsMIDI(); }, [this] { return selecionado(NodeKind::ntArqMIDI); }});
    TocadorMIDIPrincipal &tocador = *m_tocador;
    pontos.menus.RegistraAcao(QStringLiteral("actArqMIDIToca"),
                              {QStringLiteral("Carrega MIDI"), QStringLiteral("Carrega e toca o arranjo selecionado"),
                               [&tocador] { tocador.actArqMIDITocaExecute(); },
                               [this] { return selecionado(NodeKind::ntArqMIDI) != nullptr; }});
    pontos.menus.RegistraAcao(QStringLiteral("tlbtnMIDIStopAux"),
                              {QStringLiteral("Para MIDI"), QStringLiteral("Para a música e retorna para seu início"),
                               [&tocador] { tocador.tlbtnMIDIStopClick(); }, {}});
    m_visualizador = std::make_unique<VisualizadorPDF>(VisualizadorPDF::Contexto{
        pontos.sessao, m_hinariosImp,
        [&settings] { return TabelaHinariosImp::PastaImportacao(settings.CaminhoBD()); }, m_temporaria.path(),
        [&settings] { return settings.PastaDoExecutavel(); }, [&settings] { return settings.VersaoPDF(); }, tocador});
    VisualizadorPDF &visualizador = *m_visualizador;
    // The selection is read again when the action runs, so nothing is opened if no score node is
    // selected by then. The condition also requires the navigating state, which holds it back
    // during an edit.
    pontos.menus.RegistraAcao(QStringLiteral("actPartituraAbrePDF"),
                              {QStringLiteral("Abre no Editor PDF"), QString(),
                               [this, &visualizador] {
                                   if (const TArqMusical *no = selecionado(NodeKind::ntPartitura))
                                       visualizador.actPartituraAbrePDFExecute(*no);
                               },
                               [this, &estado = pontos.estado] {
                                   return estado.Navegando() && VisualizadorPDF::Habilitada(selecionado(NodeKind::ntPartitura));
                               }});
    // A process service already set is kept; otherwise a desktop one is created and owned through
    // m_desktop, with m_processos only pointing to it.
    if (!m_processos) {
        m_desktop = std::make_unique<DesktopProcessService>();
        m_processos = m_desktop.get();
    }
    // The service is handed over as a function, so m_processos is looked up at each use and must
    // not be null by then.
    m_datashow = std::make_unique<DatashowDaLetra>(DatashowDaLetra::Contexto{
        pontos.sessao, settings, [this]() -> ProcessService & { return *m_processos; },
        [&settings] { return TabelaHinariosImp::PastaImportacao(settings.CaminhoBD()); }, m_temporaria.path()});
    DatashowDaLetra &datashow = *m_datashow;
    // Export depends only on the selected lyrics node, while viewing the result below also needs
    // the navigating state.
    pontos.menus.RegistraAcao(QStringLiteral("actLetraExportaParaPPT"),
                              {QStringLiteral("Cria Arquivo para Datashow (MS Power Point)"), QString(),
                               [this, &datashow] {
                                   if (const TArqMusical *no = selecionado(NodeKind::ntLetra))
                                       datashow.actLetraExportaParaPPTExecute(*no);
                               },
                               [this] { return DatashowDaLetra::Habilitada(selecionado(NodeKind::ntLetra)); }});
    pontos.menus.RegistraAcao(QStringLiteral("actLetraAbrePPT"),
                              {QStringLiteral("Visualiza"), QString(),
                               [this, &datashow] {
                                   if (const TArqMusical *no = selecionado(NodeKind::ntLetra))
                                       datashow.actLetraAbrePPTExecute(*no);
                               },
                               [this, &estado = pontos.estado] {
                                   return estado.Navegando() && DatashowDaLetra::HabilitadaVisualiza(selecionado(NodeKind::ntLetra));
                               }});
    registraConsultas(pontos);
    registraImportacao(pontos);
    const PageRegistry &paginas = pontos.paginas;
    // Each page change tells the player, but only a change to the MIDI page tries to place the
    // panel. Placement comes first, so the panel is already connected when the player reacts.
    pontos.ganchos.RegistraMudancaDePagina([this, &paginas](const QString &pagina) {
        if (pagina == kPaginaMIDI)
            colocaPainel(paginas);
        m_tocador->MudouPagina();
    });
    // Another file selected on the same page: Play follows the selection.
    pontos.ganchos.RegistraDespacho([&tocador](TreeId, NavTreeNode *) { tocador.SelecaoMudou(); });
    // Tried at once in case the page already exists; if it doesn't, the page change hook above
    // tries again.
    colocaPainel(paginas);
}

// The three tables of the partner hymnal's menu, each in its modal window.
void RegistroMidia::registraConsultas(RegistrationPoints &pontos)
{
    using Tabela = TfrmConsultaKTV::Tabela;
    const std::pair<const char *, Tabela> consultas[] = {{"Comparativo KTV X CC", Tabela::ComparaKTVxCC},
                                                         {"Comparativo Congregacional X Facilitado", Tabela::CongXFac},
                                                         {"Tabela de Autores", Tabela::Autores}};
    JetConnection &db = pontos.sessao.Conexao();
    for (const auto &[nome, tabela] : consultas) {
        const QString caption = QString::fromUtf8(nome);
        // Caption and table are copied into the lambda because it outlives the loop and the local
        // array. The connection is taken out of pontos first, so the action doesn't depend on
        // pontos itself.
        pontos.menus.RegistraAcao(caption, {caption, QString(), [this, &db, tabela = tabela] {
                                                TfrmConsultaKTV janela(db, tabela, QApplication::activeWindow());
                                                m_executa(janela);
                                            },
                                            {}});
    }
}

// "KTV Digital": the import of the partner hymnal's digital edition.
void RegistroMidia::registraImportacao(RegistrationPoints &pontos)
{
    TSessao &sessao = pontos.sessao;
    const TMainSettings &settings = pontos.settings;
    // Kept for abreImportacao, which calls it after the window closes and skips it when empty.
    m_releImportacaoMusicas = pontos.releImportacaoMusicas;
    // The action finds the source folder and calls back with it; abreImportacao then opens the
    // window.
    m_ktvDigital = std::make_unique<AcaoKTVDigital>(AcaoKTVDigital::Contexto{
        sessao.Conexao(), sessao.Mensagens(),
        [&settings] {
            const ProgramFolder pasta(settings.PastaDoExecutavel());
            return pasta.SharedSettingsPath(LocalSettings(pasta));
        },
        [this, &sessao, &settings](const QString &origem) { abreImportacao(sessao, settings, origem); }});
    pontos.menus.RegistraAcao(QStringLiteral("KTVDigital1"),
                              {QStringLiteral("KTV Digital"), QStringLiteral("Importa o KTV Digital do CD ou de uma pasta"),
                               [this] { m_ktvDigital->KTVDigital1Click(); }, {}});
}

// Runs the import window modally and then brings the program up to date with whatever it did. The
// refresh doesn't look at the dialog's result, so it also happens after a cancel.
void RegistroMidia::abreImportacao(TSessao &sessao, const TMainSettings &settings, const QString &pastaOrigem)
{
    const ProgramFolder pasta(settings.PastaDoExecutavel());
    // The window gets a factory for the .mdb reader instead of a reader, so one is made only for a
    // path the window supplies.
    TfrmImportacaoKTVNovo janela(
        {sessao.Conexao(), sessao.Mensagens(), *m_processos, pasta.SharedSettingsPath(LocalSettings(pasta)),
         settings.PastaDoExecutavel(), TabelaHinariosImp::PastaImportacao(settings.CaminhoBD()),
         {settings.PastaPartitura(), settings.PastaLetra(), settings.PastaArqMIDI(), settings.PastaHarmonia()},
         [](const QString &mdb) { return std::make_unique<LeitorMdbTools>(mdb); }, pastaOrigem},
        QApplication::activeWindow());
    m_executa(janela);
    // Looked up again instead of reusing the code from registration, since the import may have
    // added or removed the hymnal; the table and the tree both get the new value.
    const int hinario = ImportacaoKTV::LocalizaHinario(sessao.Conexao());
    m_hinariosImp.MontacdsCDSHinariosImp(hinario);
    // The hymnal's node may have been built before its hymns came (or went).
    if (m_repertorio && m_navegacao)
        m_repertorio->AtualizaHinario(m_navegacao->Arvore(TreeId::tvHinarios), hinario);
    // The window changed the shared file's flags; the settings follow them.
    if (m_releImportacaoMusicas)
        m_releImportacaoMusicas();
}

void RegistroMidia::colocaPainel(const PageRegistry &paginas)
{
    // One panel for the whole run: later visits to the MIDI page stop here, so no second set of
    // buttons is connected to the player.
    if (m_painel)
        return;
    // The cast gives null for a page that is absent or of another class; m_painel then stays null
    // and a later visit tries again.
    if (auto *pagina = qobject_cast<PaginaArquivoMusical *>(paginas.Pagina(kPaginaMIDI))) {
        m_painel = new PainelMediaPlayer(*m_tocador);
        pagina->ColocaPainel(m_painel);
    }
}

// Gives the selected node's music file, or null when there is no navigation, tree or selection,
// when the node is of another kind, or when its data is not a TArqMusical. The pointer belongs to
// the tree, so callers use it at once and don't store it.
const TArqMusical *RegistroMidia::selecionado(quint8 tipo) const
{
    const NavTreeModel *arvore = m_navegacao ? m_navegacao->TreeViewAtual() : nullptr;
    const NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
    if (!no || no->Kind() != tipo)
        return nullptr;
    return dynamic_cast<const TArqMusical *>(no->Data());
}
