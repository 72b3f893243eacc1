#pragma once

#include <QString>

class MessageService;
class ProcessService;
class NavTreeModel;
class NavTreeNode;

// A tree written as text, one node a line, its caption indented by one tab
// per level, saved as an RTF document: the printed organisation chart and
// affiliates network.
class ArvoreEmTexto
{
public:
    // Expands the node and everything below it (the builders build as they go).
    static void ExpandeTudo(NavTreeModel &tree, NavTreeNode *node);
    static QString Texto(const NavTreeNode *node);
    // Asks where, proposing the name, writes the text there as RTF, whole or
    // not at all, and opens it with the desktop's word processor. False when
    // cancelled or not written (the user was told why); a file written that
    // no program opens is told by its name.
    static bool GravaEAbre(MessageService &messages, ProcessService &processos, const QString &nomeProposto,
                           const QString &texto);
};
