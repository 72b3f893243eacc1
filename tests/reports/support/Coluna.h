#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QVector>

// One field of every line a report reads, in the lines' order, as text.
inline QStringList Coluna(const QVector<QVariantMap> &linhas, const char *campo)
{
    QStringList valores;
    for (const QVariantMap &linha : linhas)
        valores << linha.value(QString::fromLatin1(campo)).toString();
    return valores;
}
