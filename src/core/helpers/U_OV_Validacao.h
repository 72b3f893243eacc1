#pragma once

#include <QString>

// Checks of the numbers people type.
namespace U_OV_Validacao {

// Whether a CPF (11 digits) or CNPJ (14 digits) has the right check digits.
// Every character that is not a digit is ignored; the count of digits alone
// decides which of the two it is.
bool ValidaCPFCNPJ(const QString &texto);

} // namespace U_OV_Validacao
