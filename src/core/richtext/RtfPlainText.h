#pragma once

#include <QByteArray>
#include <QString>

// The plain text of a stored text, formatted or not, for searches: an RTF
// text gives its readable words (paragraphs and table cells on lines of their
// own), any other text is taken as it is (UTF-8 when it is valid UTF-8,
// otherwise Windows-1252, as older files were written).
class RtfPlainText
{
public:
    static QString FromStored(const QByteArray &data);
};
