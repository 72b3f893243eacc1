#pragma once

#include "mainwindow/navigation/TreeId.h"

#include <QHash>

#include <functional>

class NavTreeModel;
class NavTreeNode;

// The expansion routines of the trees, by tree and node kind. Each subsystem
// registers the routines of the nodes its entities own; a kind with no
// routine builds nothing, and a kind registered twice is refused.
class TreeBuilderRegistry
{
public:
    using Routine = std::function<void(NavTreeModel &tree, NavTreeNode *node)>;

    void Registra(TreeId tree, quint8 kind, Routine routine);
    // The routine for a node kind of a tree, or null.
    const Routine *Rotina(TreeId tree, quint8 kind) const;

private:
    static int chave(TreeId tree, quint8 kind) { return int(tree) * 256 + kind; }
    QHash<int, Routine> m_routines;
};
