/*
 * Shows a JetDataset to Qt views as a table: counts, cells and headers are read from the dataset
 * on demand, and its rowsChanged signal resets the model. An edit appears here only after Post,
 * because data reads the posted rows and not the buffer.
 */
#include "core/db/JetDatasetModel.h"

#include "core/db/JetDataset.h"
#include "core/db/StoredDate.h"

#include <QDateTime>
#include <QLocale>

JetDatasetModel::JetDatasetModel(JetDataset *dataset, QObject *parent)
    : QAbstractTableModel(parent), m_dataset(dataset)
{
    connect(dataset, &JetDataset::rowsChanged, this, [this] {
        // A full reset, since Open may bring other columns as well as other rows; views drop their
        // indexes and read everything anew.
        beginResetModel();
        endResetModel();
    });
}

void JetDatasetModel::setCaption(const QString &field, const QString &caption)
{
    // Names are lowered here and in headerData, so a caption matches its field without regard to
    // case.
    m_captions.insert(field.toLower(), caption);
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

int JetDatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dataset->RecordCount();
}

int JetDatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_dataset->fields().size());
}

QString JetDatasetModel::displayText(const QVariant &value)
{
    static const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QDateTime)
        return StoredDate::displayText(value.toDateTime());
    // 15 significant digits hide the binary rounding of a double: 0.1 + 0.2 shows as 0,3.
    if (value.typeId() == QMetaType::Double)
        return ptBR.toString(value.toDouble(), 'g', 15);
    return value.toString();
}

QVariant JetDatasetModel::data(const QModelIndex &index, int role) const
{
    // JetDataset::value checks no range, so an index past the present rows or columns must be
    // stopped here.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const QVariant value = m_dataset->value(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return displayText(value);
    if (role == Qt::EditRole)
        return value;
    return QVariant();
}

QVariant JetDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString field = m_dataset->fields().value(section);
    return m_captions.value(field.toLower(), field);
}
