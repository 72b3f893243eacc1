#pragma once

#include "teams/LeitorDePlanilha.h"

// An Office Open XML workbook (.xlsx): the first sheet of the workbook, its
// cells by reference ("B3"), texts from the shared-strings part.
class LeitorXlsx : public LeitorDePlanilha
{
public:
    Leitura Celula(const QString &caminho, int linha, int coluna) const override;

    // "A1" of (1, 1), "AB12" of (12, 28).
    static QString Referencia(int linha, int coluna);
};
