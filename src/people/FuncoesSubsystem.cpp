/*
 * Builds the qualification objects and connects them to the main window's registries. Registra
 * creates them in dependency order, starting with the data module that the page, the choosers and
 * the actions share, and then registers menu actions as closures over those objects. Pages and
 * dialogs are made later: the "Funcao" page when its factory runs, the item chooser on first use
 * and the sound tab during a navigation dispatch. The objects belong to this subsystem, so it has
 * to outlive the callbacks it hands out.
 */
#include "people/FuncoesSubsystem.h"

#include "core/db/JetDataset.h"
#include "core/frames/formIncluiFilho.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/qualifications/ArvoreQualificacoes.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "people/AcoesAjusteDeSom.h"
#include "people/AcoesFuncao.h"
#include "people/AjusteDeSom.h"
#include "people/dtmFuncoes.h"
#include "people/formEscolheFuncoes.h"
#include "people/formEscolheQualificacao.h"
#include "people/framAjusteSom.h"
#include "people/framFuncao.h"
#include "people/framParticipante.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The chooser of one record to link, for one showing.
EntidadesFilhas::Escolha escolheNaJanela(const JetRecordset &candidatos, const QString &campoChave,
                                         const QString &campoNome, const QString &titulo)
{
    // A local settings object carries the answer back: the window receives it on construction, and
    // the choice, code and name are read from it once exec returns.
    TMainSettings resultado;
    TfrmIncluiFilho janela(resultado, QStringLiteral("Quorvelle"), QApplication::activeWindow());
    janela.SetTituloEntidade(titulo);
    janela.SetLista(candidatos, campoChave, campoNome);
    janela.exec();
    return {resultado.EscolheuEntidade(), resultado.CodEntidadeFilha(), resultado.NomeEntidadeFilha()};
}

} // namespace

