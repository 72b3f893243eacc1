#pragma once

#include <QObject>
#include <QVariant>

// The field of a record that a data-aware frame shows and edits: whether its
// data set is open, whether the record is being edited or inserted, and the
// field's value. The data set of the owning data module implements it.
class DataFieldLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool IsOpen() const = 0;
    // Edit or insert state.
    virtual bool IsEditing() const = 0;
    virtual QVariant Value() const = 0;
    virtual void SetValue(const QVariant &value) = 0;

signals:
    void StateChanged();
    void ValueChanged();
};
