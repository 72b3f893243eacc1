#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// A statement of a chart and its bound values: every value that comes from
// the user's choices or the settings is a parameter, named here.
class ConsultaDoGrafico
{
public:
    // Binds a value and gives the placeholder that stands for it.
    QString Parametro(const QVariant &valor);
    // "IN (...)" over bound values; a list that selects nothing when empty.
    QString Em(const QString &coluna, const QVariantList &valores);

    QString sql;
    QVariantMap params;

private:
    int m_proximo = 0;
};
