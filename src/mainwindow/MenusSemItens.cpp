/*
 * Ties the visibility of each menu on the bar to its own items. The constructor follows the menus
 * already there, eventFilter picks up those added to the bar later, and a change in a followed
 * menu's actions runs atualiza again.
 */
#include "mainwindow/MenusSemItens.h"

#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

bool temItemVisivel(const QMenu &menu)
{
    // One visible item is enough; a menu of separators alone counts as empty.
    for (const QAction *acao : menu.actions())
        if (acao->isVisible() && !acao->isSeparator())
            return true;
    return false;
}

} // namespace

MenusSemItens::MenusSemItens(QMenuBar &barra) : QObject(&barra)
{
    barra.installEventFilter(this);
    for (QAction *acao : barra.actions())
        acompanha(acao->menu());
}

void MenusSemItens::acompanha(QMenu *menu)
{
    // An action of the bar without a submenu gives null here.
    if (!menu)
        return;
    menu->installEventFilter(this);
    atualiza(*menu);
}

bool MenusSemItens::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (tipo != QEvent::ActionAdded && tipo != QEvent::ActionRemoved && tipo != QEvent::ActionChanged)
        return QObject::eventFilter(watched, event);
    if (qobject_cast<QMenuBar *>(watched)) {
        // A menu put on the bar later is followed as well.
        if (tipo == QEvent::ActionAdded)
            if (QMenu *novo = static_cast<QActionEvent *>(event)->action()->menu())
                acompanha(novo);
    } else if (auto *menu = qobject_cast<QMenu *>(watched)) {
        // Hiding the menu's action changes the bar, not the menu, so this does not call itself
        // again.
        atualiza(*menu);
    }
    return QObject::eventFilter(watched, event);
}

void MenusSemItens::atualiza(QMenu &menu)
{
    menu.menuAction()->setVisible(temItemVisivel(menu));
}
