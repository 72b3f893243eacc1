#include "music/RegistroMidia.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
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
#include "music/PaginaArquivoMusical.h"
#include "music/PainelMediaPlayer.h"
#include "music/TocadorMIDIPrincipal.h"
#include "music/VisualizadorPDF.h"

#include <QDir>

namespace {
const QString kPaginaMIDI = QStringLiteral("ArqMIDI");
} // namespace

RegistroMidia::RegistroMidia() : m_temporaria(QDir::tempPath() + QStringLiteral("/quorvelle-XXXXXX")) {}

RegistroMidia::~RegistroMidia() = default;

void RegistroMidia::Registra(RegistrationPoints &pontos)
{
    m_navegacao = &pontos.navegacao;
    m_hinariosImp.MontacdsCDSHinariosImp(-9999);
    const TMainSettings &settings = pontos.settings;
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
    pontos.menus.RegistraAcao(QStringLiteral("actPartituraAbrePDF"),
                              {QStringLiteral("Abre no Editor PDF"), QString(),
                               [this, &visualizador] {
                                   if (const TArqMusical *no = selecionado(NodeKind::ntPartitura))
                                       visualizador.actPartituraAbrePDFExecute(*no);
                               },
                               [this, &estado = pontos.estado] {
                                   return estado.Navegando() && VisualizadorPDF::Habilitada(selecionado(NodeKind::ntPartitura));
                               }});
    const PageRegistry &paginas = pontos.paginas;
    pontos.ganchos.RegistraMudancaDePagina([this, &paginas](const QString &pagina) {
        if (pagina == kPaginaMIDI)
            colocaPainel(paginas);
        m_tocador->MudouPagina();
    });
    // Another file selected on the same page: Play follows the selection.
    pontos.ganchos.RegistraDespacho([&tocador](TreeId, NavTreeNode *) { tocador.SelecaoMudou(); });
    colocaPainel(paginas);
}

void RegistroMidia::colocaPainel(const PageRegistry &paginas)
{
    if (m_painel)
        return;
    if (auto *pagina = qobject_cast<PaginaArquivoMusical *>(paginas.Pagina(kPaginaMIDI))) {
        m_painel = new PainelMediaPlayer(*m_tocador);
        pagina->ColocaPainel(m_painel);
    }
}

const TArqMusical *RegistroMidia::selecionado(quint8 tipo) const
{
    const NavTreeModel *arvore = m_navegacao ? m_navegacao->TreeViewAtual() : nullptr;
    const NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
    if (!no || no->Kind() != tipo)
        return nullptr;
    return dynamic_cast<const TArqMusical *>(no->Data());
}
