#pragma once

#include "core/db/JetRecordset.h"

#include <QAbstractTableModel>

// The rows of a query result for a grid, at most a given number of them.
class ModeloDoResultado : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetResultado(const JetRecordset *resultado, int maxRows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const JetRecordset *m_resultado = nullptr;
    int m_rows = 0;
};
