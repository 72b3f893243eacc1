#pragma once

#include <QDateTime>
#include <QVariant>

// Dates are stored as "yyyy-MM-dd HH:mm:ss" text; an empty column is no date.
inline QDateTime dataHoraDoBanco(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
