/*
 * Finds a keyword in a document's plain text and merges a character format over each occurrence.
 * FormatoDePesquisa builds such a format from stored font settings.
 */
#include "music/MarcadorDePalavraChave.h"

#include <QColor>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

int MarcadorDePalavraChave::MarcaPalavraChave(QTextDocument &documento, const QString &palavra,
                                              const QTextCharFormat &formato)
{
    if (palavra.isEmpty())
        return 0;
    // One copy of the text serves the whole search: merging formats changes no characters, so its
    // indexes remain valid as cursor positions. With "ana" in "banana" the matches start at 1 and
    // 3, and the result is 2.
    const QString texto = documento.toPlainText();
    int marcadas = 0;
    // One step at a time, so that overlapping occurrences are each marked.
    for (qsizetype i = texto.indexOf(palavra, 0, Qt::CaseInsensitive); i >= 0;
         i = texto.indexOf(palavra, i + 1, Qt::CaseInsensitive)) {
        QTextCursor cursor(&documento);
        cursor.setPosition(int(i));
        cursor.setPosition(int(i + palavra.size()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formato);
        ++marcadas;
    }
    return marcadas;
}

QTextCharFormat MarcadorDePalavraChave::FormatoDePesquisa(int cor, int tamanho, bool negrito, bool italico,
                                                          bool sublinhado)
{
    QTextCharFormat f;
    // The number holds blue, green and red from high byte to low: 0xFF8000 gives red 0, green 128,
    // blue 255.
    f.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    f.setFontPointSize(tamanho > 0 ? tamanho : 10);
    // Normal weight is set explicitly, so merging this format also takes bold off a match when
    // negrito is false.
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italico);
    f.setFontUnderline(sublinhado);
    return f;
}
