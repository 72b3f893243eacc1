/*
 * Stores the routines in one hash under an integer made of tree and kind. A kind is below 256, so
 * no two pairs share a key: tvTemas (3) with kind 55 gives 3 * 256 + 55 = 823.
 */
#include "mainwindow/navigation/TreeBuilderRegistry.h"

#include "mainwindow/registry/DuplicateRegistration.h"

void TreeBuilderRegistry::Registra(TreeId tree, quint8 kind, Routine routine)
{
    DuplicateRegistration::Insere(m_routines, chave(tree, kind), std::move(routine),
                                  QStringLiteral("construção das árvores"),
                                  NomeDaArvore(tree) + QLatin1Char('/') + QString::number(kind));
}

// The pointer leads into the hash itself, so use it before any further registration, which may
// move the entries.
const TreeBuilderRegistry::Routine *TreeBuilderRegistry::Rotina(TreeId tree, quint8 kind) const
{
    const auto it = m_routines.constFind(chave(tree, kind));
    return it == m_routines.constEnd() ? nullptr : &it.value();
}
