#pragma once

#include "teams/LeitorDePlanilha.h"

// A binary Excel workbook (.xls, BIFF), read through freexl: the first sheet,
// with the stored results of its formulas.
class LeitorXls : public LeitorDePlanilha
{
public:
    Leitura Celula(const QString &caminho, int linha, int coluna) const override;
};
