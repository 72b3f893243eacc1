#pragma once

#include "core/richtext/RtfReadResult.h"

#include <QByteArray>

class QTextDocument;

// Reads RTF into a QTextDocument: the font and colour tables, sizes, bold,
// italic, underline, strike-out, super- and subscript, colours, alignment,
// indents and spacing, tab stops, line and page breaks, bullets and numbered
// paragraphs, simple tables, PNG and JPEG pictures, \u escapes with their
// fallback and \'xx bytes in the code page of the document or of the font.
// Everything it does not know (style sheets, fields' instructions, headers,
// destinations marked \*) stays out of the text. Bad input never crashes it:
// it reads what can be read and says what was wrong.
class RtfReader
{
public:
    // Groups nested deeper than this are refused; real files stay far below.
    static constexpr int MaxDepth = 200;

    static RtfReadResult Read(const QByteArray &rtf, QTextDocument &document);
    // Whether the data begins as an RTF text ("{\rtf", after blanks).
    static bool LooksLikeRtf(const QByteArray &data);
};
