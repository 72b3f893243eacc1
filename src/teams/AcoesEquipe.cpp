/*
 * Carries out the team commands of the navigation tree: create, change, delete, save, cancel, move
 * by dragging and print the chart. Each command checks state and permission, lets TdmEquipes work
 * on the record, and then brings the tree, the form status and the visible page into line with the
 * result. The order matters, because selecting a node can load a record and rereading a branch
 * destroys its nodes. When an edit is lost while saving, the branch is read again from the
 * database.
 */
#include "teams/AcoesEquipe.h"

#include "core/db/JetConnection.h"
#include "core/helpers/HourglassCursor.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/richtext/RtfPlainText.h"
#include "core/security/TSessao.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/MessageService.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "teams/ArvoreEmTexto.h"
#include "teams/MovimentoEquipe.h"


using namespace NodeKind;

namespace {

constexpr int kMarcaEmEdicao = 1;
constexpr int kSemMarca = -1;

// Null for a missing node, a node without data, or data that is not a team, so callers need one
// test.
const TEquipe *equipeDe(const NavTreeNode *node)
{
    return node ? dynamic_cast<const TEquipe *>(node->Data()) : nullptr;
}

// An empty type also stands for "not a team", so a test that merely excludes some types has to
// check equipeDe as well, as HabilitadaNova does.
QString tipoDe(const NavTreeNode *node)
{
    const TEquipe *e = equipeDe(node);
    return e ? e->Tipo() : QString();
}

} // namespace

// m_processos points into the object that m_processosProprios owns, so the class has to declare
// the owner first: members are initialised in order of declaration.
AcoesEquipe::AcoesEquipe(TdmEquipes &dm, TSessao &sessao, const TMainSettings &settings, RecordStateProtocol &estado,
                         NavigationHost &host, CriaNosTreeViews &arvores)
    : m_dm(dm), m_sessao(sessao), m_settings(settings), m_estado(estado), m_host(host), m_arvores(arvores),
      m_processosProprios(std::make_unique<DesktopProcessService>()), m_processos(m_processosProprios.get())
{
}

// Defined here, where DesktopProcessService is a complete type, as its unique_ptr needs in order
// to delete it.
AcoesEquipe::~AcoesEquipe() = default;

NavTreeModel *AcoesEquipe::arvore() const
{
    return m_host.TreeViewAtual();
}

NavTreeNode *AcoesEquipe::selecionado() const
{
    NavTreeModel *tree = arvore();
    return tree ? tree->Selected() : nullptr;
}

bool AcoesEquipe::fornecedores() const
{
    const NavTreeModel *tree = arvore();
    return tree && tree->Id() == TreeId::tvFornecedores;
}

QString AcoesEquipe::pagina() const
{
    return fornecedores() ? QStringLiteral("Fornecedores") : QStringLiteral("Equipe");
}

