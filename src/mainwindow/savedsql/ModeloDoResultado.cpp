/*
 * Presents a recordset it does not own as a read-only grid, so the caller must keep it alive while
 * it is set. The row count is taken once, in SetResultado. A recordset refilled in place therefore
 * has to be handed over again.
 */
#include "mainwindow/savedsql/ModeloDoResultado.h"

void ModeloDoResultado::SetResultado(const JetRecordset *resultado, int maxRows)
{
    beginResetModel();
    m_resultado = resultado;
    m_rows = resultado ? qMin(resultado->RecordCount(), maxRows) : 0;
    endResetModel();
}

int ModeloDoResultado::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int ModeloDoResultado::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_resultado ? 0 : int(m_resultado->columns().size());
}

QVariant ModeloDoResultado::data(const QModelIndex &index, int role) const
{
    if (!m_resultado || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
        return {};
    return m_resultado->value(index.row(), index.column());
}

QVariant ModeloDoResultado::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_resultado)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_resultado->columns().value(section);
}
