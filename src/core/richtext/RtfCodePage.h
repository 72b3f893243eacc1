#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The single- and double-byte code pages that RTF text bytes are written in.
// Windows-1252 is built in (it is what nearly every file uses, and it must
// decode without any conversion library); other pages go through Qt's
// converters when the platform offers them and fall back to Windows-1252.
class RtfCodePage
{
public:
    static constexpr int Default = 1252;

    // The code page that a font's \fcharset stands for; 0 when the charset
    // means "the document's own code page".
    static int FromCharset(int charset);

    // Decodes bytes of the given code page into text.
    static QString Decode(const QByteArray &bytes, int codePage);

    // The Windows-1252 byte of a character, when that page has one.
    static std::optional<char> EncodeWindows1252(QChar character);
};
