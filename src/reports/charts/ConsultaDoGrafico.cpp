#include "reports/charts/ConsultaDoGrafico.h"

#include <QStringList>

QString ConsultaDoGrafico::Parametro(const QVariant &valor)
{
    const QString nome = QStringLiteral("g%1").arg(m_proximo++);
    params.insert(nome, valor);
    return u':' + nome;
}

QString ConsultaDoGrafico::Em(const QString &coluna, const QVariantList &valores)
{
    if (valores.isEmpty())
        return QStringLiteral("(1 = 0)");
    QStringList marcas;
    for (const QVariant &v : valores)
        marcas << Parametro(v);
    return coluna + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + u')';
}
