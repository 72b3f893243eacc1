#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Numbers the user types into the inventory's boxes: an amount in reais
// ("1.500,00" as the office writes it, or "1500.00") and whole numbers
// (days of warranty, a quantity). Nothing typed reads as zero; anything
// else that is not a number reads as nothing, so that the caller refuses
// it instead of storing a zero the user never typed.
class NumerosDigitados
{
public:
    static std::optional<double> Reais(const QVariant &valor);
    static std::optional<int> Inteiro(const QVariant &valor);

    // "<typed> não é um número inteiro!" and its kin for an amount.
    static QString NaoInteiro(const QVariant &valor);
    static QString NaoEmReais(const QVariant &valor);
};
