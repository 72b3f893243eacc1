#pragma once

class NavTreeModel;
class NavTreeNode;
class NavigationHost;
class RecordStateProtocol;

// Dragging a song in the songs tree puts it just before the node it is
// dropped on, as that node's sibling, so the user lays the tree out as the
// service goes; only the tree changes, nothing is written.
class ArrasteMusica
{
public:
    ArrasteMusica(RecordStateProtocol &estado, NavigationHost &host) : m_estado(estado), m_host(host) {}

    // A song, with nothing being edited, onto a node whose caption is neither
    // the song's nor its group's (not onto its own group, nor onto a copy of itself).
    bool Aceita(const NavTreeNode *origem, const NavTreeNode *destino) const;
    void Solta(NavTreeModel &arvore, NavTreeNode *origem, NavTreeNode *destino) const;

private:
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
};