// Any answer other than Yes, closing the dialog included, counts as a refusal.
bool AcoesEquipe::confirma(const QString &texto) const
{
    return m_sessao.Mensagens().MessageDlg(texto, MessageService::DlgType::Confirmation,
                                           MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

// Outside the supplier tree the branch is recognised by the caption of its top node, so that text
// must stay exactly "Outras Equipes". Any other caption, or no top node, counts as Igreja.
PermissaoEquipe::Topo AcoesEquipe::Topo(const NavTreeModel &tree, NavTreeNode *node) const
{
    if (tree.Id() == TreeId::tvFornecedores)
        return PermissaoEquipe::Topo::Fornecedores;
    const NavTreeNode *topo = TdmEquipes::GetEquipePaiNivelZero(node);
    return topo && topo->Text() == QLatin1String("Outras Equipes") ? PermissaoEquipe::Topo::OutrasEquipes
                                                                   : PermissaoEquipe::Topo::Igreja;
}

// Judges the selected node, and refuses when there is none or it has no data. Solta checks the
// destination separately for this reason.
bool AcoesEquipe::permite(PermissaoEquipe::Acao acao) const
{
    NavTreeNode *node = selecionado();
    if (!node || !node->Data())
        return false;
    return PermissaoEquipe::Verifica(m_sessao.Permissoes(), acao, Topo(*arvore(), node), node->Data()->Codigo());
}

// Opens the team's record while the form is navigating. During an edit it does nothing, so the
// record being edited is not replaced, and a node with the provisional code has no stored record
// to open.
void AcoesEquipe::Posiciona(NavTreeNode *node)
{
    if (equipeDe(node) && m_estado.Navegando() && node->Data()->Codigo() != TdmEquipes::kCodProvisorio)
        m_dm.AbreEquipe(node->Data()->Codigo());
}

// Level 0 holds the roots, which cannot be changed or deleted. It is also true with nothing
// selected, so the actions test the node themselves.
bool AcoesEquipe::HabilitadaAlteraExclui() const
{
    const NavTreeNode *node = selecionado();
    return !m_dm.EmEdicao() && (!node || node->Level() > 0);
}

bool AcoesEquipe::HabilitadaSalvaCancela() const
{
    const NavTreeNode *node = selecionado();
    return m_dm.EmEdicao() && (!node || node->Level() > 0);
}

// A new team needs a team as parent, and types U and C take no children.
bool AcoesEquipe::HabilitadaNova() const
{
    const QString tipo = tipoDe(selecionado());
    return !m_dm.EmEdicao() && equipeDe(selecionado()) && tipo != QLatin1String("U") && tipo != QLatin1String("C");
}

bool AcoesEquipe::VisivelImprime() const
{
    const NavTreeModel *tree = arvore();
    return tree && tree->Id() == TreeId::tvEquipes && m_estado.Navegando();
}

QString AcoesEquipe::CaptionNova() const
{
    if (fornecedores())
        return QStringLiteral("Novo Grupo de Fornecedores");
    return tipoDe(selecionado()) == QLatin1String("A") ? QStringLiteral("Nova Turma") : QStringLiteral("Nova Equipe");
}

void AcoesEquipe::actEquipeNova()
{
    NavTreeModel *tree = arvore();
    NavTreeNode *pai = selecionado();
    if (!tree || !HabilitadaNova() || !m_estado.Navegando() || !permite(PermissaoEquipe::Acao::Nova))
        return;
    // The parent supplies the defaults: its code, its type and, under a parent of type A, the
    // course's texts.
    DefaultsEquipe::Contexto contexto;
    contexto.fornecedores = fornecedores();
    contexto.codPai = pai->Data()->Codigo();
    contexto.tipoPai = tipoDe(pai);
    if (!contexto.fornecedores && contexto.tipoPai == QLatin1String("A")) {
        // The course's attributes go into the new class group.
        const JetRecordset curso = m_sessao.Conexao().Query(
            QStringLiteral("SELECT Assunto, Objetivo, Programa FROM Equipes WHERE Codigo = :codigo"),
            {{QStringLiteral("codigo"), contexto.codPai}});
        // If the course row is gone, curso stays unset and the class starts without those texts.
        // Programa is stored as rich text and is reduced to plain text here.
        if (!curso.IsEmpty())
            contexto.curso = DefaultsEquipe::AtributosCurso{
                curso.value(0, 0).toString(), curso.value(0, 1).toString(),
                RtfPlainText::FromStored(curso.value(0, 2).toString().toUtf8())};
    }
    m_estado.SetStatusText(QStringLiteral("Incluindo equipe..."));
    tree->Expand(pai);
    // Leaving the navigating state before the node is added and selected keeps Posiciona from
    // opening a record for it. The state becomes stIncluindo once the data module has its new
    // record.
    m_estado.SetFormStatus(stCriandoNo);
    const int imagem = contexto.fornecedores ? 55 : 1;
    // The node carries the provisional code in its three code fields until actEquipeSalva replaces
    // its data with the saved team.
    NavTreeNode *novo = tree->Add(
        pai, {contexto.fornecedores ? QStringLiteral("Novo Grupo de Fornecedores") : QStringLiteral("Nova Equipe"),
              std::make_unique<TEquipe>(ntEquipe, QString(), QString(), QString(), QString(), QString(),
                                        TdmEquipes::kCodProvisorio, TdmEquipes::kCodProvisorio,
                                        TdmEquipes::kCodProvisorio),
              imagem, imagem, false});
    tree->Select(novo);
    tree->SetStateIndex(novo, kMarcaEmEdicao);
    m_host.MostraPagina(pagina());
    m_dm.Nova(contexto);
    m_estado.SetFormStatus(stIncluindo);
}

void AcoesEquipe::actEquipeAltera()
{
    NavTreeNode *node = selecionado();
    if (!node || !HabilitadaAlteraExclui() || !permite(PermissaoEquipe::Acao::Altera))
        return;
    // Must run before the status changes, since Posiciona opens records only while navigating. It
    // makes the record being edited the one selected in the tree.
    Posiciona(node);
    m_dm.Altera();
    m_estado.SetStatusText(QStringLiteral("Alterando equipe..."));
    arvore()->SetStateIndex(node, kMarcaEmEdicao);
    m_host.MostraPagina(pagina());
    m_estado.SetFormStatus(stAlterando);
}

void AcoesEquipe::actEquipeExclui()
{
    NavTreeNode *node = selecionado();
    if (!node || !HabilitadaAlteraExclui() || !permite(PermissaoEquipe::Acao::Exclui))
        return;
    Posiciona(node);
    m_estado.SetStatusText(QStringLiteral("Excluindo equipe..."));
    // When Exclui returns false the tree stays as it was and just the status text is cleared.
    if (m_dm.Exclui(node->Text())) {
        m_estado.SetFormStatus(stExcluindo);
        // The parent is read first because the node no longer exists after Delete.
        NavTreeNode *pai = node->Parent();
        arvore()->Delete(node);
        if (pai)
            arvore()->Select(pai);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

// Gives the node a new TEquipe built from what was saved, which also replaces a provisional code
// with the real one, and takes off the edit mark.
void AcoesEquipe::atualizaNo(NavTreeNode *node, const TdmEquipes::NoGravado &no)
{
    NavTreeModel *tree = arvore();
    auto equipe = std::make_unique<TEquipe>(ntEquipe, no.nome, QString(), no.tipo, no.externa, no.eqVirtual, no.codigo,
                                            no.codLider, no.codPai);
    equipe->SetObs(no.obs);
    tree->SetData(node, std::move(equipe));
    tree->SetText(node, no.nome);
    tree->SetStateIndex(node, kSemMarca);
    tree->Select(node);
}

void AcoesEquipe::actEquipeSalva()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_dm.EmEdicao())
        return;
    // No result has two meanings. If the module is still editing, the user stays in the form to
    // correct and save again; if it is not, the edit was lost and the tree has to be read again.
    const std::optional<TdmEquipes::NoGravado> no = m_dm.Grava();
    if (!no) {
        if (!m_dm.EmEdicao())
            edicaoDesfeita(node);
        return;
    }
    m_estado.SetFormStatus(stNavegando);
    // A team that was deactivated leaves the tree, and its parent is selected in its place.
    if (no->desativada) {
        NavTreeNode *pai = node->Parent();
        arvore()->Delete(node);
        if (pai)
            arvore()->Select(pai);
    } else {
        atualizaNo(node, *no);
        // The page shows the saved team (a new class's lessons tab then knows its code).
        m_host.ChangeNtbPrincipalPage(node->Kind());
    }
    m_estado.SetStatusText(QString());
}

void AcoesEquipe::actEquipeCancela()
{
    if (!m_dm.EmEdicao())
        return;
    // Read before Cancela, which ends the insertion and with it the answer. A cancelled insertion
    // also has a node to undo in the tree, while a cancelled change needs just its mark removed.
    const bool incluindo = m_dm.Incluindo();
    m_dm.Cancela();
    if (incluindo) {
        m_estado.CancelaInclusaoNo(m_host);
    } else {
        if (NavTreeNode *node = selecionado())
            arvore()->SetStateIndex(node, kSemMarca);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

// The change was given up (another station changed or deleted the team): the
// tree leaves the edit and reads the parent's teams again, and the team, when
// it still exists, is selected as it is stored now.
void AcoesEquipe::edicaoDesfeita(NavTreeNode *node)
{
    NavTreeModel *tree = arvore();
    // Kept now because releFilhos destroys this node together with its siblings; afterwards the
    // team can be found only by its code.
    const int codigo = node->Data()->Codigo();
    tree->SetStateIndex(node, kSemMarca);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    NavTreeNode *pai = node->Parent();
    if (!pai)
        return;
    releFilhos(*tree, pai);
    // The parent remains selected when the team is no longer among its children.
    NavTreeNode *selecao = pai;
    for (int i = 0; i < pai->Count(); ++i)
        if (pai->Item(i)->Data() && pai->Item(i)->Data()->Codigo() == codigo)
            selecao = pai->Item(i);
    tree->Select(selecao);
    m_host.ChangeNtbPrincipalPage(selecao->Kind());
}

// Drops the loaded children and expands again, so that they are read anew. The flag is set in
// between because a node without children could not be expanded. Pointers to nodes below this one
// are invalid afterwards.
void AcoesEquipe::releFilhos(NavTreeModel &tree, NavTreeNode *node)
{
    tree.DeleteChildren(node);
    tree.SetHasChildren(node, true);
    tree.Expand(node);
}

// Gathers what the rule needs from both nodes and leaves the decision to MovimentoEquipe, which
// also receives the hierarchy. A node that is not a team goes in with code 0 and an empty type.
// Roots cannot be dragged.
bool AcoesEquipe::AceitaArraste(NavTreeNode *origem, NavTreeNode *destino) const
{
    if (!origem || !destino)
        return false;
    auto no = [](const NavTreeNode *n) {
        const TEquipe *e = equipeDe(n);
        return MovimentoEquipe::No{e != nullptr && n->Kind() == ntEquipe, e ? e->Codigo() : 0, n->Text(),
                                   e ? e->Tipo() : QString()};
    };
    const MovimentoEquipe::Arraste a{no(origem), no(destino), origem->Parent() ? origem->Parent()->Text() : QString(),
                                     1, m_estado.FormStatus()};
    return origem->Level() > 0 && MovimentoEquipe::Aceita(a, m_dm.Hierarquia());
}

// Moves a team by changing its CodEquipePai through the usual edit and save, and returns true once
// the move is stored. Checks and the question to the user come first, so a refusal touches neither
// record nor tree.
bool AcoesEquipe::Solta(NavTreeNode *origem, NavTreeNode *destino)
{
    NavTreeModel *tree = arvore();
    // Moving a team is changing it: the change permission of where it is and of where it goes.
    if (!tree || !AceitaArraste(origem, destino) || !permite(PermissaoEquipe::Acao::Altera))
        return false;
    if (!PermissaoEquipe::Verifica(m_sessao.Permissoes(), PermissaoEquipe::Acao::Altera, Topo(*tree, destino),
                                   destino->Data()->Codigo()))
        return false;
    if (!confirma(MovimentoEquipe::Pergunta(origem->Text(), destino->Text(), fornecedores())))
        return false;
    m_dm.AbreEquipe(origem->Data()->Codigo());
    m_dm.Altera();
    m_dm.SetCampo(QStringLiteral("CodEquipePai"), destino->Data()->Codigo());
    // The tree is changed after a successful save, so a failed move leaves the node in its old
    // place.
    if (!m_dm.Grava()) {
        if (!m_dm.EmEdicao())
            edicaoDesfeita(origem);
        return false;
    }
    // Removed by hand because rereading the destination does not touch the branch the team came
    // from. It then appears under its new parent as read from the database.
    tree->Delete(origem);
    tree->Select(destino);
    releFilhos(*tree, destino);
    m_host.ChangeNtbPrincipalPage(destino->Kind());
    return true;
}

// Covers the same first two roots that the chart expands. Collapsing and rereading them drops the
// nodes that were loaded for the chart.
void AcoesEquipe::reconstroiRaizes(NavTreeModel &tree)
{
    for (int i = 0; i < tree.RootCount() && i < 2; ++i) {
        NavTreeNode *raiz = tree.Root(i);
        tree.Collapse(raiz);
        releFilhos(tree, raiz);
    }
}

bool AcoesEquipe::actImprimeOrganograma()
{
    NavTreeModel *tree = arvore();
    if (!tree || !VisivelImprime())
        return false;
    MessageService &mensagens = m_sessao.Mensagens();
    // Set before the expansion, because the nodes are created while the tree opens and the flag
    // decides whether people are among them.
    m_arvores.OrganogramaSemPessoas =
        !confirma(QStringLiteral("Deseja visualizar as pessoas que compõem a estrutura do organograma?"));
    bool gravado = false;
    try {
        QString texto;
        {
            const HourglassCursor ampulheta;  // a large chart takes a while to expand
            for (int i = 0; i < tree->RootCount() && i < 2; ++i) {
                ArvoreEmTexto::ExpandeTudo(*tree, tree->Root(i));
                texto += ArvoreEmTexto::Texto(tree->Root(i));
            }
        }
        // The inner block has ended, so the hourglass is gone by the time the file is written and
        // opened. An exception in either step leaves gravado false.
        gravado = ArvoreEmTexto::GravaEAbre(mensagens, *m_processos, QStringLiteral("Organograma.rtf"), texto);
    } catch (const std::exception &) {
        mensagens.ShowMessage(QStringLiteral("Não foi possível montar o organograma!"));
    }
    // Reset before the roots are read again, so the tree returns to its normal content with
    // people. Both steps also run after a caught exception.
    m_arvores.OrganogramaSemPessoas = false;
    reconstroiRaizes(*tree);
    return gravado;
}
