#pragma once

#include "reports/engine/BandaDeRelatorio.h"

// Rows that share a value printed together, under a header band and over a
// footer band (which can show how many rows the group has). With
// novaPagina, every group but the first starts on a page of its own. With
// manterJunto, a group that would not end on the page where it begins
// starts the next one instead, unless it already stands at the top of a
// page (one taller than a page then runs on from there).
struct GrupoDeRelatorio
{
    // The value that makes the group: a column's text, or a formula.
    QString coluna;
    ElementoDeRelatorio::Formula chave;
    bool novaPagina = false;
    bool manterJunto = false;
    BandaDeRelatorio cabecalho;
    BandaDeRelatorio rodape;

    QString Chave(const ContextoDeBanda &contexto) const { return chave ? chave(contexto) : contexto.Texto(coluna); }
};
