#pragma once

#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/navigation/TreeId.h"

#include <QAbstractItemModel>

#include <functional>

class IconRegistry;

// A navigation tree: its nodes, its selected node and the expansion, collapse
// and selection events that the main window's trees react to. Headless: a
// view shows it, but every rule runs without one.
class NavTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The data of a node about to be added.
    struct NovoNo
    {
        QString caption;
        std::unique_ptr<TBasicNode> data;
        int imageIndex = -1;
        int selectedIndex = -1;
        bool hasChildren = false;
        // The caption is the data's own (TBasicNode::Legenda), made when it is first shown.
        bool legendaDoNo = false;
    };

    // Handlers of the tree's events. A changing or collapsing handler returns
    // whether the change is allowed; the expanding one builds the children.
    using ChangingHandler = std::function<bool(NavTreeModel &tree, NavTreeNode *novo)>;
    using NodeHandler = std::function<void(NavTreeModel &tree, NavTreeNode *node)>;
    using CollapsingHandler = std::function<bool(NavTreeModel &tree, NavTreeNode *node)>;

    explicit NavTreeModel(TreeId id, QObject *parent = nullptr);
    ~NavTreeModel() override;

    TreeId Id() const { return m_id; }
    // The pictures the tree draws its nodes and state markers with.
    void SetIcones(const IconRegistry *icones) { m_icones = icones; }

    // Nodes.
    int RootCount() const { return int(m_roots.size()); }
    NavTreeNode *Root(int i) const { return m_roots.at(size_t(i)).get(); }
    NavTreeNode *FirstNode() const { return m_roots.empty() ? nullptr : m_roots.front().get(); }
    bool IsEmpty() const { return m_roots.empty(); }
    // Number of nodes at every depth.
    int Count() const;
    // Position of the node in a walk of the whole tree, parents before children.
    int AbsoluteIndex(const NavTreeNode *node) const;
    NavTreeNode *NodeAt(int absoluteIndex) const;
    // Adds a node as the last child of parent, or as the last root when parent is null.
    NavTreeNode *Add(NavTreeNode *parent, NovoNo novo);
    // Adds many children at once (the builders' path for long lists).
    void AddMany(NavTreeNode *parent, std::vector<NovoNo> nodes);
    void DeleteChildren(NavTreeNode *node);
    void Delete(NavTreeNode *node);
    // Moves a node, with its children, to just before another node, as that
    // node's sibling; false (nothing moves) when the target is the node or lies under it.
    bool MoveBefore(NavTreeNode *node, NavTreeNode *target);
    void Clear();

    // Node properties the builders and data modules change.
    void SetText(NavTreeNode *node, const QString &text);
    void SetImages(NavTreeNode *node, int imageIndex, int selectedIndex);
    void SetStateIndex(NavTreeNode *node, int stateIndex);
    void SetHasChildren(NavTreeNode *node, bool hasChildren);
    // Replaces the node-data object (the old one is released).
    void SetData(NavTreeNode *node, std::unique_ptr<TBasicNode> data);

    // The update bracket of the builders; nesting is counted.
    void BeginUpdate() { ++m_updating; }
    void EndUpdate() { --m_updating; }
    int UpdateDepth() const { return m_updating; }

    // Selection: the changing handler may refuse it; then nothing moves.
    NavTreeNode *Selected() const { return m_selected; }
    bool Select(NavTreeNode *node);
    // Expansion runs the expanding handler, then opens the node when it has children.
    void Expand(NavTreeNode *node);
    bool Collapse(NavTreeNode *node);

    void SetOnChanging(ChangingHandler handler) { m_onChanging = std::move(handler); }
    void SetOnExpanding(NodeHandler handler) { m_onExpanding = std::move(handler); }
    void SetOnCollapsing(CollapsingHandler handler) { m_onCollapsing = std::move(handler); }

    NavTreeNode *nodeFromIndex(const QModelIndex &index) const;
    QModelIndex indexOf(const NavTreeNode *node) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Roles of the view beside the caption.
    enum Role { ImageRole = Qt::UserRole + 1, StateRole, KindRole };

signals:
    // The selection moved (the tree's change event).
    void changed(NavTreeNode *node);
    void expandedChanged(NavTreeNode *node, bool expanded);

private:
    std::vector<std::unique_ptr<NavTreeNode>> &siblingsOf(NavTreeNode *parent);
    void renumber(std::vector<std::unique_ptr<NavTreeNode>> &list, size_t from);
    bool contains(const NavTreeNode *ancestor, const NavTreeNode *node) const;
    void nodeChanged(NavTreeNode *node);
    std::unique_ptr<NavTreeNode> make(NavTreeNode *parent, NovoNo &novo, int row);

    TreeId m_id;
    const IconRegistry *m_icones = nullptr;
    std::vector<std::unique_ptr<NavTreeNode>> m_roots;
    NavTreeNode *m_selected = nullptr;
    int m_updating = 0;
    ChangingHandler m_onChanging;
    NodeHandler m_onExpanding;
    CollapsingHandler m_onCollapsing;
};
