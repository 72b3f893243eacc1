/*
 * Puts the member actions of teams into the menus and carries them out on the tree in view. An
 * action asks its Habilitada rule again when it runs, takes its codes from the selected node and
 * hands the work to a dialog or to RemocaoDaEquipe. When that reports success, the affected branch
 * is built again through releEquipe. The inclusion dialog and the team chooser are kept between
 * uses, so their target is set before each opening.
 */
#include "teams/AcoesMembrosEquipe.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/nodes/TParticipanteXFuncaoXEquipe.h"
#include "teams/PermissaoMembros.h"
#include "teams/RemocaoDaEquipe.h"
#include "teams/TextoDeStatus.h"
#include "teams/TfrmEscolheEquipes.h"
#include "teams/TfrmIncluiPartXFuncaoNaEquipe.h"
#include "teams/TfrmTransferenciaEntreEquipes.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>

namespace {

// The icons of the legal persons of the affiliates network.
constexpr int kIconesPessoaJuridica[] = {53, 55, 92, 96, 97, 98, 99, 101, 102, 103, 104};

} // namespace

// `pontos` is copied into the object, but `equipes` is kept as a reference and must outlive it.
// The history function is only stored here and first called when a dialog or a removal needs it.
AcoesMembrosEquipe::AcoesMembrosEquipe(const RegistrationPoints &pontos, const TdmEquipes &equipes,
                                       std::function<HistoricoDeEquipes *()> historico)
    : m_pontos(pontos), m_equipes(equipes), m_historico(std::move(historico))
{
}

// Calling an empty std::function would throw, so a missing one becomes a null pointer for the
// dialogs and the removal.
HistoricoDeEquipes *AcoesMembrosEquipe::historico() const
{
    return m_historico ? m_historico() : nullptr;
}

// Defined here because the header only forward-declares the two kept dialogs, and unique_ptr needs
// their full types to delete them.
AcoesMembrosEquipe::~AcoesMembrosEquipe() = default;

// The registered lambdas capture `this`, so the object must live as long as the menus can call
// them.
void AcoesMembrosEquipe::Registra()
{
    m_pontos.menus.RegistraAcao(QStringLiteral("actEquipeAdicionaParticFuncoes"),
                                {QStringLiteral("Adiciona Participantes/Qualificações..."), {},
                                 [this] { actEquipeAdicionaParticFuncoes(); }, [this] { return HabilitadaAdiciona(); }});
    m_pontos.menus.RegistraAcao(QStringLiteral("actEquipeRemoveParticFuncao"),
                                {QStringLiteral("Remove"), {}, [this] { actEquipeRemoveParticFuncao(); },
                                 [this] { return HabilitadaRemove(); }});
    m_pontos.menus.RegistraAcao(QStringLiteral("actParticipanteNovaEquipe"),
                                {QStringLiteral("Adiciona  Participante à Equipe(s)..."), {},
                                 [this] { actParticipanteNovaEquipe(); }, [this] { return HabilitadaNovaEquipe(); }});
    m_pontos.menus.RegistraAcao(QString::fromUtf8(kTransfere),
                                {QString::fromUtf8(kTransfere), {},
                                 [this] {
                                     // The rule is asked again at the click. A true answer also
                                     // proves that the tree, the selection and its Data() exist,
                                     // which the chain below relies on.
                                     if (HabilitadaTransfere())
                                         Transfere(m_pontos.navegacao.TreeViewAtual()->Selected()->Data()->Codigo());
                                 },
                                 [this] { return HabilitadaTransfere(); }});
    // Has no enabling rule and passes 0, so the window opens without an origin whatever is
    // selected.
    m_pontos.menus.RegistraAcao(QStringLiteral("actTransferenciaEntreEquipes"),
                                {QStringLiteral("Transferência/Remoção de Participantes entre/de Equipes"), {},
                                 [this] { Transfere(0); }, {}});
    // Each item shows exactly when it may be used.
    m_pontos.menus.RegistraVisibilidade(QStringLiteral("actEquipeAdicionaParticFuncoes"), [this] { return HabilitadaAdiciona(); });
    m_pontos.menus.RegistraVisibilidade(QStringLiteral("actEquipeRemoveParticFuncao"), [this] { return HabilitadaRemove(); });
}

// Gives the selected node only if the current tree is one of `arvores`, no record is being edited,
// and the node lies below the top level and carries data. After a non-null answer callers use
// TreeViewAtual() and Data() without testing them again.
NavTreeNode *AcoesMembrosEquipe::selecionado(std::initializer_list<TreeId> arvores) const
{
    NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
    if (!tree || !m_pontos.estado.Navegando() || std::find(arvores.begin(), arvores.end(), tree->Id()) == arvores.end())
        return nullptr;
    NavTreeNode *node = tree->Selected();
    return node && node->Level() > 0 && node->Data() ? node : nullptr;
}

// The team's groups and members are read again with their new counts.
void AcoesMembrosEquipe::releEquipe(NavTreeModel &tree, NavTreeNode *node)
{
    // The node is emptied before Expanding fills it, or the old rows would stay beside the new
    // ones. Pointers to nodes below it are invalid afterwards; `node` itself stays.
    tree.DeleteChildren(node);
    tree.SetHasChildren(node, true);
    m_pontos.arvores.Expanding(tree, node);
}

