#pragma once

class AcoesEvento;
class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class TSessao;

// An event dragged in the agenda onto another event or its "Subeventos"
// group becomes its sub-event; dropped on the agenda's root or one of its
// year, month and day groups it becomes a top-level event again. Only one
// level of sub-events exists: an event with sub-events stays top-level, and
// nothing is dropped inside the event dragged.
class ArrasteEvento
{
public:
    ArrasteEvento(TSessao &sessao, RecordStateProtocol &estado, AcoesEvento &acoes);

    bool Aceita(const NavTreeNode *origem, const NavTreeNode *destino) const;
    // Stores the new parent, builds the agenda again and selects the event
    // that now holds the dragged one (or the dragged one, when top-level).
    void Solta(NavTreeModel &tree, NavTreeNode *origem, NavTreeNode *destino);

private:
    // The event the drop makes the parent: 0 for top-level, -1 for no drop.
    static int novoPai(const NavTreeNode *destino);
    bool temSubeventos(int codigo) const;

    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    AcoesEvento &m_acoes;
};
