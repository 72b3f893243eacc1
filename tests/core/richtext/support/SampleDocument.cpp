/*
 * Fills a document through a single cursor that moves from top to bottom, so the order of the
 * calls is the order of the contents. Each run gets its own complete character format, built from
 * runFormat, and nothing leaks from the run before. Block formats do carry over to the next
 * paragraph unless a fresh one is given, and the lists depend on that.
 */
#include "support/SampleDocument.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

QTextCharFormat runFormat(const QString &family, qreal size)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(size);
    return format;
}

} // namespace

void BuildSampleDocument(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(6);
    centred.setBottomMargin(12);
    // The empty document already has one block; formatting it instead of inserting another avoids
    // a blank first paragraph.
    cursor.setBlockFormat(centred);
    QTextCharFormat title = runFormat("Times New Roman", 20);
    title.setFontWeight(QFont::Bold);
    cursor.insertText("Ordem de culto", title);

    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignJustify);
    indented.setLeftMargin(36);
    indented.setRightMargin(18);
    // A negative first line indent makes a hanging paragraph: its first line starts at 36 - 18 =
    // 18, the others at 36.
    indented.setTextIndent(-18);
    indented.setTabPositions({QTextOption::Tab(72, QTextOption::LeftTab), QTextOption::Tab(144, QTextOption::LeftTab)});
    cursor.insertBlock(indented);
    cursor.insertText("Prelúdio\tórgão", runFormat("Arial", 12));
    QTextCharFormat italic = runFormat("Arial", 8);
    italic.setFontItalic(true);
    cursor.insertText(" itálico", italic);
    QTextCharFormat underline = runFormat("Arial", 12);
    underline.setFontUnderline(true);
    underline.setForeground(QColor(200, 10, 20));
    cursor.insertText(" sublinhado em vermelho", underline);
    QTextCharFormat struck = runFormat("Arial", 12);
    struck.setFontStrikeOut(true);
    struck.setBackground(QColor(255, 255, 0));
    cursor.insertText(" riscado sobre amarelo", struck);
    QTextCharFormat super = runFormat("Arial", 12);
    super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText("2", super);
    QTextCharFormat sub = runFormat("Arial", 12);
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText("i", sub);
    // U+2028 breaks the line without ending the paragraph. Braces and the backslash are RTF syntax
    // and need escaping, and the emoji takes two UTF-16 units.
    cursor.insertText(QStringLiteral("linha\u2028quebrada, € “aspas” Ωμέγα 😀 {chaves} \\barra"),
                      runFormat("Arial", 12));

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(right);
    cursor.insertText("Página nova, à direita", runFormat("Arial", 12));

    // The empty format drops the right alignment and the page break, which a plain insertBlock()
    // would copy.
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    cursor.insertText("Primeiro marcador", runFormat("Arial", 12));
    // Without a format the new block inherits the current one, list membership included, and
    // becomes the second item.
    cursor.insertBlock();
    cursor.insertText("Segundo marcador", runFormat("Arial", 12));
    // A fresh block format leaves the bullet list, so the numbers start a list of their own.
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    cursor.createList(numbers);
    cursor.insertText("Primeiro item", runFormat("Arial", 12));
    cursor.insertBlock();
    cursor.insertText("Segundo item", runFormat("Arial", 12));

    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText("Antes da tabela", runFormat("Arial", 12));
    QTextTable *table = cursor.insertTable(2, 3);
    const QStringList cells = {"Hino", "Nº", "Solista", "Castelo forte", "323", "Coral"};
    // Fills row by row: i = 4 goes to row 1, column 1, which receives "323".
    for (int i = 0; i < cells.size(); ++i)
        table->cellAt(i / 3, i % 3).firstCursorPosition().insertText(cells[i], runFormat("Arial", 10));
    // From the end of the last cell, the next block is the paragraph after the table.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);

    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    document.addResource(QTextDocument::ImageResource, QUrl("figura"), image);
    QTextImageFormat picture;
    // The name is the key to the resource added above, and the size in the text is independent of
    // the image's 4 x 3 pixels.
    picture.setName("figura");
    picture.setWidth(30);
    picture.setHeight(22.5);
    cursor.insertText("Figura: ", runFormat("Arial", 12));
    cursor.insertImage(picture);
}

