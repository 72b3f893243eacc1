/*
 * Turns a stored text, RTF or not, into plain text, choosing the way by how its bytes begin.
 */
#include "core/richtext/RtfPlainText.h"

#include "core/richtext/RtfCodePage.h"
#include "core/richtext/RtfReader.h"

#include <QStringDecoder>
#include <QTextDocument>

QString RtfPlainText::FromStored(const QByteArray &data)
{
    if (RtfReader::LooksLikeRtf(data)) {
        QTextDocument document;
        RtfReader::Read(data, document);
        return document.toPlainText();
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The conversion runs when the result becomes a QString, so hasError tells something only
    // after this line.
    const QString text = utf8.decode(data);
    return utf8.hasError() ? RtfCodePage::Decode(data, RtfCodePage::Default) : text;
}
