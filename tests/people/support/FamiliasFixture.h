#pragma once

#include "PessoasFixture.h"

// The people database with the relationship types as the schema seeds them,
// and helpers for the kinship rows.
class FamiliasFixture : public PessoasFixture
{
public:
    FamiliasFixture();

    void liga(int origem, int destino, int tipo);
    // The kinship rows as "origin>destination:type", sorted.
    QStringList relacoes();
};
