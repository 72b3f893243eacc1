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
        const qreal necessaria = e.AlturaNecessaria(contexto);
        if (necessaria > 0)
            altura = std::max(altura, e.Posicao().top() + necessaria);
    }
    return altura;
}
