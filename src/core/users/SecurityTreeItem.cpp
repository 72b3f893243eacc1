/*
 * Builds a tree item that users cannot edit in place and that starts unmarked.
 */
#include "core/users/SecurityTreeItem.h"

SecurityTreeItem::SecurityTreeItem(std::unique_ptr<Seguranca::TBasicNode> node,
                                   const QString &caption)
    : QStandardItem(caption), m_node(std::move(node))
{
    setEditable(false);
    SetEmEdicao(false);
}
