#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>

class QString;
class QTextDocument;

// Writes a QTextDocument as RTF, with the formats the reader knows: fonts,
// sizes, bold, italic, underline, strike-out, super- and subscript, colours,
// alignment, indents and spacing, tab stops, line and page breaks, bullets
// and numbered paragraphs, simple tables and pictures (a JPEG kept as its
// own bytes, any other picture as PNG). Text outside
// ASCII goes as \'xx in Windows-1252 where that page has the character and as
// \u with a "?" fallback otherwise, so any reader gets the same text.
class RtfWriter
{
public:
    static QByteArray Write(const QTextDocument &document);

    // Text as it stands inside a run of the document's body.
    static QByteArray EscapedText(const QString &text);
    // A picture group of PNG or JPEG bytes, written as they are, shown at
    // `points` (its pixel size when empty).
    enum class PictureKind { Png, Jpeg };
    static QByteArray PictureGroup(const QByteArray &data, PictureKind kind, QSize pixels, QSizeF points);
    // Whether bytes are a JPEG file (its start of image mark).
    static bool IsJpeg(const QByteArray &data);
};
