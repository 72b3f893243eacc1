#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// The results that a binary Excel workbook (.xls) keeps for its formulas,
// which freexl does not give: the formula record of the cell is found on
// the first sheet of the workbook stream (of the compound document). A
// grade sheet's final grade is nearly always a formula.
class FormulasXls
{
public:
    // The stored result of the formula at (linha, coluna), counted from 1:
    // a double, a text, or null for an empty result; nothing when that cell
    // holds no formula or the stream cannot be read so.
    static std::optional<QVariant> Resultado(const QByteArray &fluxo, int linha, int coluna);
};