FuncoesSubsystem::FuncoesSubsystem(PeopleTreeModule *pessoas, QObject *parent) : Subsystem(parent), m_pessoas(pessoas)
{
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
FuncoesSubsystem::~FuncoesSubsystem() = default;

TfrmEscolheFuncoes &FuncoesSubsystem::Escolha()
{
    // Made on first use and kept for later showings. It dereferences the data module, so Registra
    // must have run.
    if (!m_escolha)
        m_escolha = std::make_unique<TfrmEscolheFuncoes>(*m_dm);
    return *m_escolha;
}

std::optional<EscolhaDeQualificacao::Escolhida> FuncoesSubsystem::Escolhe(const Pedido &pedido)
{
    // Before registration there is no data module to choose from, and the caller gets the same
    // empty answer as for a cancelled window.
    if (!m_dm)
        return std::nullopt;
    TfrmEscolheQualificacao janela(*m_dm, QApplication::activeWindow());
    janela.Prepara(pedido);
    if (janela.exec() != QDialog::Accepted)
        return std::nullopt;
    return janela.Escolhida();
}

void FuncoesSubsystem::Registra(RegistrationPoints &pontos)
{
    TSessao &sessao = pontos.sessao;
    U_ChangeNode &navegacao = pontos.navegacao;
    // Comes first because the actions, the page and the sound settings below all take a reference
    // to it.
    m_dm = std::make_unique<TdmFuncoes>(sessao);
    pontos.estado.AcompanhaDataset(m_dm->cdsFuncoes());
    // Without the people module the tree receives a null pointer in place of the people tree.
    m_arvore = std::make_unique<ArvoreQualificacoes>(pontos.arvores, sessao, m_pessoas ? &m_pessoas->Arvore() : nullptr);
    m_arvore->Registra();
    // The chooser is passed in as a function, so the linking code gets its answer without knowing
    // the window.
    m_filhas = std::make_unique<EntidadesFilhas>(sessao, pontos.estado, escolheNaJanela);
    m_acoes = std::make_unique<AcoesFuncao>(*m_dm, sessao, pontos.estado, navegacao, *m_filhas);
    // Runs each time the chooser is asked for, so it reads the selection of that moment. The
    // selected node is a group and its parent supplies the code; with no selection, parent or
    // parent data, nothing opens.
    m_acoes->SetMostraEscolha([this, &navegacao] {
        NavTreeModel *tree = navegacao.TreeViewAtual();
        NavTreeNode *grupo = tree ? tree->Selected() : nullptr;
        if (!grupo || !grupo->Parent() || !grupo->Parent()->Data())
            return;
        TfrmEscolheFuncoes &escolha = Escolha();
        escolha.SetAposGravar([&navegacao] { navegacao.AtualizaNoArvore(); });
        // The group's caption is passed on only from the participants tree; from another tree the
        // chooser gets an empty text.
        escolha.Prepara(grupo->Parent()->Data()->Codigo(),
                        tree->Id() == TreeId::tvParticipantes ? grupo->Text() : QString());
        escolha.exec();
    });
    // The factory ties the page to its data: field focus requests go to this page, and so does the
    // positioning of function nodes. Both closures hold the raw page pointer and are valid only
    // while the page lives.
    pontos.paginas.Registra(QStringLiteral("Funcao"), [this, &navegacao] {
        auto *pagina = new TfraFuncao(*m_dm);
        m_dm->SetMostraCampo([pagina](const QString &campo) { pagina->MostraCampo(campo); });
        navegacao.RegistraPosicionamento(NodeKind::ntFuncao, [this, pagina](NavTreeNode *node) {
            // The node is positioned before the page loads, so that the page does not show the
            // previous record.
            m_acoes->Posiciona(node);
            pagina->Carrega();
        });
        return pagina;
    });
    registraAcoes(pontos);
    registraAjusteDeSom(pontos);
}

void FuncoesSubsystem::registraAcoes(RegistrationPoints &pontos)
{
    // The closures capture the AcoesFuncao object behind this reference, not the local name, so
    // they stay valid after this method returns, for as long as m_acoes keeps that object.
    AcoesFuncao &a = *m_acoes;
    auto navegando = [&a] { return a.Navegando(); };
    auto editando = [&a] { return a.Editando(); };
    // One row per menu action. Those that start something are enabled while navigating, save and
    // cancel while editing; a null last column leaves the fixed caption in place.
    const struct
    {
        const char *nome;
        const char *caption;
        void (AcoesFuncao::*executa)();
        std::function<bool()> habilitada;
        QString (AcoesFuncao::*legenda)() const;
    } acoes[] = {
        {"actFuncaoNova", "Nova Função", &AcoesFuncao::actFuncaoNova, navegando, &AcoesFuncao::LegendaNova},
        {"actFuncaoAltera", "Altera", &AcoesFuncao::actFuncaoAltera, navegando, nullptr},
        {"actFuncaoExclui", "Exclui", &AcoesFuncao::actFuncaoExclui, navegando, nullptr},
        {"actFuncaoSalva", "Salva", &AcoesFuncao::actFuncaoSalva, editando, nullptr},
        {"actFuncaoCancela", "Cancela", &AcoesFuncao::actFuncaoCancela, editando, nullptr},
        {"actParticipanteNovaFuncao", "Adiciona Qualificação ao Participante...", &AcoesFuncao::actParticipanteNovaFuncao, navegando,
         &AcoesFuncao::LegendaAdiciona},
        {"actFuncaoRemove", "Remove Função do Participante", &AcoesFuncao::actFuncaoRemove, navegando, &AcoesFuncao::LegendaRemove},
        {"actFuncaoAdicionaTipoRecusoTecnico", "Adiciona...", &AcoesFuncao::actFuncaoAdicionaTipoRecusoTecnico,
         navegando, nullptr},
        {"actFuncaoRemoveTipoRecusoTecnico", "Remove", &AcoesFuncao::actFuncaoRemoveTipoRecusoTecnico, navegando,
         nullptr},
    };
    for (const auto &acao : acoes) {
        const QString nome = QString::fromUtf8(acao.nome);
        pontos.menus.RegistraAcao(nome, {QString::fromUtf8(acao.caption), QString(),
                                         [&a, f = acao.executa] { (a.*f)(); }, acao.habilitada});
        if (acao.legenda)
            pontos.menus.RegistraLegenda(nome, [&a, f = acao.legenda] { return (a.*f)(); });
    }
}

void FuncoesSubsystem::registraAjusteDeSom(RegistrationPoints &pontos)
{
    m_ajusteDeSom = std::make_unique<AjusteDeSom>(pontos.sessao);
    pontos.estado.AcompanhaDataset(m_ajusteDeSom->cdsFuncoesXParticipantes());
    m_acoesDeSom = std::make_unique<AcoesAjusteDeSom>(*m_ajusteDeSom, *m_dm, pontos.sessao, pontos.settings,
                                                      pontos.estado, pontos.navegacao);
    const PageRegistry &paginas = pontos.paginas;
    // The participant page may not exist yet when this is registered, so each dispatch tries to
    // install the tab. That happens before AoDespachar, so the actions already have their page
    // callbacks if the page is there.
    pontos.ganchos.RegistraDespacho([this, &paginas](TreeId, NavTreeNode *node) {
        instalaAbaDeSom(paginas);
        m_acoesDeSom->AoDespachar(node);
    });
    AcoesAjusteDeSom &a = *m_acoesDeSom;
    const struct
    {
        const char *nome;
        const char *caption;
        void (AcoesAjusteDeSom::*executa)();
        bool (AcoesAjusteDeSom::*habilitada)() const;
    } acoes[] = {
        {"actParticipanteXFuncaoAltera", "Altera Ajuste de Som", &AcoesAjusteDeSom::actParticipanteXFuncaoAltera,
         &AcoesAjusteDeSom::AlteraHabilitada},
        {"actParticipanteXFuncaoSalva", "Salva", &AcoesAjusteDeSom::actParticipanteXFuncaoSalva,
         &AcoesAjusteDeSom::Editando},
        {"actParticipanteXFuncaoCancela", "Cancela", &AcoesAjusteDeSom::actParticipanteXFuncaoCancela,
         &AcoesAjusteDeSom::Editando},
    };
    for (const auto &acao : acoes) {
        const QString nome = QString::fromUtf8(acao.nome);
        pontos.menus.RegistraAcao(nome, {QString::fromUtf8(acao.caption), QString(), [&a, f = acao.executa] { (a.*f)(); },
                                         [&a, f = acao.habilitada] { return (a.*f)(); }});
        // These actions can also be hidden altogether, which is decided apart from whether they
        // are enabled.
        pontos.menus.RegistraVisibilidade(nome, [&a] { return a.Visivel(); });
    }
}

void FuncoesSubsystem::instalaAbaDeSom(const PageRegistry &paginas)
{
    if (m_abaDeSomInstalada)
        return;
    auto *pagina =
        qobject_cast<TfraParticipante *>(paginas.Pagina(QString::fromLatin1(PeopleTreeModule::kPaginaParticipante)));
    QWidget *lugar = pagina ? pagina->findChild<QWidget *>(QStringLiteral("tsAjusteSom")) : nullptr;
    // Page or tab not found: the flag stays false and the next dispatch tries again.
    if (!lugar)
        return;
    // Set only once the place is found, so a single sound frame and layout are ever put into it.
    m_abaDeSomInstalada = true;
    auto *aba = new TfraAjusteSom(*m_ajusteDeSom, lugar);
    (new QVBoxLayout(lugar))->addWidget(aba);
    // The actions reach the page through two callbacks: one shows or hides the tab, the other
    // brings it to the front and then puts the frame into its editing view.
    m_acoesDeSom->SetPagina({[pagina](bool visivel) { pagina->MostraAjusteSom(visivel); },
                             [pagina, lugar, aba] {
                                 pagina->pcParticipante()->setCurrentWidget(lugar);
                                 aba->MostraEdicao();
                             }});
}
