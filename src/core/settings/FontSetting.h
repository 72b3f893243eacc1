#pragma once

#include <QString>

// A font as a settings section keeps it: keys Nome, Tamanho, Cor (red in the
// low byte, then green, then blue; 0 is black), Negrito, Italico, Sublinhado.
struct FontSetting
{
    QString Nome = QStringLiteral("Tahoma");
    int Tamanho = 10;
    int Cor = 0;
    bool Negrito = true;
    bool Italico = false;
    bool Sublinhado = false;

    bool operator==(const FontSetting &) const = default;
};
