#pragma once

#include "core/db/JetRecordset.h"

#include <QAbstractListModel>

// The rows of a query shown as a list to choose from (a box of every person
// or song): each line is read from the result as the view asks for it, so a
// list of 50,000 names keeps the result alone and no copy of every name.
// The display role is the shown column, Qt::UserRole the key column.
class ModeloDeLista : public QAbstractListModel
{
    Q_OBJECT

public:
    ModeloDeLista(const JetRecordset &linhas, int colunaChave, int colunaNome, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    JetRecordset m_linhas;
    int m_chave;
    int m_nome;
};
