/*
 * Finds the word at the caret by scanning back to the nearest blank; Linha and Coluna supply the
 * two arguments from a cursor.
 */
#include "core/richtext/U_OV_RichText.h"

#include <QTextBlock>
#include <QTextCursor>

// With "abc def" and column 5 the scan stops at 4, just after the blank. Columns outside the line
// are clamped to its ends.
int U_OV_RichText::ColunaInicialDaPalavraDigitada(const QString &linha, int coluna)
{
    int c = std::clamp(coluna, 0, int(linha.size()));
    while (c > 0 && linha.at(c - 1) != u' ')
        --c;
    return c;
}

QString U_OV_RichText::PalavraAntesDoCursor(const QString &linha, int coluna)
{
    const int inicio = ColunaInicialDaPalavraDigitada(linha, coluna);
    return linha.mid(inicio, std::clamp(coluna, 0, int(linha.size())) - inicio);
}

// For "abc def ghi  " and column 5 this gives "def ghi": the end is sought from the end of the
// line, not from the caret.
QString U_OV_RichText::PalavraNoCursor(const QString &linha, int coluna)
{
    const int inicio = ColunaInicialDaPalavraDigitada(linha, coluna);
    int fim = linha.size();
    while (fim > inicio && linha.at(fim - 1) == u' ')
        --fim;
    return linha.mid(inicio, fim - inicio);
}

QString U_OV_RichText::Linha(const QTextCursor &cursor)
{
    return cursor.block().text();
}

int U_OV_RichText::Coluna(const QTextCursor &cursor)
{
    return cursor.positionInBlock();
}
