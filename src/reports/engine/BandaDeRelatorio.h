#pragma once

#include "reports/engine/ElementoDeRelatorio.h"

#include <QVector>

// A strip of a report printed as a whole: its height in millimetres (the
// least; growing elements make it taller) and what it prints. A band whose
// condition fails for its row is left out and takes no room.
struct BandaDeRelatorio
{
    qreal alturaMm = 0;
    QVector<ElementoDeRelatorio> elementos;
    ElementoDeRelatorio::Condicao imprimeSe;

    bool Existe() const { return alturaMm > 0 || !elementos.isEmpty(); }
    bool Imprime(const ContextoDeBanda &contexto) const { return Existe() && (!imprimeSe || imprimeSe(contexto)); }
    // The height the band takes for the row: the least, or what its growing
    // elements need below their tops.
    qreal Altura(const ContextoDeBanda &contexto) const;
    // Where a band taller than a page may be cut, at or above `limite` and
    // below `inicio` (millimetres from its top): between two lines of a
    // memo, never through a line or another element. `inicio` when there is
    // no such place; a band without a memo is never cut there.
    qreal Corte(const ContextoDeBanda &contexto, qreal inicio, qreal limite) const;
};
