/*
 * Converts RTF bytes to text, and single characters back to Windows-1252 bytes. A charset number
 * becomes a page number through FromCharset, and Decode turns bytes of such a page into text. The
 * table below serves both Decode's fallback and EncodeWindows1252.
 */
#include "core/richtext/RtfCodePage.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five holes of the
// page are kept as the C1 controls, as Windows itself decodes them.
constexpr char16_t kHighRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        // Read as unsigned, since a signed char would make 0x80 and above negative and miss the
        // table.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value < 0xA0) ? QChar(kHighRow[value - 0x80]) : QChar(value);
    }
    return text;
}

} // namespace

int RtfCodePage::FromCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

QString RtfCodePage::Decode(const QByteArray &bytes, int codePage)
{
    // Page 1251 is asked for as windows-1251, 932 as cp932. Zero, a negative number or a name Qt
    // has no converter for ends in the built-in table.
    if (codePage != Default && codePage > 0) {
        const QByteArray name = (codePage >= 1250 && codePage <= 1258)
            ? "windows-" + QByteArray::number(codePage)
            : (codePage == 10000 ? QByteArray("macintosh") : "cp" + QByteArray::number(codePage));
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return decodeWindows1252(bytes);
}

std::optional<char> RtfCodePage::EncodeWindows1252(QChar character)
{
    const char16_t unit = character.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i) {
        // The test against 0xFF leaves out the five holes: U+0081 has no byte here, though byte
        // 0x81 decodes to it. U+2019 sits at index 18 and gives 0x92.
        if (kHighRow[i] == unit && unit > 0xFF)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}
