#pragma once

#include "mainwindow/navigation/TreeId.h"

#include <QString>
#include <QVector>

// The context menus of the trees as data: which menu a node kind opens in
// each tree, and the items of each menu.
namespace PopupMenus {

struct Item
{
    enum class Tipo { Acao, Proprio, Separador, Submenu };

    Tipo tipo = Tipo::Acao;
    // The action's name (actEquipeNova ...), or the caption of an item with
    // its own handler or of a submenu.
    QString nome;
    // The caption this menu gives the action, when it differs from the action's own.
    QString caption;
    QVector<Item> itens;  // a submenu's items
};

// The menu of a node kind in a tree ("pumEquipe" ...), empty when the kind opens none.
QString MenuDaArvore(TreeId tree, quint8 kind);
// The items of a menu, in order; empty for an unknown menu.
const QVector<Item> &ItensDoMenu(const QString &menu);
// Every menu name the table knows.
QStringList Menus();

} // namespace PopupMenus
