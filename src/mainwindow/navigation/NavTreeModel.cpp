/*
 * Holds a tree of owned nodes and presents it to Qt views as a one-column item model. Each node
 * sits in its parent's child list, or in m_roots, and stores its row, so structural changes
 * renumber what follows and are bracketed by Qt's begin and end calls. Children can be built late:
 * a node may claim to have children, and Expand() runs the handler that creates them. Select,
 * Expand and Collapse consult the installed handlers before or while changing state, then emit
 * signals. m_selected is a plain pointer, so the removing methods adjust it before nodes are
 * freed.
 */
#include "mainwindow/navigation/NavTreeModel.h"

#include "mainwindow/icons/IconRegistry.h"

NavTreeModel::NavTreeModel(TreeId id, QObject *parent) : QAbstractItemModel(parent), m_id(id) {}

NavTreeModel::~NavTreeModel() = default;

namespace {

// Counts the node itself as well as its descendants, so a leaf gives 1.
int countBelow(const NavTreeNode *node)
{
    int n = 1;
    for (int i = 0; i < node->Count(); ++i)
        n += countBelow(node->Item(i));
    return n;
}

} // namespace

int NavTreeModel::Count() const
{
    int n = 0;
    for (const auto &root : m_roots)
        n += countBelow(root.get());
    return n;
}

// With roots A (children A1 and A2) and B, the positions are A 0, A1 1, A2 2 and B 3. For A2 the
// loop adds 1 for A1 and 1 for the parent A; for B it adds the 3 nodes of A's subtree. A null node
// gives -1.
int NavTreeModel::AbsoluteIndex(const NavTreeNode *node) const
{
    if (!node)
        return -1;
    // Everything before the node: its earlier siblings' subtrees, then the
    // same for each ancestor, plus the ancestors themselves.
    int index = 0;
    for (const NavTreeNode *n = node; n; n = n->Parent()) {
        const NavTreeNode *parent = n->Parent();
        for (int i = 0; i < n->Index(); ++i)
            index += countBelow(parent ? parent->Item(i) : m_roots.at(size_t(i)).get());
        if (parent)
            ++index;
    }
    return index;
}

// Inverse of AbsoluteIndex: whole subtrees are skipped until the one holding the position is
// found, then the search descends into it. In the tree A (A1, A2), B, position 2 falls within A's
// size of 3; A itself uses one, leaving 1, A1 uses another, and A2 is reached at 0. A position
// past the end gives null.
NavTreeNode *NavTreeModel::NodeAt(int absoluteIndex) const
{
    if (absoluteIndex < 0)
        return nullptr;
    int remaining = absoluteIndex;
    const std::vector<std::unique_ptr<NavTreeNode>> *list = &m_roots;
    for (;;) {
        bool descended = false;
        for (const auto &n : *list) {
            const int size = countBelow(n.get());
            if (remaining < size) {
                if (remaining == 0)
                    return n.get();
                // Steps over the node itself, so the remainder counts from its first child.
                --remaining;
                list = &n->m_children;
                descended = true;
                break;
            }
            remaining -= size;
        }
        if (!descended)
            return nullptr;
    }
}

std::vector<std::unique_ptr<NavTreeNode>> &NavTreeModel::siblingsOf(NavTreeNode *parent)
{
    return parent ? parent->m_children : m_roots;
}

// Stored rows must match list positions, because model indexes are made from them. Only entries
// from the point of change onwards can be out of step.
void NavTreeModel::renumber(std::vector<std::unique_ptr<NavTreeNode>> &list, size_t from)
{
    for (size_t i = from; i < list.size(); ++i)
        list[i]->m_row = int(i);
}

std::unique_ptr<NavTreeNode> NavTreeModel::make(NavTreeNode *parent, NovoNo &novo, int row)
{
    auto node = std::make_unique<NavTreeNode>(novo.caption, std::move(novo.data));
    node->m_parent = parent;
    node->m_row = row;
    node->m_imageIndex = novo.imageIndex;
    node->m_selectedIndex = novo.selectedIndex;
    node->m_hasChildren = novo.hasChildren;
    // Tests the node's data, not novo's, which was moved from above. Without data there is no
    // object to supply the caption, so the plain one is used.
    node->m_legendaDoNo = novo.legendaDoNo && node->m_data;
    return node;
}

