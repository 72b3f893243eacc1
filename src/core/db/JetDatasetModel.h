#pragma once

#include <QAbstractTableModel>
#include <QHash>

class JetDataset;

// A dataset shown in a grid: one row a record, one column a field, texts
// in Brazilian formats. The grid rereads whenever the dataset's rows change.
class JetDatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit JetDatasetModel(JetDataset *dataset, QObject *parent = nullptr);

    // The column's header text in place of the field name.
    void setCaption(const QString &field, const QString &caption);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString displayText(const QVariant &value);

private:
    JetDataset *m_dataset;
    QHash<QString, QString> m_captions;
};
