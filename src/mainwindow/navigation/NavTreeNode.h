#pragma once

#include "mainwindow/navigation/PooledObject.h"
#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

#include <memory>
#include <vector>

// One node of a navigation tree: its caption, images, edit marker and
// has-children flag, and the node-data object it owns. A node may take its
// caption from its data, made when it is first asked for (a list of 100,000
// people shows a few dozen at a time).
class NavTreeNode : public PooledObject<NavTreeNode>
{
public:
    NavTreeNode(const QString &text, std::unique_ptr<TBasicNode> data)
        : m_text(text), m_data(std::move(data)) {}
    NavTreeNode(const NavTreeNode &) = delete;
    NavTreeNode &operator=(const NavTreeNode &) = delete;

    const QString &Text() const
    {
        if (m_legendaDoNo) {
            m_text = m_data->Legenda();
            m_legendaDoNo = false;
        }
        return m_text;
    }
    TBasicNode *Data() const { return m_data.get(); }
    // The node's kind, or 255 for a node without data.
    quint8 Kind() const { return m_data ? m_data->NodeType() : quint8(255); }
    NavTreeNode *Parent() const { return m_parent; }
    int Count() const { return int(m_children.size()); }
    NavTreeNode *Item(int i) const { return m_children.at(size_t(i)).get(); }
    NavTreeNode *LastChild() const { return m_children.empty() ? nullptr : m_children.back().get(); }
    int Index() const { return m_row; }
    int Level() const { return m_parent ? m_parent->Level() + 1 : 0; }
    bool HasChildren() const { return m_hasChildren; }
    bool Expanded() const { return m_expanded; }
    int ImageIndex() const { return m_imageIndex; }
    int SelectedIndex() const { return m_selectedIndex; }
    // 1 marks a record being edited; -1 no marker.
    int StateIndex() const { return m_stateIndex; }

private:
    friend class NavTreeModel;

    mutable QString m_text;
    std::unique_ptr<TBasicNode> m_data;
    NavTreeNode *m_parent = nullptr;
    std::vector<std::unique_ptr<NavTreeNode>> m_children;
    int m_row = 0;
    int m_imageIndex = -1;
    int m_selectedIndex = -1;
    int m_stateIndex = -1;
    bool m_hasChildren = false;
    bool m_expanded = false;
    mutable bool m_legendaDoNo = false;  // the caption is still to be made from the data
};
