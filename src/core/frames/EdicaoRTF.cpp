#include "core/frames/EdicaoRTF.h"

#include "core/richtext/RtfPlainText.h"
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"

#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <QUuid>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");

} // namespace

EdicaoRTF::EdicaoRTF(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
}

QByteArray EdicaoRTF::Rtf() const
{
    return RtfWriter::Write(*document());
}

RtfReadResult EdicaoRTF::SetRtf(const QByteArray &rtf)
{
    RtfReadResult result;
    if (RtfReader::LooksLikeRtf(rtf))
        result = RtfReader::Read(rtf, *document());
    else
        document()->setPlainText(RtfPlainText::FromStored(rtf));
    document()->setModified(false);
    return result;
}

bool EdicaoRTF::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(kRtfMime) || source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

// Formatted text goes through the writer and the reader: what comes out is
// exactly what a save keeps (no links, styles or spacings of the source).
void EdicaoRTF::insertFromMimeData(const QMimeData *source)
{
    InsereLimpo(source);
}

void EdicaoRTF::InsereLimpo(const QMimeData *source)
{
    QTextDocument formatted;
    if (source->hasFormat(kRtfMime)) {
        RtfReader::Read(source->data(kRtfMime), formatted);
    } else if (source->hasImage()) {
        // A scanned score or a picture pasted on its own goes in as a picture of the text.
        insereImagem(qvariant_cast<QImage>(source->imageData()));
        return;
    } else if (source->hasHtml()) {
        QTextDocument html;
        html.setHtml(source->html());
        RtfReader::Read(RtfWriter::Write(html), formatted);
    } else {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    textCursor().insertFragment(QTextDocumentFragment(&formatted));
    ensureCursorVisible();
}

void EdicaoRTF::insereImagem(const QImage &imagem)
{
    if (imagem.isNull())
        return;
    const QString nome = QStringLiteral("imagem-colada-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    document()->addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
    QTextImageFormat formato;
    formato.setName(nome);
    textCursor().insertImage(formato);
    ensureCursorVisible();
}
