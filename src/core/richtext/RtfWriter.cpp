/*
 * Turns a QTextDocument into RTF bytes in a single walk. The body is built first, and each run
 * that names a font or colour adds it to a table on the way; the header with those tables is put
 * in front afterwards, when they are complete. The walk goes from frames to blocks and tables,
 * then to paragraph settings and runs, and a run holds either escaped text or pictures. The
 * escaping and the picture group keep no state, so they also serve callers that have no document
 * at hand.
 */
#include "core/richtext/RtfWriter.h"

#include "core/richtext/RtfCodePage.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// Shared out evenly between the columns: three columns get 3000 twips each.
constexpr int kTableWidthTwips = 9000;

// A twip is a twentieth of a point, so 12 points give 240.
int twips(qreal points) { return qRound(points * 20); }

// Good for one Write(): the body is appended to and never cleared, so a second call would repeat
// it. It keeps only a reference to the document, which has to outlive it.
class Writer
{
public:
    explicit Writer(const QTextDocument &document) : m_document(document), m_defaultFont(document.defaultFont())
    {
        m_defaultFamily = m_defaultFont.family();
        // A font sized in pixels reports a point size of -1, hence the fixed fallback.
        m_defaultSize = m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF() : 12;
        // Registered before any run, so the default family gets index 0, the one \deff0 in the
        // header points to.
        fontIndex(m_defaultFamily);
    }

    QByteArray Write();
    static void text(const QString &text, QByteArray &out);

private:
    void frame(const QTextFrame *frame, bool inTable);
    void table(const QTextTable *table);
    void block(const QTextBlock &block, bool inTable);
    void paragraphProperties(const QTextBlock &block, bool inTable);
    void run(const QTextFragment &fragment);
    void picture(const QTextImageFormat &format);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    void number(const char *word, int value);

    const QTextDocument &m_document;
    // What a run without a format of its own shows: typed text takes the
    // edit's font, so its style is written too.
    const QFont m_defaultFont;
    QString m_defaultFamily;
    qreal m_defaultSize = 12;
    QByteArray m_body;
    // Family to its position in m_fontOrder; the two grow together, and the order is that of the
    // written font table.
    QHash<QString, int> m_fonts;
    QStringList m_fontOrder;
    // RGB value to its place in m_colorOrder plus one, as entry 0 of the RTF colour table is
    // taken.
    QHash<QRgb, int> m_colors;
    QList<QColor> m_colorOrder;
};

QByteArray Writer::Write()
{
    // Has to come before the header, since the walk is what fills the font and colour tables.
    frame(m_document.rootFrame(), false);
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < m_fontOrder.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        text(m_fontOrder[i], out);
        out += ";}";
    }
    // The lone semicolon is entry 0, the reader's automatic colour. The first colour listed is
    // therefore \cf1.
    out += "}\n{\\colortbl ;";
    for (const QColor &color : std::as_const(m_colorOrder)) {
        out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
            + "\\blue" + QByteArray::number(color.blue()) + ';';
    }
    out += "}\n\\viewkind4\n";
    out += m_body;
    out += "}\n";
    return out;
}

void Writer::frame(const QTextFrame *frame, bool inTable)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *child = it.currentFrame()) {
            // A QTextTable is a QTextFrame too, so it is picked out first; other frames are
            // flattened into the surrounding text.
            if (const auto *childTable = qobject_cast<const QTextTable *>(child))
                table(childTable);
            else
                this->frame(child, inTable);
        } else {
            block(it.currentBlock(), inTable);
            m_body += "\\par\n";
        }
    }
}

void Writer::table(const QTextTable *table)
{
    const int columns = table->columns();
    // The max keeps a table that reports no columns from dividing by zero.
    const int width = kTableWidthTwips / std::max(columns, 1);
    for (int row = 0; row < table->rows(); ++row) {
        m_body += "\\trowd\\trgaph108";
        for (int column = 0; column < columns; ++column)
            number("\\cellx", (column + 1) * width);
        m_body += '\n';
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // cellAt() returns a merged cell for every position it covers. Its text is written at
            // its top left position only; the others get an empty cell, so that each row has as
            // many \cell as \cellx.
            if (cell.row() != row || cell.column() != column) {
                m_body += "\\pard\\intbl\\cell\n";
                continue;
            }
            bool first = true;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentFrame())
                    continue; // a table inside a cell is more than a simple table
                // Inside a cell \par only separates paragraphs, because \cell ends the last one. A
                // \par after every block, as in frame(), would add an empty line.
                if (!first)
                    m_body += "\\par\n";
                block(it.currentBlock(), true);
                first = false;
            }
            m_body += "\\cell\n";
        }
        m_body += "\\row\n";
    }
}

