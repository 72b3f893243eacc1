#pragma once

#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// Highlights a keyword in a formatted text: every occurrence, case ignored,
// overlapping ones too, takes the search font's colour, style and size; the
// rest of the text keeps its own formatting.
class MarcadorDePalavraChave
{
public:
    // The occurrences marked.
    static int MarcaPalavraChave(QTextDocument &documento, const QString &palavra, const QTextCharFormat &formato);
    // The search font of the settings: colour (a stored colour number, red in
    // its low byte), size and style.
    static QTextCharFormat FormatoDePesquisa(int cor, int tamanho, bool negrito, bool italico, bool sublinhado);
};