// A team of the organisation chart or of the suppliers tree, or a legal
// person (by its icon) of the affiliates network.
bool AcoesMembrosEquipe::HabilitadaAdiciona() const
{
    const NavTreeNode *node = selecionado({TreeId::tvEquipes, TreeId::tvFornecedores, TreeId::tvRede});
    if (!node)
        return false;
    // In the network the icon alone decides, not the kind: 99 is accepted and 100 is not, as the
    // list has gaps.
    if (m_pontos.navegacao.TreeViewAtual()->Id() == TreeId::tvRede)
        return std::find(std::begin(kIconesPessoaJuridica), std::end(kIconesPessoaJuridica), node->ImageIndex())
               != std::end(kIconesPessoaJuridica);
    return node->Kind() == NodeKind::ntEquipe;
}

TfrmIncluiPartXFuncaoNaEquipe &AcoesMembrosEquipe::dialogo()
{
    // Without a parent: the window, freed first, must not take the kept dialog with it.
    if (!m_dialogo)
    {
        // The history is asked for once, at this first use, and stays with the dialog. Choosers
        // set before now are handed over here; later ones reach it through the setters.
        m_dialogo = std::make_unique<TfrmIncluiPartXFuncaoNaEquipe>(m_pontos.sessao, m_pontos.settings, historico());
        m_dialogo->SetEscolhaDeQualificacao(m_escolhaQualificacao);
        m_dialogo->SetInformacoesDaPessoa(m_informacoes);
    }
    return *m_dialogo;
}

void AcoesMembrosEquipe::actEquipeAdicionaParticFuncoes()
{
    if (!HabilitadaAdiciona())
        return;
    NavTreeModel &tree = *m_pontos.navegacao.TreeViewAtual();
    NavTreeNode *node = tree.Selected();
    const int codigo = node->Data()->Codigo();
    // Here the code is that of a legal person, not of a team, so the dialog gets another target
    // and the team steps below are skipped.
    if (tree.Id() == TreeId::tvRede) {
        dialogo().SetPessoaJuridica(codigo);
        if (dialogo().exec() == QDialog::Accepted)
            m_pontos.menus.actAtualizaNoArvore();
        return;
    }
    // One process permission covers the whole suppliers tree, while in the organisation chart the
    // answer depends on the team, hence `codigo`.
    const bool permitido =
        tree.Id() == TreeId::tvFornecedores
            ? m_pontos.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Fornecedores - Incluir fornecedores"))
            : PermissaoMembros::Verifica(m_pontos.sessao, PermissaoMembros::kAdicionar, codigo);
    if (!permitido)
        return;
    {
        // The inner block ends the life of `status` before the page is changed below.
        const TextoDeStatus status(m_pontos.estado, QStringLiteral("Incluindo participantes/funções para a equipe..."));
        dialogo().SetEquipe(codigo);
        if (dialogo().exec() == QDialog::Accepted)
            releEquipe(tree, node);
    }
    // The team's page shows its members again (the students of its evaluation tab among them).
    m_pontos.navegacao.ChangeNtbPrincipalPage(node->Kind());
}

// Works before or after the dialog exists: the pointer is remembered for its creation and passed
// on at once if it is already there. It is not owned here.
void AcoesMembrosEquipe::SetEscolhaDeQualificacao(EscolhaDeQualificacao *escolha)
{
    m_escolhaQualificacao = escolha;
    if (m_dialogo)
        m_dialogo->SetEscolhaDeQualificacao(escolha);
}

void AcoesMembrosEquipe::SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes)
{
    m_informacoes = informacoes;
    if (m_dialogo)
        m_dialogo->SetInformacoesDaPessoa(informacoes);
}

// Touches no tree, so showing the new leaders is left to the caller.
bool AcoesMembrosEquipe::IncluiLiderancaDaAula(int aula)
{
    dialogo().SetLiderancaAula(aula);
    return dialogo().exec() == QDialog::Accepted;
}

// The dynamic_cast here is what permits the static_cast in actEquipeRemoveParticFuncao. Rows
// directly under a visitors node are refused.
bool AcoesMembrosEquipe::HabilitadaRemove() const
{
    const NavTreeNode *node = selecionado({TreeId::tvEquipes, TreeId::tvFornecedores});
    return node && dynamic_cast<const TParticipanteXFuncaoXEquipe *>(node->Data()) && node->Parent()
           && node->Parent()->Kind() != NodeKind::ntVisitantes;
}

