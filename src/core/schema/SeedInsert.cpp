/*
 * Turns column values into SQL literals and joins them into one INSERT, pairing columns and values
 * by position, so both lists need the same length and order.
 */
#include "core/schema/SeedInsert.h"

QString SeedInsert::Literal(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("Null");
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default: {
        QString text = value.toString();
        // Doubling keeps an inner quote from ending the literal: a"b becomes "a""b".
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    }
}

QString SeedInsert::Statement(const QString &table, const QStringList &columns,
                              const QVariantList &values)
{
    QStringList literals;
    literals.reserve(values.size());
    for (const QVariant &value : values)
        literals << Literal(value);
    // The three-argument arg() substitutes in one pass, so a "%1" inside a value stays as it is.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), literals.join(QStringLiteral(", ")));
}
