#include "core/richtext/TableToRTF.h"

#include "core/richtext/RtfCodePage.h"
#include "core/richtext/RtfReader.h"

#include <QTextDocument>

namespace {

// A memo column hands its RTF over as text. The reader takes bytes: the
// characters of Windows-1252 go back to their bytes and any other character
// goes as a \u escape of its own group, so nothing a column holds is lost.
QByteArray rtfBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (const auto byte = RtfCodePage::EncodeWindows1252(character))
            bytes += *byte;
        else
            bytes += "{\\uc0\\u" + QByteArray::number(static_cast<qint16>(character.unicode())) + '}';
    }
    return bytes;
}

} // namespace

RtfReadResult TableToRTF(const QString &text, QTextDocument &document)
{
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        document.clear();
        return {};
    }
    const QByteArray bytes = rtfBytes(text);
    if (RtfReader::LooksLikeRtf(bytes))
        return RtfReader::Read(bytes, document);
    document.setPlainText(text);
    return {};
}
