#pragma once

#include <QDate>
#include <QString>

// The age of a relative or of a marriage in words: whole years from two on
// ("5 anos"), "1 ano", then whole months ("3 meses", "1 mês"), then whole
// days ("12 dias", "1 dia"); nothing for no date or for today.
class TextoDeIdade
{
public:
    static QString Idade(const QDate &desde, const QDate &hoje);
    // Whole calendar months from one date to another.
    static int Meses(const QDate &desde, const QDate &hoje);
};