void AcoesMembrosEquipe::actEquipeRemoveParticFuncao()
{
    if (!HabilitadaRemove())
        return;
    NavTreeModel &tree = *m_pontos.navegacao.TreeViewAtual();
    NavTreeNode *node = tree.Selected();
    const auto *linha = static_cast<const TParticipanteXFuncaoXEquipe *>(node->Data());
    // A row may hang under a group rather than directly under its team, so the climb goes on to
    // the first ntEquipe. With person, group and team 12 above each other, the group is passed and
    // codEquipe is 12. Without a team above, the row's own CodEquipe() is used.
    NavTreeNode *equipe = node->Parent();
    while (equipe && equipe->Kind() != NodeKind::ntEquipe)
        equipe = equipe->Parent();
    const int codEquipe = equipe && equipe->Data() ? equipe->Data()->Codigo() : linha->CodEquipe();
    const bool permitido =
        tree.Id() == TreeId::tvFornecedores
            ? m_pontos.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Fornecedores - Excluir fornecedores"))
            : PermissaoMembros::Verifica(m_pontos.sessao, PermissaoMembros::kRemover, codEquipe);
    if (!permitido)
        return;
    // Zero and negative codes both become 0: 7 stays 7, -1 gives 0.
    const int funcao = linha->CodFuncao() > 0 ? linha->CodFuncao() : 0;
    const TextoDeStatus status(m_pontos.estado, QStringLiteral("Removendo participante/função..."));
    RemocaoDaEquipe remocao(m_pontos.sessao, historico());
    // On false the tree is left as it was.
    if (!remocao.Remove(codEquipe, linha->Codigo(), funcao, linha->Nome(), linha->NomeFuncao(), node->Text()))
        return;
    if (equipe) {
        // The selection moves to the team first, because releEquipe deletes the branch holding
        // `node`. Neither `node` nor `linha` may be used after that.
        tree.Select(equipe);
        releEquipe(tree, equipe);
    } else {
        tree.Delete(node);
    }
}

// Makes its own tests instead of calling selecionado(), which refuses a node without Data() and so
// would refuse this group.
bool AcoesMembrosEquipe::HabilitadaNovaEquipe() const
{
    // The group itself carries no record: the person is the node above it.
    const NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
    if (!tree || !m_pontos.estado.Navegando() || (tree->Id() != TreeId::tvParticipantes && tree->Id() != TreeId::tvRede))
        return false;
    const NavTreeNode *node = tree->Selected();
    return node && node->Kind() == NodeKind::ntEquipes && node->Parent() && node->Parent()->Data();
}

void AcoesMembrosEquipe::actParticipanteNovaEquipe()
{
    if (!HabilitadaNovaEquipe()
        || !m_pontos.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Adicionar participante em equipe (Organograma)")))
        return;
    const TextoDeStatus status(m_pontos.estado, QStringLiteral("Incluindo equipes para o participante..."));
    NavTreeModel &tree = *m_pontos.navegacao.TreeViewAtual();
    NavTreeNode *grupo = tree.Selected();
    // The chooser is kept, so the person is set and the lists loaded at each opening. escolhe()
    // has created it by now, which makes the direct use of m_escolheEquipes below valid.
    escolhe().SetPessoa(grupo->Parent()->Data()->Codigo());
    m_escolheEquipes->Carrega();
    if (m_escolheEquipes->exec() == QDialog::Accepted)
        releEquipe(tree, grupo);
}

// One chooser for the run, as its lists take a while to read.
TfrmEscolheEquipes &AcoesMembrosEquipe::escolhe()
{
    if (!m_escolheEquipes)
        m_escolheEquipes = std::make_unique<TfrmEscolheEquipes>(m_pontos.sessao.Conexao(), m_pontos.sessao.Mensagens());
    return *m_escolheEquipes;
}

QList<int> AcoesMembrosEquipe::EscolheEquipes(bool tiposQueSeApresentam)
{
    TfrmEscolheEquipes &d = escolhe();
    // Clears the person and the selection that an earlier opening may have left in the shared
    // chooser.
    d.SetPessoa(0);
    d.Equipes()->clearSelection();
    if (tiposQueSeApresentam)
        d.MarcaTiposQueSeApresentam();
    else
        d.Carrega();
    return d.exec() == QDialog::Accepted ? d.Selecionadas() : QList<int>();
}

// Narrower than HabilitadaAdiciona: supplier groups and the network are not accepted as origin.
bool AcoesMembrosEquipe::HabilitadaTransfere() const
{
    const NavTreeNode *node = selecionado({TreeId::tvEquipes});
    return node && node->Kind() == NodeKind::ntEquipe;
}

// Afterwards the selected node is read again: from the team menu always,
// else when it is the origin team.
void AcoesMembrosEquipe::Transfere(int origem)
{
    // This local hides the method dialogo(); it is a different window, destroyed on return.
    TfrmTransferenciaEntreEquipes dialogo(m_pontos.sessao, m_equipes, historico(), QApplication::activeWindow());
    if (origem > 0)
        dialogo.SetOrigem(origem);
    dialogo.exec();
    // Tree and selection are fetched only after the window closes, and the result of exec() plays
    // no part. With origem 12 a selected team is read again in any case; with 0 only if its text
    // equals the origin's name.
    NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
    NavTreeNode *node = tree ? tree->Selected() : nullptr;
    if (node && node->Data() && node->Kind() == NodeKind::ntEquipe
        && (origem > 0 || node->Text() == dialogo.NomeOrigem()))
        releEquipe(*tree, node);
}