NavTreeNode *NavTreeModel::Add(NavTreeNode *parent, NovoNo novo)
{
    auto &list = siblingsOf(parent);
    const int row = int(list.size());
    beginInsertRows(indexOf(parent), row, row);
    list.push_back(make(parent, novo, row));
    endInsertRows();
    return list.back().get();
}

void NavTreeModel::AddMany(NavTreeNode *parent, std::vector<NovoNo> nodes)
{
    // An empty batch would announce a last row before the first, which is not a valid range for
    // beginInsertRows.
    if (nodes.empty())
        return;
    auto &list = siblingsOf(parent);
    const int first = int(list.size());
    // One notification covers the whole batch: three nodes added after four existing ones are
    // announced as rows 4 to 6.
    beginInsertRows(indexOf(parent), first, first + int(nodes.size()) - 1);
    list.reserve(list.size() + nodes.size());
    for (auto &novo : nodes)
        list.push_back(make(parent, novo, int(list.size())));
    endInsertRows();
}

// A node counts as containing itself. A null node gives false, which lets Delete pass an empty
// selection.
bool NavTreeModel::contains(const NavTreeNode *ancestor, const NavTreeNode *node) const
{
    for (const NavTreeNode *n = node; n; n = n->Parent())
        if (n == ancestor)
            return true;
    return false;
}

void NavTreeModel::DeleteChildren(NavTreeNode *node)
{
    if (!node || node->m_children.empty())
        return;
    // A selection inside the subtree moves up to this node before the children are freed, or
    // m_selected would dangle. The changing handler is not asked and changed is not emitted.
    if (m_selected && m_selected != node && contains(node, m_selected))
        m_selected = node;
    beginRemoveRows(indexOf(node), 0, node->Count() - 1);
    node->m_children.clear();
    endRemoveRows();
    node->m_expanded = false;
}

void NavTreeModel::Delete(NavTreeNode *node)
{
    if (!node)
        return;
    // Here the selected node may itself be going, so the selection becomes empty instead of moving
    // to a neighbour. As in DeleteChildren, no selection event is raised.
    if (contains(node, m_selected))
        m_selected = nullptr;
    NavTreeNode *parent = node->Parent();
    auto &list = siblingsOf(parent);
    const int row = node->Index();
    beginRemoveRows(indexOf(parent), row, row);
    list.erase(list.begin() + row);
    renumber(list, size_t(row));
    endRemoveRows();
}

// Takes the node out of its old list and inserts it at the target's place. Moving A before D among
// A, B, C, D starts with destination 3; once A is removed D stands at 2, so A is inserted there,
// giving B, C, A, D. True is also returned when the node already stands just before the target.
bool NavTreeModel::MoveBefore(NavTreeNode *node, NavTreeNode *target)
{
    if (!node || !target || contains(node, target))
        return false;
    NavTreeNode *from = node->Parent();
    NavTreeNode *to = target->Parent();
    const int row = node->Index();
    int destination = target->Index();
    if (from == to && destination == row + 1)
        return true;  // already there
    // Qt expects the destination as it is before the removal, so the adjustment for a downward
    // move comes only after this call.
    if (!beginMoveRows(indexOf(from), row, row, indexOf(to), destination))
        return false;
    auto &origem = siblingsOf(from);
    std::unique_ptr<NavTreeNode> moved = std::move(origem[size_t(row)]);
    origem.erase(origem.begin() + row);
    renumber(origem, size_t(row));
    if (from == to && destination > row)
        --destination;
    auto &destino = siblingsOf(to);
    moved->m_parent = to;
    destino.insert(destino.begin() + destination, std::move(moved));
    renumber(destino, size_t(destination));
    endMoveRows();
    return true;
}

void NavTreeModel::Clear()
{
    // The reset tells views to drop every index they hold, as all of those point to nodes about to
    // be freed.
    beginResetModel();
    m_selected = nullptr;
    m_roots.clear();
    endResetModel();
}

void NavTreeModel::nodeChanged(NavTreeNode *node)
{
    const QModelIndex i = indexOf(node);
    emit dataChanged(i, i);
}

void NavTreeModel::SetText(NavTreeNode *node, const QString &text)
{
    // Turning off m_legendaDoNo makes the explicit text win over a caption supplied by the node's
    // data.
    node->m_text = text;
    node->m_legendaDoNo = false;
    nodeChanged(node);
}

void NavTreeModel::SetImages(NavTreeNode *node, int imageIndex, int selectedIndex)
{
    node->m_imageIndex = imageIndex;
    node->m_selectedIndex = selectedIndex;
    nodeChanged(node);
}

