/*
 * Sorts a grid on a title click and shows the sorted title in bold. SortGrid reads the column once
 * into m_emOrdem, and while that is filled lessThan compares the keys kept there; at other times
 * it reads the cells from the model. Qt hands lessThan indexes of the source model, so leColuna
 * numbers its keys by source row too.
 */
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
    if (m_emOrdem) {
        if (m_emOrdem->textos.testBit(left.row()) && m_emOrdem->textos.testBit(right.row()))
            return m_emOrdem->chaves.Compara(left.row(), right.row()) < 0;
        return QSortFilterProxyModel::lessThan(left, right);
    }
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString)
        return QSortFilterProxyModel::lessThan(left, right);
    return TextoPtBr::Compara(a.toString(), b.toString()) < 0;
}

OrdenacaoDeGrade::ColunaEmOrdem OrdenacaoDeGrade::leColuna(int column) const
{
    QAbstractItemModel *source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    QBitArray ehTexto(rows);
    QStringList textos(rows);
    for (int row = 0; row < rows; ++row) {
        const QVariant valor = source->index(row, column).data(sortRole());
        // A cell that isn't text leaves an empty string in its place, so that keys and rows keep
        // the same numbers; the bit tells it from a text that is really empty.
        if (valor.typeId() == QMetaType::QString) {
            ehTexto.setBit(row);
            textos[row] = valor.toString();
        }
    }
    return {std::move(ehTexto), ChavesDeOrdem(textos)};
}

void OrdenacaoDeGrade::SortGrid(int column)
{
    if (column < 0 || column >= columnCount() || m_naoOrdenaveis.contains(column))
        return;
    // Three clicks on column 2 give ascending, descending, ascending; a click on another column
    // starts at ascending.
    const Qt::SortOrder order = column == m_coluna && m_ordem == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                    : Qt::AscendingOrder;
    try {
        HourglassCursor wait;
        m_emOrdem.emplace(leColuna(column));
        sort(column, order);
        m_emOrdem.reset();
        // Recorded after the sort, so a sort that throws leaves the earlier title bold.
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
