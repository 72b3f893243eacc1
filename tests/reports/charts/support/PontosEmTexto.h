#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"

#include <QStringList>

// "Nome=valor;..." of slices or bars, in their order: what a test compares.
inline QString PontosEmTexto(const QVector<PontoDoGrafico> &pontos)
{
    QStringList partes;
    for (const PontoDoGrafico &p : pontos)
        partes << p.nome + u'=' + QString::number(p.valor);
    return partes.join(u';');
}
