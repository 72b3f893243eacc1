#pragma once

#include <QStyledItemDelegate>

// Draws the users-and-groups tree: an icon by node kind, and the node whose
// record is being inserted or changed marked in italics with a pencil.
class SecurityTreeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