void Writer::block(const QTextBlock &block, bool inTable)
{
    if (!inTable && (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        m_body += "\\page\n";
    paragraphProperties(block, inTable);
    for (auto it = block.begin(); !it.atEnd(); ++it)
        run(it.fragment());
}

void Writer::paragraphProperties(const QTextBlock &block, bool inTable)
{
    const QTextBlockFormat format = block.blockFormat();
    // \pard drops the settings of the paragraph before, \intbl among them, so each paragraph
    // states all its own and \intbl must follow it.
    m_body += inTable ? "\\pard\\intbl" : "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        m_body += "\\qc";
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        m_body += "\\qr";
    else if (alignment & Qt::AlignJustify)
        m_body += "\\qj";
    else
        m_body += "\\ql";
    number("\\li", twips(format.leftMargin()));
    number("\\ri", twips(format.rightMargin()));
    number("\\fi", twips(format.textIndent()));
    number("\\sb", twips(format.topMargin()));
    number("\\sa", twips(format.bottomMargin()));
    for (const QTextOption::Tab &tab : format.tabPositions())
        number("\\tx", twips(tab.position));
    if (const QTextList *list = block.textList()) {
        const QTextListFormat::Style style = list->format().style();
        if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
            || style == QTextListFormat::ListSquare) {
            // The \pntext group is the plain bullet for readers without list support; the \* lets
            // them skip the \pn group.
            m_body += "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}}";
        } else {
            // itemNumber() counts from 0, so the third item gets "3.". Every style that is not one
            // of the bullets is written as decimal numbers.
            m_body += "{\\pntext " + QByteArray::number(list->itemNumber(block) + 1)
                + ".\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta .}}";
        }
    }
}

void Writer::run(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        // Equal pictures side by side can share one fragment, with one character for each of them.
        for (int i = 0; i < fragment.length(); ++i)
            picture(format.toImageFormat());
        return;
    }
    const QStringList families = format.fontFamilies().toStringList();
    // The group confines the formats to this run, so none has to be switched off afterwards.
    m_body += '{';
    number("\\f", fontIndex(families.isEmpty() ? m_defaultFamily : families.first()));
    const qreal size = format.fontPointSize() > 0 ? format.fontPointSize() : m_defaultSize;
    // \fs counts half points: 10.5 points become \fs21.
    number("\\fs", qRound(size * 2));
    const bool underlineSet = format.hasProperty(QTextFormat::TextUnderlineStyle)
        || format.hasProperty(QTextFormat::FontUnderline);
    // The default font counts only where the run leaves a property unset. With a bold default, a
    // run explicitly set to normal weight stays without \b.
    if ((format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : m_defaultFont.weight()) >= QFont::DemiBold)
        m_body += "\\b";
    if (format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_defaultFont.italic())
        m_body += "\\i";
    if (underlineSet ? format.fontUnderline() : m_defaultFont.underline())
        m_body += "\\ul";
    if (format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut() : m_defaultFont.strikeOut())
        m_body += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_body += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_body += "\\sub";
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        number("\\cf", colorIndex(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        number("\\highlight", colorIndex(format.background().color()));
    // Ends the last control word and is swallowed by the reader. Without it, text beginning with 5
    // after \fs24 would read as \fs245.
    m_body += ' ';
    text(fragment.text(), m_body);
    m_body += '}';
}

void Writer::picture(const QTextImageFormat &format)
{
    const QVariant resource = m_document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    const QByteArray bytes = resource.typeId() == QMetaType::QByteArray ? resource.toByteArray() : QByteArray();
    QImage image = qvariant_cast<QImage>(resource);
    // The resource may be an image or the bytes of an image file; bytes are decoded when the cast
    // yields no image. JPEG bytes need this as well, as the pixel size comes from the decoded
    // image.
    if (image.isNull() && !bytes.isEmpty())
        image.loadFromData(bytes);
    if (image.isNull())
        return;
    // 0.75 points to the pixel, that is 96 pixels to the inch: 200 pixels show as 150 points.
    const QSizeF points(format.width() > 0 ? format.width() : image.width() * 0.75,
                        format.height() > 0 ? format.height() : image.height() * 0.75);
    // A JPEG photo stays the file it was; anything else is written as PNG.
    if (RtfWriter::IsJpeg(bytes)) {
        m_body += RtfWriter::PictureGroup(bytes, RtfWriter::PictureKind::Jpeg, image.size(), points);
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    m_body += RtfWriter::PictureGroup(png, RtfWriter::PictureKind::Png, image.size(), points);
}

void Writer::text(const QString &text, QByteArray &out)
{
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        // The cases use continue to go on to the next character; break only leaves the switch for
        // the code below. The space after \tab and \line ends the word, while a symbol such as \~
        // needs none.
        switch (unit) {
        case '\\': out += "\\\\"; continue;
        case '{': out += "\\{"; continue;
        case '}': out += "\\}"; continue;
        case '\t': out += "\\tab "; continue;
        case QChar::LineSeparator: out += "\\line "; continue;
        case QChar::Nbsp: out += "\\~"; continue;
        // Stands in the text where an object sits and has no text of its own.
        case QChar::ObjectReplacementCharacter: continue;
        default: break;
        }
        if (unit < 0x20)
            continue;
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (const auto byte = RtfCodePage::EncodeWindows1252(character)) {
            static const char digits[] = "0123456789abcdef";
            // Unsigned, because a negative char would index before the start of the digits.
            const auto value = static_cast<unsigned char>(*byte);
            out += "\\'";
            out += digits[value >> 4];
            out += digits[value & 15];
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + '?';
        }
    }
}

int Writer::fontIndex(const QString &family)
{
    const auto found = m_fonts.constFind(family);
    if (found != m_fonts.cend())
        return *found;
    m_fontOrder.append(family);
    return *m_fonts.insert(family, m_fontOrder.size() - 1);
}

int Writer::colorIndex(const QColor &color)
{
    const QRgb rgb = color.rgb();
    const auto found = m_colors.constFind(rgb);
    if (found != m_colors.cend())
        return *found;
    m_colorOrder.append(color);
    // The size after appending, so numbering starts at 1; fontIndex() subtracts one and starts at
    // 0.
    return *m_colors.insert(rgb, m_colorOrder.size());
}

// Adds no delimiter, so what follows must not begin with a digit.
void Writer::number(const char *word, int value)
{
    m_body += word;
    m_body += QByteArray::number(value);
}

} // namespace

QByteArray RtfWriter::Write(const QTextDocument &document)
{
    return Writer(document).Write();
}

QByteArray RtfWriter::EscapedText(const QString &text)
{
    QByteArray out;
    Writer::text(text, out);
    return out;
}

QByteArray RtfWriter::PictureGroup(const QByteArray &data, PictureKind kind, QSize pixels, QSizeF points)
{
    // Applies when either side is zero or less, and then replaces both. For 200 by 100 pixels it
    // gives 150 by 75 points, written as goals of 3000 and 1500 twips.
    if (points.isEmpty())
        points = QSizeF(pixels) * 0.75;
    QByteArray out = kind == PictureKind::Jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
    out += "\\picw" + QByteArray::number(pixels.width()) + "\\pich" + QByteArray::number(pixels.height());
    out += "\\picwgoal" + QByteArray::number(twips(points.width())) + "\\pichgoal"
        + QByteArray::number(twips(points.height()));
    // Keeps the first hex digits from being read as part of the \pichgoal number.
    out += '\n';
    const QByteArray hex = data.toHex();
    // Lines of 128 digits hold 64 bytes each; readers skip line breaks within the hex data.
    for (qsizetype at = 0; at < hex.size(); at += 128) {
        out += hex.mid(at, 128);
        out += '\n';
    }
    out += '}';
    return out;
}

bool RtfWriter::IsJpeg(const QByteArray &data)
{
    return data.startsWith("\xff\xd8\xff");
}
