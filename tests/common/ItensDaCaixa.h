#pragma once

#include <QComboBox>
#include <QStringList>

// The texts a list box offers, in its order.
inline QStringList itensDaCaixa(const QComboBox *caixa)
{
    QStringList textos;
    for (int i = 0; i < caixa->count(); ++i)
        textos << caixa->itemText(i);
    return textos;
}
