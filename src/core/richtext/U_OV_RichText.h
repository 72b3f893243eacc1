#pragma once

#include <QString>

class QTextCursor;

// The word helpers of the liturgy-term completion. A line is the paragraph
// that holds the caret and a column the caret's offset from its first
// character; only the blank separates words.
class U_OV_RichText
{
public:
    // The column where the word left of the caret begins.
    static int ColunaInicialDaPalavraDigitada(const QString &linha, int coluna);
    // The part of that word left of the caret.
    static QString PalavraAntesDoCursor(const QString &linha, int coluna);
    // From that word's first column to the last non-blank character of the
    // line (words after the caret included); empty when only blanks follow.
    static QString PalavraNoCursor(const QString &linha, int coluna);

    static QString Linha(const QTextCursor &cursor);
    static int Coluna(const QTextCursor &cursor);
};
