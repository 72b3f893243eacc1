/*
 * Answers a view straight from the stored result: the index gives the record and the role gives
 * the column.
 */
#include "core/frames/ModeloDeLista.h"

ModeloDeLista::ModeloDeLista(const JetRecordset &linhas, int colunaChave, int colunaNome, QObject *parent)
    : QAbstractListModel(parent), m_linhas(linhas), m_chave(colunaChave), m_nome(colunaNome)
{
}

int ModeloDeLista::rowCount(const QModelIndex &parent) const
{
    // In a flat list the lines have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : m_linhas.RecordCount();
}

QVariant ModeloDeLista::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_linhas.RecordCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_linhas.text(index.row(), m_nome);
    if (role == Qt::UserRole)
        return m_linhas.value(index.row(), m_chave);
    return {};
}