void NavTreeModel::SetStateIndex(NavTreeNode *node, int stateIndex)
{
    node->m_stateIndex = stateIndex;
    nodeChanged(node);
}

void NavTreeModel::SetHasChildren(NavTreeNode *node, bool hasChildren)
{
    node->m_hasChildren = hasChildren;
    nodeChanged(node);
}

void NavTreeModel::SetData(NavTreeNode *node, std::unique_ptr<TBasicNode> data)
{
    node->Text();  // a caption taken from the old data stays the node's
    node->m_data = std::move(data);
    nodeChanged(node);
}

// Null is accepted and clears the selection. The handler runs while Selected() still returns the
// old node, so it can examine what is being left; a refusal returns before anything has changed.
bool NavTreeModel::Select(NavTreeNode *node)
{
    if (node == m_selected)
        return true;
    if (m_onChanging && !m_onChanging(*this, node))
        return false;
    NavTreeNode *anterior = m_selected;
    m_selected = node;
    // A selected node may show another picture.
    for (NavTreeNode *n : {anterior, node})
        if (n && n->SelectedIndex() != n->ImageIndex())
            nodeChanged(n);
    emit changed(node);
    return true;
}

// The handler runs on each opening, including one after a collapse, because only m_expanded is
// checked.
void NavTreeModel::Expand(NavTreeNode *node)
{
    if (!node || node->m_expanded)
        return;
    if (m_onExpanding)
        m_onExpanding(*this, node);
    // The handler may have rebuilt or deleted the node's subtree, never the node.
    node->m_expanded = node->Count() > 0;
    // The claim of having children is withdrawn when none appeared, so hasChildren() stops
    // reporting the node as expandable.
    if (!node->m_expanded)
        node->m_hasChildren = false;
    // Emitted even if the node stayed closed, with false, so listeners learn the actual outcome.
    emit expandedChanged(node, node->m_expanded);
}

// True means the node is closed afterwards or was null; only a handler's refusal gives false. The
// children are kept.
bool NavTreeModel::Collapse(NavTreeNode *node)
{
    if (!node || !node->m_expanded)
        return true;
    if (m_onCollapsing && !m_onCollapsing(*this, node))
        return false;
    node->m_expanded = false;
    emit expandedChanged(node, false);
    return true;
}

NavTreeNode *NavTreeModel::nodeFromIndex(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<NavTreeNode *>(index.internalPointer()) : nullptr;
}

// The index carries the node's address. Nodes are held by unique_ptr, so that address survives
// when a list grows or shifts.
QModelIndex NavTreeModel::indexOf(const NavTreeNode *node) const
{
    return node ? createIndex(node->Index(), 0, const_cast<NavTreeNode *>(node)) : QModelIndex();
}

QModelIndex NavTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    const NavTreeNode *p = nodeFromIndex(parent);
    const auto &list = p ? p->m_children : m_roots;
    if (row >= int(list.size()))
        return {};
    return createIndex(row, 0, list[size_t(row)].get());
}

QModelIndex NavTreeModel::parent(const QModelIndex &child) const
{
    const NavTreeNode *n = nodeFromIndex(child);
    return n ? indexOf(n->Parent()) : QModelIndex();
}

int NavTreeModel::rowCount(const QModelIndex &parent) const
{
    const NavTreeNode *p = nodeFromIndex(parent);
    return p ? p->Count() : RootCount();
}

int NavTreeModel::columnCount(const QModelIndex &) const { return 1; }

// Can be true while rowCount() is 0: a node whose children are not built yet must still offer to
// expand, since expanding is what builds them.
bool NavTreeModel::hasChildren(const QModelIndex &parent) const
{
    const NavTreeNode *p = nodeFromIndex(parent);
    return p ? (p->Count() > 0 || p->HasChildren()) : !m_roots.empty();
}

QVariant NavTreeModel::data(const QModelIndex &index, int role) const
{
    const NavTreeNode *n = nodeFromIndex(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return n->Text();
    case Qt::DecorationRole:
        if (!m_icones)
            return {};
        // The selected picture applies only to the model's own m_selected, not to a selection kept
        // separately by a view.
        return m_icones->IconeComEstado(n == m_selected ? n->SelectedIndex() : n->ImageIndex(), n->StateIndex());
    case ImageRole:
        return n == m_selected ? n->SelectedIndex() : n->ImageIndex();
    case StateRole:
        return n->StateIndex();
    case KindRole:
        return int(n->Kind());
    default:
        return {};
    }
}
