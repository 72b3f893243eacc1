#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

// A lesson date is a whole day: rows of that day match whatever time a
// station wrote with them, from its midnight up to the next one.
namespace DiaInteiro {

// The condition on a date column, with the values Limites binds.
inline QString Condicao(const QString &coluna)
{
    return coluna + QStringLiteral(" >= :dia AND ") + coluna + QStringLiteral(" < :diaSeguinte");
}

inline QVariantMap Limites(const QDate &dia, QVariantMap params = {})
{
    params.insert(QStringLiteral("dia"), dia);
    params.insert(QStringLiteral("diaSeguinte"), dia.addDays(1));
    return params;
}

} // namespace DiaInteiro
