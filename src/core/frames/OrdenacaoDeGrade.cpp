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
    const QVariant a = valor(left);
    const QVariant b = valor(right);
    if (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString)
        return QSortFilterProxyModel::lessThan(left, right);
    return m_emOrdem ? m_emOrdem->chaves.Compara(left.row(), right.row()) < 0
                     : TextoPtBr::Compara(a.toString(), b.toString()) < 0;
}

QVariant OrdenacaoDeGrade::valor(const QModelIndex &index) const
{
    return m_emOrdem ? m_emOrdem->valores.at(index.row()) : index.data(sortRole());
}

OrdenacaoDeGrade::ColunaEmOrdem OrdenacaoDeGrade::leColuna(int column) const
{
    QAbstractItemModel *source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    QVector<QVariant> valores(rows);
    QStringList textos(rows);
    for (int row = 0; row < rows; ++row) {
        valores[row] = source->index(row, column).data(sortRole());
        if (valores[row].typeId() == QMetaType::QString)
            textos[row] = valores[row].toString();
    }
    return {std::move(valores), ChavesDeOrdem(textos)};
}

void OrdenacaoDeGrade::SortGrid(int column)
{
    if (column < 0 || column >= columnCount() || m_naoOrdenaveis.contains(column))
        return;
    const Qt::SortOrder order = column == m_coluna && m_ordem == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                    : Qt::AscendingOrder;
    try {
        HourglassCursor wait;
        m_emOrdem.emplace(leColuna(column));
        sort(column, order);
        m_emOrdem.reset();
        m_coluna = column;
        m_ordem = order;
    } catch (const std::exception &) {
        m_emOrdem.reset();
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
