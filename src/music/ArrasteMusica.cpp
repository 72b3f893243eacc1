/*
 * Decides whether a dragged song may land on a node and carries out the move inside the tree
 * model; Solta repeats the test of Aceita before it touches the tree.
 */
#include "music/ArrasteMusica.h"

#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

bool ArrasteMusica::Aceita(const NavTreeNode *origem, const NavTreeNode *destino) const
{
    if (!origem || !destino || origem->Kind() != NodeKind::ntMusica || !m_estado.Navegando())
        return false;
    const NavTreeNode *grupo = origem->Parent();
    return origem->Text() != destino->Text() && (!grupo || grupo->Text() != destino->Text());
}

void ArrasteMusica::Solta(NavTreeModel &arvore, NavTreeNode *origem, NavTreeNode *destino) const
{
    if (!Aceita(origem, destino))
        return;
    arvore.BeginUpdate();
    const bool moveu = arvore.MoveBefore(origem, destino);
    arvore.EndUpdate();
    // A move the model refuses leaves the selection, the song's expansion and the shown page as
    // they were.
    if (!moveu)
        return;
    arvore.Select(origem);
    arvore.Collapse(origem);
    m_host.MostraPagina(QStringLiteral("Musica"));
}
