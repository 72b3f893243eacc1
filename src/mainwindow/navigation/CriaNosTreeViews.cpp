/*
 * Applies one set of rules to the expanding, collapsing and changing events of the navigation
 * trees. Instala hooks a tree to this object; an expansion then passes the record state and the
 * tree's own guard before the builder registered for the tree and node kind runs. Helpers for
 * those builders create group nodes, search captions and count records. F5 handling decides by
 * tree and node kind whether the refresh callback runs.
 */
#include "mainwindow/navigation/CriaNosTreeViews.h"

#include "core/db/JetConnection.h"
#include "core/helpers/HourglassCursor.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <algorithm>
#include <initializer_list>

using namespace NodeKind;

namespace {

// Depth-first search that includes the starting node and stops at the first match. The comparison
// is case-sensitive.
bool existeAbaixo(const NavTreeNode *node, const QString &name)
{
    if (node->Text() == name)
        return true;
    for (int i = 0; i < node->Count(); ++i)
        if (existeAbaixo(node->Item(i), name))
            return true;
    return false;
}

bool contem(std::initializer_list<int> kinds, quint8 kind)
{
    return std::find(kinds.begin(), kinds.end(), int(kind)) != kinds.end();
}

} // namespace

CriaNosTreeViews::CriaNosTreeViews(RecordStateProtocol &state, JetConnection &db)
    : m_state(state), m_db(db)
{
}

// The handlers capture this object, so it must outlive any event from the tree. The model holds
// one handler per event, so installing replaces whatever was set before.
void CriaNosTreeViews::Instala(NavTreeModel &tree)
{
    tree.SetOnExpanding([this](NavTreeModel &t, NavTreeNode *node) { Expanding(t, node); });
    tree.SetOnCollapsing([this](NavTreeModel &t, NavTreeNode *) { return m_state.PermiteRecolher(t.Id()); });
    tree.SetOnChanging([this](NavTreeModel &t, NavTreeNode *) { return m_state.PermiteMudarNo(t.Id()); });
}

void CriaNosTreeViews::Expanding(NavTreeModel &tree, NavTreeNode *node)
{
    if (!node || !m_state.PermiteExpandir())
        return;
    // A tree without a guard holds an empty function, which tests false and lets the expansion
    // continue.
    if (const auto &guarda = m_guardas[size_t(tree.Id())]; guarda && !guarda())
        return;
    HourglassCursor espera;
    // The builders read the selected node: it is the one being expanded.
    tree.Select(node);
    // A kind with no registered routine builds nothing; the node keeps the children it already
    // has.
    if (const auto *rotina = m_registry.Rotina(tree.Id(), node->Kind()))
        (*rotina)(tree, node);
}

NavTreeNode *CriaNosTreeViews::CriaNoColetivo(NavTreeModel &tree, quint8 kind,
                                              const QString &caption, NavTreeNode *parent,
                                              int imageIndex, int selectedIndex, bool hasChildren)
{
    // The hasChildren flag lets the group appear expandable before its children are built.
    return tree.Add(parent, {caption, std::make_unique<TBasicNode>(kind, caption, kCodigoNenhum),
                             imageIndex, selectedIndex, hasChildren});
}

// Sees only nodes already in the model: records under a group that has not been expanded yet are
// not found.
bool CriaNosTreeViews::ExisteNoComONome(const NavTreeModel &tree, const QString &name)
{
    for (int i = 0; i < tree.RootCount(); ++i)
        if (existeAbaixo(tree.Root(i), name))
            return true;
    return false;
}

// Each call overwrites the stored count, so UltimaContagem() must be read before the next one. A
// count of 3 returns true and leaves 3 there; a null result counts as 0.
bool CriaNosTreeViews::PossuiFilhos(const QString &sql, const QVariantMap &params)
{
    m_ultimaContagem = m_db.Scalar(sql, params).toInt();
    return m_ultimaContagem > 0;
}

// The same kind may refresh in one tree and not in another: kind 20 is accepted in tvEquipes but
// refused in tvTemas. The numbers are NodeKind values, so renumbering a kind means revising these
// lists.
bool CriaNosTreeViews::AtualizaComF5(TreeId tree, quint8 kind)
{
    switch (tree) {
    case TreeId::tvEquipes:
    case TreeId::tvFornecedores:
        return contem({20, 57}, kind);
    case TreeId::tvFuncoes:
        return contem({19, 25, 44, 58, 80}, kind);
    case TreeId::tvParticipantes:
        return contem({16, 19, 20, 25, 56, 80}, kind);
    case TreeId::tvTemas:
        return contem({0, 12, 18, 32}, kind);
    case TreeId::tvPalavrasChave:
        return contem({32, 59}, kind);
    case TreeId::tvMusicas:
        return contem({18, 19, 20, 36, 37, 41, 42, 43}, kind);
    case TreeId::tvHinarios:
        return contem({18, 19, 20, 36, 37, 41, 42, 43, 46, 71}, kind);
    case TreeId::tvTiposEvento:
        return contem({34, 35, 61}, kind);
    case TreeId::tvProgramacao:
        return contem({34, 47, 48, 61, 66, 76, 77, 78, 79}, kind);
    case TreeId::tvRecursosTecnicos:
        return contem({44, 69, 70}, kind);
    case TreeId::tvRede:
        return false;
    }
    return false;
}

// The callback receives no node, so it has to find the selected one itself. False means nothing
// ran: no tree, no selection, a kind outside the tree's list, or no callback set.
bool CriaNosTreeViews::TeclaF5(NavTreeModel *treeViewAtual)
{
    NavTreeNode *node = treeViewAtual ? treeViewAtual->Selected() : nullptr;
    if (!node || !AtualizaComF5(treeViewAtual->Id(), node->Kind()) || !m_atualizaNo)
        return false;
    m_atualizaNo();
    return true;
}

// Built on the first call and shared afterwards, so the returned reference stays valid. The tags
// run from 0 to 11 in list order; an item that is moved must keep its own tag, since that selects
// the page.
const QVector<CriaNosTreeViews::ItemVisao> &CriaNosTreeViews::ItensMenuVisoes()
{
    static const QVector<ItemVisao> itens = {
        {"Equipes2", "&Organograma", 0},
        {"Funes2", "&Qualificação", 1},
        {"Participantes3", "&Cadastro", 2},
        {"emas1", "&Temas", 3},
        {"PalavrasChave1", "Palavras-&Chave", 4},
        {"Msicas1", "&Músicas", 5},
        {"Hinrios1", "&Hinários", 6},
        {"iposdeEvento1", "Tipos de &Evento", 7},
        {"Agenda1", "&Agenda", 8},
        {"RecursosTcnicos1", "&Inventário", 9},
        {"Fornecedores1", "F&ornecedores", 10},
        {"RededeAfiliados1", "&Rede de Afiliados", 11},
    };
    return itens;
}
