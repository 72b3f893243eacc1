#pragma once

#include "mainwindow/navigation/TreeId.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class NavTreeNode;
class QWidget;

// What subsystems run as the user moves through the main window: after
// every dispatch of a selected node, on entering a tree page, and when the
// editor page shown changes. Any number of hooks may run at each point, in
// the order they were registered. A tree's drag and drop is one
// subsystem's: a second registration for one tree throws DuplicateRegistration,
// and so is the panel a subsystem puts on a tree page above its tree.
class NavigationHooks
{
public:
    using AoDespachar = std::function<void(TreeId tree, NavTreeNode *node)>;
    using AoEntrarNaArvore = std::function<void(int paginaArvore)>;
    using AoMudarPagina = std::function<void(const QString &pagina)>;

    // Whether the node dragged may be dropped on the node under the mouse,
    // and the drop itself.
    struct Arraste
    {
        std::function<bool(NavTreeNode *origem, NavTreeNode *destino)> aceita;
        std::function<void(NavTreeNode *origem, NavTreeNode *destino)> solta;
    };

    void RegistraDespacho(AoDespachar hook) { m_despachos.append(std::move(hook)); }
    void RegistraEntradaNaArvore(AoEntrarNaArvore hook) { m_entradas.append(std::move(hook)); }
    void RegistraMudancaDePagina(AoMudarPagina hook) { m_paginas.append(std::move(hook)); }
    // Made once the window's tree pages exist; given the page, whose own
    // controls it may follow.
    using Painel = std::function<QWidget *(QWidget *pagina)>;

    void RegistraArraste(TreeId tree, Arraste arraste);
    void RegistraPainel(int paginaArvore, Painel painel);
    // The panel of a tree page; null when it has none.
    const Painel *PainelDe(int paginaArvore) const;
    // The drag and drop of a tree; null when its nodes are not dragged.
    const Arraste *ArrasteDe(TreeId tree) const;

    void Despachou(TreeId tree, NavTreeNode *node) const;
    void EntrouNaArvore(int paginaArvore) const;
    void MudouPagina(const QString &pagina) const;

private:
    QList<AoDespachar> m_despachos;
    QList<AoEntrarNaArvore> m_entradas;
    QList<AoMudarPagina> m_paginas;
    QHash<int, Arraste> m_arrastes;
    QHash<int, Painel> m_paineis;
};
