/*
 * Names and binds a chart statement's values: Parametro's first call stores g0 and returns ":g0",
 * the next uses g1.
 */
#include "reports/charts/ConsultaDoGrafico.h"

#include "reports/CondicoesDePessoas.h"

QString ConsultaDoGrafico::Parametro(const QVariant &valor)
{
    const QString nome = QStringLiteral("g%1").arg(m_proximo++);
    params.insert(nome, valor);
    return u':' + nome;
}

QString ConsultaDoGrafico::Em(const QString &coluna, const QVariantList &valores)
{
    return CondicoesDePessoas(params, QString()).EmLista(coluna, valores);
}
