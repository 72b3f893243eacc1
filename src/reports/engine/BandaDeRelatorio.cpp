/*
 * Works out how tall a band is for one row and where a band too tall for its page can be split.
 * Both methods skip the elements hidden for that row and rest on the measurements of
 * ElementoDeRelatorio, so the places Corte finds agree with the height Altura gives.
 */
#include "reports/engine/BandaDeRelatorio.h"

#include <algorithm>

qreal BandaDeRelatorio::Altura(const ContextoDeBanda &contexto) const
{
    qreal altura = alturaMm;
    // A blank memo with no box of its own takes no room, also when it sits
    // below the band's least height.
    for (const ElementoDeRelatorio &e : elementos) {
        if (!e.CresceComOTexto() || !e.Visivel(contexto))
            continue;
        // With a least height of 10, a memo at 8 that needs 12 makes the band 20.
        const qreal necessaria = e.AlturaNecessaria(contexto);
        if (necessaria > 0)
            altura = std::max(altura, e.Posicao().top() + necessaria);
    }
    return altura;
}

qreal BandaDeRelatorio::Corte(const ContextoDeBanda &contexto, qreal inicio, qreal limite) const
{
    // What may not be cut through: every line of a memo, every other element.
    constexpr qreal folga = 0.01;
    QVector<ElementoDeRelatorio::Faixa> inteiros;
    bool temMemo = false;
    for (const ElementoDeRelatorio &e : elementos) {
        if (!e.Visivel(contexto))
            continue;
        const qreal topo = e.Posicao().top();
        if (e.TipoDoElemento() != ElementoDeRelatorio::Tipo::Memo) {
            inteiros.append({topo, topo + e.AlturaNecessaria(contexto)});
            continue;
        }
        for (const ElementoDeRelatorio::Faixa &l : e.LinhasMm(contexto)) {
            inteiros.append({topo + l.topo, topo + l.fundo});
            temMemo = true;
        }
    }
    if (!temMemo)
        return inicio;
    QVector<qreal> lugares{limite};
    for (const ElementoDeRelatorio::Faixa &f : inteiros)
        lugares << f.topo << f.fundo;
    qreal melhor = inicio;
    for (const qreal lugar : lugares) {
        if (lugar <= melhor + folga || lugar > limite)
            continue;
        const bool corta = std::any_of(inteiros.cbegin(), inteiros.cend(), [lugar](const ElementoDeRelatorio::Faixa &f) {
            return f.topo + folga < lugar && lugar < f.fundo - folga;
        });
        if (!corta)
            melhor = lugar;
    }
    return melhor;
}
