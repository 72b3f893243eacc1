#pragma once

#include "reports/engine/BandaDeRelatorio.h"

// Rows that share a value printed together, under a header band and over a
// footer band (which can show how many rows the group has). With
// novaPagina, every group but the first starts on a page of its own.
struct GrupoDeRelatorio
{
    // The value that makes the group: a column's text, or a formula.
    QString coluna;
    ElementoDeRelatorio::Formula chave;
    bool novaPagina = false;
    BandaDeRelatorio cabecalho;
    BandaDeRelatorio rodape;

    QString Chave(const ContextoDeBanda &contexto) const { return chave ? chave(contexto) : contexto.Texto(coluna); }
};
