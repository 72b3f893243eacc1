#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// The INSERT statement of one seed row, written out whole so that the
// statement runner can show it when it fails. Values come from code only
// (the catalogue rows the steps ship), never from a user: texts are Jet
// literals with their quotes doubled, a null QVariant is Null.
class SeedInsert
{
public:
    static QString Literal(const QVariant &value);
    static QString Statement(const QString &table, const QStringList &columns,
                             const QVariantList &values);
};
