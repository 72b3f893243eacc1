/*
 * Keeps the tree and the form status in step while a record is created, edited or deleted. The
 * current tree is asked of the host at each use and not kept, so a change of tree needs no notice
 * here. Creation and deletion set the status before touching the tree, so code run by the tree
 * change already finds it.
 */
#include "music/EdicaoNaArvore.h"

#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

namespace {

constexpr int kMarcaEmEdicao = 1;
constexpr int kSemMarca = -1;

} // namespace

EdicaoNaArvore::EdicaoNaArvore(RecordStateProtocol &estado, NavigationHost &host) : m_estado(estado), m_host(host) {}

NavTreeModel *EdicaoNaArvore::Arvore() const { return m_host.TreeViewAtual(); }

NavTreeNode *EdicaoNaArvore::Selecionado() const
{
    NavTreeModel *tree = Arvore();
    return tree ? tree->Selected() : nullptr;
}

bool EdicaoNaArvore::Permite(const QString &processo) const { return m_host.PodeAcessarProcesso(processo); }

NavTreeNode *EdicaoNaArvore::CriaProvisorio(NavTreeNode *pai, const QString &legenda, std::unique_ptr<TBasicNode> dado,
                                            int imagem) const
{
    // Needs a current tree and uses it without a test, unlike Selecionado, which returns null when
    // there is none.
    NavTreeModel *tree = Arvore();
    tree->Expand(pai);
    m_estado.SetFormStatus(stCriandoNo);
    NavTreeNode *novo = tree->Add(pai, {legenda, std::move(dado), imagem, imagem, false});
    tree->Select(novo);
    tree->SetStateIndex(novo, kMarcaEmEdicao);
    return novo;
}

void EdicaoNaArvore::Marca(NavTreeNode *node, bool emEdicao) const
{
    if (node)
        Arvore()->SetStateIndex(node, emEdicao ? kMarcaEmEdicao : kSemMarca);
}

void EdicaoNaArvore::ExcluiNo(NavTreeNode *node) const
{
    m_estado.SetFormStatus(stExcluindo);
    // Read before the deletion, after which node must not be used. A node without a parent leaves
    // the selection to the tree.
    NavTreeNode *pai = node->Parent();
    Arvore()->Delete(node);
    if (pai)
        Arvore()->Select(pai);
    m_estado.SetFormStatus(stNavegando);
}

void EdicaoNaArvore::AlteradoPorOutraEstacao(NavTreeNode *node) const
{
    // The edit ends before the selection moves. The refresh acts on the selected node, so it runs
    // only when selecting the parent succeeded.
    Marca(node, false);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    NavTreeModel *tree = Arvore();
    NavTreeNode *pai = node ? node->Parent() : nullptr;
    if (pai && tree->Select(pai))
        m_host.AtualizaNoArvore();
}
