#include "reports/engine/BandaDeRelatorio.h"

#include <algorithm>

qreal BandaDeRelatorio::Altura(const ContextoDeBanda &contexto) const
{
    qreal altura = alturaMm;
    for (const ElementoDeRelatorio &e : elementos) {
        if (e.CresceComOTexto() && e.Visivel(contexto))
            altura = std::max(altura, e.Posicao().top() + e.AlturaNecessaria(contexto));
    }
    return altura;
}
