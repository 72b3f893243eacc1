#pragma once

#include "core/helpers/ChavesDeOrdem.h"

#include <QBitArray>
#include <QSet>
#include <QSortFilterProxyModel>

#include <optional>

class MessageService;

// Sorting a grid by the title of a column: the first click sorts ascending,
// the next click on the same title descending, the next ascending again; the
// sorted title is bold. Calculated and looked-up columns do not sort.
class OrdenacaoDeGrade : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    OrdenacaoDeGrade(MessageService &messages, QObject *parent = nullptr);

    void SetColunasNaoOrdenaveis(const QSet<int> &columns) { m_naoOrdenaveis = columns; }
    // The title click.
    void SortGrid(int column);
    int ColunaOrdenada() const { return m_coluna; }
    Qt::SortOrder Ordem() const { return m_ordem; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    // Texts in Portuguese order without regard to case, whatever the machine's locale.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // Which cells of the column being sorted hold text, and the sort keys of
    // their texts, read once for the sort instead of twice at every comparison.
    struct ColunaEmOrdem
    {
        QBitArray textos;
        ChavesDeOrdem chaves;
    };

    ColunaEmOrdem leColuna(int column) const;

    MessageService &m_messages;
    // Only while a title click sorts: a later sort (the grid's data changed) reads the model again.
    std::optional<ColunaEmOrdem> m_emOrdem;
    QSet<int> m_naoOrdenaveis;
    int m_coluna = -1;
    Qt::SortOrder m_ordem = Qt::AscendingOrder;
};
