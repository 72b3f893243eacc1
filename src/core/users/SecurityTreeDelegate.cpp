/*
 * Decorates a row of the security tree just before it is drawn, taking the node kind and the edit
 * mark from the SecurityTreeItem behind the index. Only the style option changes; the model's data
 * stays as it is.
 */
#include "core/users/SecurityTreeDelegate.h"

#include "core/users/SecurityTreeItem.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QStyle>

using namespace Seguranca;

void SecurityTreeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    // An index from another model type, such as a proxy, keeps the plain look.
    if (!model)
        return;
    // The cast is unchecked: the model must hold SecurityTreeItem items with a node set.
    const auto *item = static_cast<const SecurityTreeItem *>(model->itemFromIndex(index));
    QStyle *style = QApplication::style();
    switch (item->Node()->NodeType()) {
    case ntRaizGrupos:
    case ntRaizUsuarios:
        option->icon = style->standardIcon(QStyle::SP_DirIcon);
        break;
    case ntGrupo:
        option->icon = style->standardIcon(QStyle::SP_FileDialogDetailedView);
        break;
    default:
        option->icon = style->standardIcon(QStyle::SP_FileIcon);
    }
    // The style draws the icon only with this feature set.
    option->features |= QStyleOptionViewItem::HasDecoration;
    if (item->EmEdicao()) {
        option->font.setItalic(true);
        option->text = QStringLiteral("✎ ") + option->text;
    }
}
