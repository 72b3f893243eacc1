#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>

// The style of a configured font: a set of bold, italic and underline, as the
// settings files keep it in three switches.
enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// A colour stored in the files' layout: red in the low byte, then green, then blue.
inline QColor CorDeColorRef(int colorRef)
{
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

inline QFont MontaFonte(const QString &nome, int tamanho, FontStyles estilo)
{
    QFont font(nome);
    if (tamanho > 0)
        font.setPointSize(tamanho);
    font.setBold(estilo.testFlag(FontStyle::Bold));
    font.setItalic(estilo.testFlag(FontStyle::Italic));
    font.setUnderline(estilo.testFlag(FontStyle::Underline));
    return font;
}
