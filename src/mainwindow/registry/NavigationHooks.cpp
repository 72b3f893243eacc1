/*
 * Calls registered callbacks as the user moves, and keeps one drag handler per tree and one panel
 * factory per tree page. Hooks run synchronously, each finishing before the next starts. A hook
 * must not register another of its own kind while running, since appending could reallocate the
 * list being walked.
 */
#include "mainwindow/registry/NavigationHooks.h"

#include "mainwindow/registry/DuplicateRegistration.h"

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

void NavigationHooks::RegistraArraste(TreeId tree, Arraste arraste)
{
    DuplicateRegistration::Insere(m_arrastes, int(tree), std::move(arraste), QStringLiteral("arrastes"),
                                  NomeDaArvore(tree));
}

const NavigationHooks::Arraste *NavigationHooks::ArrasteDe(TreeId tree) const
{
    // The pointer returned leads into the table itself, so use it before another registration,
    // which may move the entries.
    const auto it = m_arrastes.constFind(int(tree));
    return it == m_arrastes.constEnd() ? nullptr : &it.value();
}

void NavigationHooks::RegistraPainel(int paginaArvore, Painel painel)
{
    DuplicateRegistration::Insere(m_paineis, paginaArvore, std::move(painel), QStringLiteral("paineis"),
                                  QString::number(paginaArvore));
}

const NavigationHooks::Painel *NavigationHooks::PainelDe(int paginaArvore) const
{
    const auto it = m_paineis.constFind(paginaArvore);
    return it == m_paineis.constEnd() ? nullptr : &it.value();
}
