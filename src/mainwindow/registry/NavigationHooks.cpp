#include "mainwindow/registry/NavigationHooks.h"

void NavigationHooks::Despachou(TreeId tree, NavTreeNode *node) const
{
    for (const AoDespachar &hook : m_despachos)
        hook(tree, node);
}

void NavigationHooks::EntrouNaArvore(int paginaArvore) const
{
    for (const AoEntrarNaArvore &hook : m_entradas)
        hook(paginaArvore);
}

void NavigationHooks::MudouPagina(const QString &pagina) const
{
    for (const AoMudarPagina &hook : m_paginas)
        hook(pagina);
}
