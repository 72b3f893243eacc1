/*
 * Turns a QTextDocument into plain lines that a test can compare, and splits text into words.
 * DescribeDocument walks the frame tree from the root, and describeFrame appends to one shared
 * list in document order, so the position of a line is part of the comparison. Tables are
 * flattened row by row, and describeBlock writes one string per paragraph, with each run on its
 * own line inside it.
 */
#include "support/DocumentDescription.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// Measures are multiplied by 20 before rounding, so fractions of a point still count: an indent of
// -18 prints as -360.
QString describeBlock(const QTextDocument &document, const QTextBlock &block, const QString &prefix)
{
    const QTextBlockFormat f = block.blockFormat();
    QStringList tabs;
    for (const QTextOption::Tab &tab : f.tabPositions())
        tabs << QString::number(qRound(tab.position * 20));
    // Qt's list styles are negative numbers, so list=0 can only mean a paragraph outside a list.
    QString line = QStringLiteral("%1P align=%2 li=%3 ri=%4 fi=%5 sb=%6 sa=%7 tabs=%8 list=%9 page=%10")
                       .arg(prefix)
                       .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                       .arg(qRound(f.leftMargin() * 20))
                       .arg(qRound(f.rightMargin() * 20))
                       .arg(qRound(f.textIndent() * 20))
                       .arg(qRound(f.topMargin() * 20))
                       .arg(qRound(f.bottomMargin() * 20))
                       .arg(tabs.join(','))
                       .arg(block.textList() ? int(block.textList()->format().style()) : 0)
                       .arg(bool(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
    const QFont base = document.defaultFont();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat c = fragment.charFormat();
        if (c.isImageFormat()) {
            const QTextImageFormat image = c.toImageFormat();
            // An unknown name gives a null image, which prints as 0x0 with an empty pixel.
            const QImage data = qvariant_cast<QImage>(document.resource(QTextDocument::ImageResource,
                                                                        QUrl(image.name())));
            // Only the top left pixel stands for the contents. A 4 x 3 image filled with (10, 120,
            // 200) and shown at 30 x 22.5 gives "4x3 em 30x23 pt, pixel ff0a78c8".
            line += QStringLiteral("\n  [imagem %1x%2 em %3x%4 pt, pixel %5]")
                        .arg(data.width()).arg(data.height())
                        .arg(qRound(image.width())).arg(qRound(image.height()))
                        .arg(data.isNull() ? QString() : QString::number(data.pixel(0, 0), 16));
            continue;
        }
        const QStringList families = c.fontFamilies().toStringList();
        // An unset colour prints as "-", which keeps it apart from an explicit black or white.
        line += QStringLiteral("\n  \"%1\" %2 %3pt%4%5%6%7 v=%8 fg=%9 bg=%10")
                    .arg(fragment.text(), families.isEmpty() ? base.family() : families.first())
                    .arg(c.fontPointSize() > 0 ? c.fontPointSize() : base.pointSizeF())
                    .arg(c.fontWeight() >= QFont::DemiBold ? " b" : "", c.fontItalic() ? " i" : "",
                         c.fontUnderline() ? " u" : "", c.fontStrikeOut() ? " s" : "")
                    .arg(int(c.verticalAlignment()))
                    .arg(c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name() : "-",
                         c.hasProperty(QTextFormat::BackgroundBrush) ? c.background().color().name() : "-");
    }
    return line;
}

void describeFrame(const QTextDocument &document, const QTextFrame *frame, QStringList &out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        // Tables are tested first because a QTextTable is also a QTextFrame; the general branch
        // would lose its size and cell positions.
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            out << QStringLiteral("tabela %1x%2").arg(table->rows()).arg(table->columns());
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    // A merged cell is returned for each position it covers, so its paragraphs
                    // repeat under each of them.
                    const QTextTableCell cell = table->cellAt(r, c);
                    for (auto b = cell.begin(); !b.atEnd(); ++b) {
                        if (!b.currentFrame())
                            out << describeBlock(document, b.currentBlock(), QStringLiteral("[%1,%2] ").arg(r).arg(c));
                    }
                }
            }
        } else if (it.currentFrame()) {
            describeFrame(document, it.currentFrame(), out);
        } else {
            out << describeBlock(document, it.currentBlock(), QString());
        }
    }
}

} // namespace

QStringList DescribeDocument(const QTextDocument &document)
{
    QStringList out;
    describeFrame(document, document.rootFrame(), out);
    return out;
}

QStringList WordsOf(const QString &text)
{
    // Anything else separates words: "12. Hino (final)" gives 12, Hino, final.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}
