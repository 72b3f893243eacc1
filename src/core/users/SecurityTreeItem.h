#pragma once

#include "core/users/TBasicNode.h"

#include <QStandardItem>

#include <memory>

// A node of the users-and-groups tree: the item owns its node data.
class SecurityTreeItem : public QStandardItem
{
public:
    // Marks the node whose record is being inserted or changed.
    static constexpr int EmEdicaoRole = Qt::UserRole + 1;

    SecurityTreeItem(std::unique_ptr<Seguranca::TBasicNode> node, const QString &caption);

    Seguranca::TBasicNode *Node() const { return m_node.get(); }
    void SetNode(std::unique_ptr<Seguranca::TBasicNode> node) { m_node = std::move(node); }
    bool EmEdicao() const { return data(EmEdicaoRole).toBool(); }
    void SetEmEdicao(bool emEdicao) { setData(emEdicao, EmEdicaoRole); }

    static SecurityTreeItem *from(QStandardItem *item) { return static_cast<SecurityTreeItem *>(item); }

private:
    std::unique_ptr<Seguranca::TBasicNode> m_node;
};
