/*
 * Carries out the person actions' requests on the active navigation tree, the record state and the
 * person page. No node is kept between calls: the tree methods ask for the active tree and its
 * selection again each time, so the selection must still be on the right node when a later call
 * comes. A new person starts as a provisional node, which either gets its saved data from
 * AtualizaNo or is taken away by RemoveNoProvisorio. Requests for the page do nothing while no
 * page is set.
 */
#include "people/NavegacaoPessoas.h"

#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "people/framParticipante.h"

namespace {

// AtualizaNo compares a node's code with this one to tell a new person from a changed one, so no
// stored person may have it.
constexpr int kCodigoProvisorio = -9999;
constexpr int kImagemPessoa = 7;

} // namespace

NavegacaoPessoas::NavegacaoPessoas(U_ChangeNode &nav, RecordStateProtocol &estado, TdmPopUps &menus)
    : m_nav(nav), m_estado(estado), m_menus(menus)
{
}

void NavegacaoPessoas::SetPagina(TfraParticipante *pagina)
{
    m_pagina = pagina;
}

void NavegacaoPessoas::CarregaPagina()
{
    // The QPointer turns null by itself when the page is destroyed, so this test covers that case
    // as well as a page not yet set.
    if (m_pagina)
        m_pagina->Carrega();
}

NavTreeNode *NavegacaoPessoas::selecionado() const
{
    NavTreeModel *tree = m_nav.TreeViewAtual();
    return tree ? tree->Selected() : nullptr;
}

void NavegacaoPessoas::CriaNoProvisorio()
{
    NavTreeModel *tree = m_nav.TreeViewAtual();
    NavTreeNode *pai = selecionado();
    if (!tree || !pai)
        return;
    // The parent is opened first, so that its expansion does not run with the provisional node
    // already under it.
    if (!pai->Expanded())
        tree->Expand(pai);
    NavTreeNode *no = tree->Add(pai, {QStringLiteral("Nova Pessoa"),
                                      std::make_unique<TParticipante>(NodeKind::ntParticipante, QString(), QString(),
                                                                      QStringLiteral("F"), kCodigoProvisorio),
                                      kImagemPessoa, kImagemPessoa, false});
    // The new node must be the selected one, since AtualizaNo finds it only through the selection.
    tree->Select(no);
    // The same mark that MarcaEdicao(true) sets; AtualizaNo clears it with -1.
    tree->SetStateIndex(no, 1);
    m_nav.MostraPagina(QString::fromLatin1(PeopleTreeModule::kPaginaParticipante));
}

void NavegacaoPessoas::RemoveNoProvisorio()
{
    m_estado.CancelaInclusaoNo(m_nav);
}

void NavegacaoPessoas::AtualizaNo(const TdmParticipantes::NoGravado &no)
{
    NavTreeModel *tree = m_nav.TreeViewAtual();
    NavTreeNode *node = selecionado();
    if (!tree || !node)
        return;
    if (auto *p = dynamic_cast<TParticipante *>(node->Data())) {
        // Read before SetCodigo replaces the code; afterwards the test could no longer recognise a
        // new person.
        const bool novo = p->Codigo() == kCodigoProvisorio;
        p->SetCodigo(no.codigo);
        p->SetNome(no.nome);
        p->SetSexo(no.sexo);
        p->SetTipoPessoa(no.tipoPessoa);
        // Only a node just saved for the first time is set here: type "F" may be expanded, other
        // types may not. A changed person's node keeps what it had.
        if (novo)
            tree->SetHasChildren(node, no.tipoPessoa == QLatin1String("F"));
    }
    tree->SetText(node, no.legenda);
    tree->SetImages(node, no.icone, no.icone);
    tree->SetStateIndex(node, -1);
}

void NavegacaoPessoas::RemoveNoSelecionado()
{
    NavTreeModel *tree = m_nav.TreeViewAtual();
    NavTreeNode *node = selecionado();
    if (!tree || !node)
        return;
    // Taken before the deletion, because the node must not be read after it.
    NavTreeNode *pai = node->Parent();
    tree->Delete(node);
    // The tree lets the selection move only while browsing.
    m_estado.SetFormStatus(0);
    if (pai && tree->Select(pai))
        m_nav.ChangeNtbPrincipalPage(pai->Kind());
}

void NavegacaoPessoas::MarcaEdicao(bool editando)
{
    // A selected node implies an active tree, so the tree needs no test of its own.
    if (NavTreeNode *node = selecionado())
        m_nav.TreeViewAtual()->SetStateIndex(node, editando ? 1 : -1);
}

QString NavegacaoPessoas::LegendaSelecionada() const
{
    const NavTreeNode *node = selecionado();
    return node ? node->Text() : QString();
}

LegendaParticipante::Contexto NavegacaoPessoas::ContextoLegenda() const
{
    LegendaParticipante::Contexto contexto;
    const NavTreeModel *tree = m_nav.TreeViewAtual();
    const NavTreeNode *node = selecionado();
    contexto.arvoreRede = tree && tree->Id() == TreeId::tvRede;
    // With nothing selected, both kinds keep the defaults of Contexto.
    if (node) {
        contexto.tipoNoSelecionado = node->Kind();
        contexto.tipoObjeto = node->Kind();
    }
    return contexto;
}

void NavegacaoPessoas::SelecionaRaiz()
{
    NavTreeModel &tree = m_nav.Arvore(TreeId::tvParticipantes);
    if (NavTreeNode *raiz = tree.FirstNode())
        tree.Select(raiz);
}

bool NavegacaoPessoas::SelecionaPessoa(int codigo)
{
    // The search lists everybody first, as the plain people list does (a
    // filtered list released), without the people filter's window.
    if (const TdmPopUps::Acao *todos = m_menus.AcaoDeNome(QString::fromLatin1(PeopleListCommands::kListaTodos)))
        todos->executa();
    NavTreeModel &tree = m_nav.Arvore(TreeId::tvParticipantes);
    NavTreeNode *raiz = tree.FirstNode();
    if (!raiz)
        return false;
    // The children are counted only after the expansion, and only the root's direct children are
    // compared.
    tree.Expand(raiz);
    for (int i = 0; i < raiz->Count(); ++i) {
        NavTreeNode *node = raiz->Item(i);
        if (node->Data() && node->Data()->Codigo() == codigo) {
            // The people tree becomes the active one only once the person is found; a miss returns
            // false without this switch.
            m_nav.SetTreeViewAtual(TreeId::tvParticipantes);
            return tree.Select(node);
        }
    }
    return false;
}

void NavegacaoPessoas::MostraFoco(const SalvaParticipante::Foco &foco)
{
    if (m_pagina)
        m_pagina->MostraFoco(foco);
}

void NavegacaoPessoas::FocaNome(bool trazAsPrimeirasAbas)
{
    if (m_pagina)
        m_pagina->FocaNome(trazAsPrimeirasAbas);
}

void NavegacaoPessoas::MostraPagina()
{
    if (const NavTreeNode *node = selecionado())
        m_nav.ChangeNtbPrincipalPage(node->Kind());
}

void NavegacaoPessoas::SetStatus(const QString &texto)
{
    m_estado.SetStatusText(texto);
}

void NavegacaoPessoas::SetFormStatus(int status)
{
    m_estado.SetFormStatus(quint8(status));
}
