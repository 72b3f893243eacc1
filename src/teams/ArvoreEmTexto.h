#pragma once

#include <QString>

class MessageService;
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
    // Asks where, proposing the name, and writes the text there as RTF, whole
    // or not at all. False when cancelled or failed (the user was told why).
    static bool Grava(MessageService &messages, const QString &nomeProposto, const QString &texto);
};
