#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as RTF, with the formats the reader knows: fonts,
// sizes, bold, italic, underline, strike-out, super- and subscript, colours,
// alignment, indents and spacing, tab stops, line and page breaks, bullets
// and numbered paragraphs, simple tables and pictures (as PNG). Text outside
// ASCII goes as \'xx in Windows-1252 where that page has the character and as
// \u with a "?" fallback otherwise, so any reader gets the same text.
class RtfWriter
{
public:
    static QByteArray Write(const QTextDocument &document);
};
