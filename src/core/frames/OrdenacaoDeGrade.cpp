#include "core/frames/OrdenacaoDeGrade.h"

#include "core/helpers/HourglassCursor.h"
#include "core/helpers/TextoPtBr.h"
#include "core/services/MessageService.h"

#include <QFont>

#include <exception>

OrdenacaoDeGrade::OrdenacaoDeGrade(MessageService &messages, QObject *parent)
    : QSortFilterProxyModel(parent), m_messages(messages)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool OrdenacaoDeGrade::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString)
        return QSortFilterProxyModel::lessThan(left, right);
    return TextoPtBr::Compara(a.toString(), b.toString()) < 0;
}

void OrdenacaoDeGrade::SortGrid(int column)
{
    if (column < 0 || column >= columnCount() || m_naoOrdenaveis.contains(column))
        return;
    const Qt::SortOrder order = column == m_coluna && m_ordem == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                    : Qt::AscendingOrder;
    try {
        HourglassCursor wait;
        sort(column, order);
        m_coluna = column;
        m_ordem = order;
    } catch (const std::exception &) {
        m_messages.ShowMessage(QStringLiteral("Você não pode ordenar por este tipo de campo!"));
    }
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant OrdenacaoDeGrade::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::FontRole && orientation == Qt::Horizontal) {
        QFont font;
        font.setBold(section == m_coluna);
        return font;
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}
