#include "mainwindow/navigation/TreeBuilderRegistry.h"

void TreeBuilderRegistry::Registra(TreeId tree, quint8 kind, Routine routine)
{
    m_routines.insert(chave(tree, kind), std::move(routine));
}

const TreeBuilderRegistry::Routine *TreeBuilderRegistry::Rotina(TreeId tree, quint8 kind) const
{
    const auto it = m_routines.constFind(chave(tree, kind));
    return it == m_routines.constEnd() ? nullptr : &it.value();
}
