/*
 * Checks RTF reading and writing on documents held in memory. Most tests pass hand-written RTF
 * through RtfReader::Read into a fresh QTextDocument and compare the status, the text or the
 * line-by-line form that DescribeDocument gives. The round trips also go through RtfWriter::Write,
 * so a change to the form of its output has to be matched in the reader. Table-driven tests take
 * their rows from the _data slot of the same name, and no test hands a document on to another, so
 * they can run in isolation.
 */
#include "core/richtext/RtfPlainText.h"
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"
#include "core/richtext/TableToRTF.h"

#include "support/DocumentDescription.h"
#include "support/SampleDocument.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

using Status = RtfReadResult::Status;
// Lets a status be a column of a test table, since addColumn and QFETCH carry values through Qt's
// meta-type system. The macro has to stand at global scope.
Q_DECLARE_METATYPE(RtfReadResult::Status)

class TestRtfLayer : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryFormat();
    // Qt Test calls the _data slot first and then the slot of the same name once per row. The two
    // are paired by name alone, so rename them together.
    void readsWhatOtherWritersWrite_data();
    void readsWhatOtherWritersWrite();
    void readsCharacterFormats();
    void readsTablesListsAndPictures();
    void writesJpegPicturesAsTheyAre();
    void badInputGivesTheReadableTextOrAnError_data();
    void badInputGivesTheReadableTextOrAnError();
    void plainTextForSearches_data();
    void plainTextForSearches();
    void tableToRtf_data();
    void tableToRtf();

private:
    // Uses toRawText because toPlainText turns no-break spaces into plain spaces and U+2028 into a
    // newline, and the rows below tell these apart. Paragraph ends are the one thing mapped, to a
    // newline. The read status is dropped here, so a test that cares about it must call the reader
    // itself.
    static QString plainOf(const QByteArray &rtf)
    {
        QTextDocument document;
        RtfReader::Read(rtf, document);
        return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
};


void TestRtfLayer::roundTripKeepsEveryFormat()
{
    QTextDocument original;
    BuildSampleDocument(original);
    const QByteArray rtf = RtfWriter::Write(original);
    QTextDocument copy;
    const RtfReadResult result = RtfReader::Read(rtf, copy);
    QVERIFY2(result.Ok(), qPrintable(result.message));
    // The description covers the formats, which the plain text compared next cannot show.
    QCOMPARE(DescribeDocument(copy), DescribeDocument(original));
    QCOMPARE(copy.toPlainText(), original.toPlainText());
    // Writing what was read gives the same file: nothing drifts on each save.
    QCOMPARE(RtfWriter::Write(copy), rtf);
    QVERIFY2(!rtf.contains(QByteArray("Ω")), "text outside ASCII goes escaped");
}

void TestRtfLayer::readsWhatOtherWritersWrite_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // The closing \par ends the paragraph without starting an empty one, so the expected text has
    // no newline at its end.
    QTest::newRow("windows-1252 bytes")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Ora\\'e7\\'e3o \\'80 \\'93x\\'94\\par}")
        << QStringLiteral("Oração € “x”");
    QTest::newRow("unicode with one fallback byte")
        << QByteArray("{\\rtf1\\ansi\\uc1 Cora\\u231\\'e7\\u227?o}") << QStringLiteral("Coração");
    QTest::newRow("fallback of two, then none")
        << QByteArray("{\\rtf1\\uc2\\u937 OOk{\\uc0\\u969}!}") << QStringLiteral("Ωkω!");
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\uc1\\u-10179?\\u-8704?}") << QStringLiteral("😀");
    QTest::newRow("document code page 1251")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cc\\'e8\\'f0}") << QStringLiteral("Мир");
    // The charset of the current font wins over the document's code page: 161 is Greek, where byte
    // e1 is alpha, while in windows-1252 it would be á.
    QTest::newRow("font code page by charset")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial Greek;}}\\f0 a\\f1\\'e1}")
        << QStringLiteral("aα");
    // An unknown destination marked with \* is skipped with the groups inside it. Groups such as
    // info, stylesheet and header carry no such mark here, so the reader has to know them by name.
    QTest::newRow("unknown starred destinations and skipped groups")
        << QByteArray("{\\rtf1{\\info{\\title T\\'edtulo}}{\\*\\generator X;}{\\stylesheet{\\s0 Normal;}}"
                      "{\\*\\qvfuturo {dentro}}{\\header cab}A{\\*\\bkmkstart m}B}")
        << QStringLiteral("AB");
    QTest::newRow("field keeps its result only")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt liga\\'e7\\'e3o}}}")
        << QStringLiteral("ligação");
    // The optional hyphen \- leaves no character, hence "cd", while \_ becomes the non-breaking
    // hyphen U+2011.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 a\\~b\\_c\\-d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
        << QStringLiteral("a\u00a0b\u2011cd—–•‘’“”");
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{x\\}\\\\}") << QStringLiteral("{x}\\");
    // A \line stays inside its paragraph as U+2028, and two \par in a row leave an empty paragraph
    // between d and e.
    QTest::newRow("line break, tab and paragraphs")
        << QByteArray("{\\rtf1 a\\line b\\tab c\\par d\\par\\par e}") << QStringLiteral("a\u2028b\tc\nd\n\ne");
    QTest::newRow("backslash newline is a paragraph") << QByteArray("{\\rtf1 a\\\nb}") << QStringLiteral("a\nb");
    QTest::newRow("line ends in the file are no text") << QByteArray("{\\rtf1 a\r\nb\n}") << QStringLiteral("ab");
    // Old writers store the bullet as ordinary text in \pntext, which has no \* mark. Without
    // special handling the bullet and the tab would come before "Item".
    QTest::newRow("old numbering text stays out")
        << QByteArray("{\\rtf1{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}Item\\par}")
        << QStringLiteral("Item");
    // The hex digits of a skipped picture must not leak into the text.
    QTest::newRow("other pictures are left out")
        << QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\picw10\\pich10 0102}b}") << QStringLiteral("ab");
}

void TestRtfLayer::readsWhatOtherWritersWrite()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plainOf(rtf), text);
}

void TestRtfLayer::readsCharacterFormats()
{
    QTextDocument document;
    // Sizes are in half-points, so \fs40 is 20pt. The first colour table entry is empty and has
    // index 0, so \cf1 is red and \highlight2 is blue. One space after a control word belongs to
    // the word: of the two after \plain, the second is text. \plain also brings back font 0, 12pt
    // and no colours.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                           "\\pard\\qc\\li720\\fi-360 {\\b negrito {\\i e it\\'e1lico}} normal "
                           "\\f1\\fs40\\cf1\\highlight2 grande\\plain  simples \\ul s\\ulnone  \\strike r\\strike0 "
                           "x\\up6 2\\up0 y\\dn4 i\\par}";
    QVERIFY(RtfReader::Read(rtf, document).Ok());
    const QStringList description = DescribeDocument(document);
    QCOMPARE(description.size(), 1);
    const QString expected = QStringLiteral(
        "P align=%1 li=720 ri=0 fi=-360 sb=0 sa=0 tabs= list=0 page=0\n"
        "  \"negrito \" Arial 12pt b v=0 fg=- bg=-\n"
        "  \"e itálico\" Arial 12pt b i v=0 fg=- bg=-\n"
        "  \" normal \" Arial 12pt v=0 fg=- bg=-\n"
        "  \"grande\" Times New Roman 20pt v=0 fg=#ff0000 bg=#0000ff\n"
        "  \" simples \" Arial 12pt v=0 fg=- bg=-\n"
        "  \"s\" Arial 12pt u v=0 fg=- bg=-\n"
        "  \" \" Arial 12pt v=0 fg=- bg=-\n"
        "  \"r\" Arial 12pt s v=0 fg=- bg=-\n"
        "  \"x\" Arial 12pt v=0 fg=- bg=-\n"
        "  \"2\" Arial 12pt v=1 fg=- bg=-\n"
        "  \"y\" Arial 12pt v=0 fg=- bg=-\n"
        "  \"i\" Arial 12pt v=2 fg=- bg=-").arg(int(Qt::AlignHCenter));
    // Compared line by line, so that a failure points at the first fragment that differs.
    QCOMPARE(description.first().split(u'\n'), expected.split(u'\n'));
}

void TestRtfLayer::readsTablesListsAndPictures()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QByteArray png;
    {
        // Borrows valid picture data from the writer: the cut starts at \pngblip and ends before
        // the first closing brace, so it holds the size words and the hex digits. It is put back
        // between "{\pict" and "}" below.
        QTextDocument holder;
        holder.addResource(QTextDocument::ImageResource, QUrl("p"), image);
        QTextImageFormat format;
        format.setName("p");
        QTextCursor(&holder).insertImage(format);
        const QByteArray written = RtfWriter::Write(holder);
        png = written.mid(written.indexOf("\\pngblip"));
        png = png.left(png.indexOf('}'));
    }
    // The rows have two and three cells, so the table must grow to 2x3. A paragraph finds its list
    // style in two steps: \ls1 leads through the override table to \listid7, whose \levelnfc0
    // means decimal, and \ls2 leads to \listid8, whose 23 means a bullet.
    const QByteArray rtf = "{\\rtf1 Antes\\par"
                           "\\trowd\\cellx1000\\cellx2000\\pard\\intbl A1\\cell B1\\cell\\row"
                           "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl A2\\cell B2\\cell C2\\cell\\row"
                           "\\pard Depois\\par"
                           "{\\*\\listtable{\\list{\\listlevel\\levelnfc0}\\listid7}{\\list{\\listlevel\\levelnfc23}\\listid8}}"
                           "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}"
                           "\\pard\\ls1{\\listtext 1.\\tab}Um\\par{\\listtext 2.\\tab}Dois\\par"
                           "\\pard\\ls2{\\listtext \\'b7\\tab}Ponto\\par"
                           "\\pard{\\*\\shppict{\\pict" + png + "}}{\\nonshppict{\\pict\\wmetafile8 00}}\\par}";
    QTextDocument document;
    QVERIFY(RtfReader::Read(rtf, document).Ok());
    const QStringList description = DescribeDocument(document);
    const QString text = description.join('\n');
    QVERIFY2(text.contains("tabela 2x3"), qPrintable(text));
    // Cells are numbered from zero, so [1,2] is the third cell of the second row, the one holding
    // C2.
    QVERIFY(text.contains("[1,2] P"));
    QVERIFY(text.contains("\"C2\""));
    QCOMPARE(document.toPlainText().count("Depois"), 1);
    // The quote mark right before Um also shows that the "1." of \listtext did not become text.
    QVERIFY(text.contains(QStringLiteral("list=%1 page=0\n  \"Um\"").arg(int(QTextListFormat::ListDecimal))));
    QVERIFY(text.contains(QStringLiteral("list=%1 page=0\n  \"Ponto\"").arg(int(QTextListFormat::ListDisc))));
    QVERIFY2(text.contains("[imagem 2x2 em 2x2 pt, pixel ffff0000]"), qPrintable(text));
    // The picture is given twice, in \shppict and as the older \nonshppict copy, and must come in
    // once.
    QCOMPARE(text.count("[imagem"), 1);
}

// A photo kept as its JPEG bytes is written as those bytes (a JPEG
// picture), not decoded and re-encoded; read back, it is the same picture.
void TestRtfLayer::writesJpegPicturesAsTheyAre()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "JPG"));
    }
    QVERIFY(RtfWriter::IsJpeg(jpeg));
    QTextDocument holder;
    // The resource is the byte array itself, not a QImage, so the writer can get at the original
    // JPEG bytes.
    holder.addResource(QTextDocument::ImageResource, QUrl("foto"), jpeg);
    QTextImageFormat format;
    format.setName("foto");
    format.setWidth(32);
    format.setHeight(24);
    QTextCursor(&holder).insertImage(format);
    const QByteArray written = RtfWriter::Write(holder);
    // \picw and \pich are the image's own pixels, while the goals are the shown size in twips, 20
    // to the point: 32 gives 640 and 24 gives 480.
    QVERIFY2(written.contains("{\\pict\\jpegblip\\picw8\\pich6\\picwgoal640\\pichgoal480\n"), written.constData());
    QVERIFY(!written.contains("pngblip"));
    const QByteArray sizeWords = "\\pichgoal480\n";
    // The hex digits run from the end of the size words to the closing brace, and the line breaks
    // among them are taken out before decoding.
    QByteArray hex = written.mid(written.indexOf(sizeWords) + sizeWords.size());
    hex = hex.left(hex.indexOf('}')).replace('\n', QByteArray());
    QCOMPARE(QByteArray::fromHex(hex), jpeg);
    QTextDocument document;
    QVERIFY(RtfReader::Read(written, document).Ok());
    QVERIFY2(DescribeDocument(document).join('\n').contains("[imagem 8x6 em 32x24 pt"),
             qPrintable(DescribeDocument(document).join('\n')));
}

// An empty text means that the text is not checked for that row, as in "huge parameters", where
// just the status and the round trip count.
void TestRtfLayer::badInputGivesTheReadableTextOrAnError_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << Status::NotRtf << QString();
    QTest::newRow("not rtf") << QByteArray("texto simples") << Status::NotRtf << QString();
    QTest::newRow("truncated") << QByteArray("{\\rtf1{\\b Ol\\'e1 mun") << Status::Incomplete << QStringLiteral("Olá mun");
    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 abc\\par") << Status::Incomplete
                                                 << QStringLiteral("abc");
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 abc\\") << Status::Incomplete << "abc";
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 abc\\'e") << Status::Incomplete << "abc";
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}} b") << Status::Read << "a";
    // Three groups are opened and one is closed. The text of the open ones is kept, and the status
    // tells that the end is missing.
    QTest::newRow("unbalanced inner groups") << QByteArray("{\\rtf1 a{\\b b{\\i c}") << Status::Incomplete << "abc";
    QTest::newRow("huge nesting") << "{\\rtf1 antes" + QByteArray(100000, '{') + "x" << Status::TooDeep << "antes";
    // A bad escape is dropped together with its two characters, so the zz does not show up as
    // text.
    QTest::newRow("bad hex digits") << QByteArray("{\\rtf1 a\\'zzb}") << Status::Read << "ab";
    QTest::newRow("huge parameters") << QByteArray("{\\rtf1\\fs99999999999999\\uc999999 a\\u99999999999 b\\cf-5 c}")
                                     << Status::Read << QString();
    QTest::newRow("bin past the end") << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin999999 xyz") << Status::Incomplete
                                      << "a";
    QTest::newRow("broken picture") << QByteArray("{\\rtf1 a{\\pict\\jpegblip ffd8ffe0 0010}b}") << Status::Read << "ab";
    QTest::newRow("overlong control word") << "{\\rtf1 a\\" + QByteArray(5000, 'x') + " b}" << Status::Read << "ab";
    QByteArray garbage("{\\rtf1 ok ");
    // As 7919 is odd, 256 steps in a row give each byte value once, so 4096 steps hold braces,
    // backslashes and zero bytes 16 times each. The sequence starts 13, 252 and is the same on
    // each run, so a failure can be repeated.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 256);
    QTest::newRow("binary garbage") << garbage << Status::Incomplete << QString();
    QTest::newRow("control bytes written as hex") << QByteArray("{\\rtf1 a\\'01\\'1fb}") << Status::Read << "ab";
    QTest::newRow("page break inside a table")
        << QByteArray("{\\rtf1\\trowd\\cellx100\\pard\\intbl a\\cell\\page\\pard\\intbl b\\cell\\row}") << Status::Read
        << "\na\nb"; // a table always has a paragraph before it
    QTest::newRow("table words out of place") << QByteArray("{\\rtf1 \\cell\\row\\cell x\\row\\intbl y}") << Status::Read
                                              << QString();
}

void TestRtfLayer::badInputGivesTheReadableTextOrAnError()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Status, status);
    QFETCH(QString, text);
    QTextDocument document;
    const RtfReadResult result = RtfReader::Read(rtf, document);
    QCOMPARE(result.status, status);
    QCOMPARE(result.Ok(), result.message.isEmpty());
    // Compares the beginning alone, so a row does not fail on text that follows the expected part.
    if (!text.isEmpty())
        QVERIFY2(document.toPlainText().startsWith(text), qPrintable(document.toPlainText()));
    // Whatever was read can be written and read again.
    QTextDocument again;
    // Runs for the failed reads too: whatever they left in the document, even nothing, must be
    // writable as valid RTF.
    QVERIFY(RtfReader::Read(RtfWriter::Write(document), again).Ok());
    QCOMPARE(again.toPlainText(), document.toPlainText());
}

void TestRtfLayer::plainTextForSearches_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("rtf") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b Gl\\'f3ria\\b0\\par a Deus}")
                         << QStringLiteral("Glória\na Deus");
    QTest::newRow("utf-8 text") << QByteArray("Glória") << QStringLiteral("Glória");
    // Byte f3 followed by r is not valid UTF-8, so the text has to be taken as windows-1252, where
    // f3 is ó.
    QTest::newRow("windows-1252 text") << QByteArray("Gl\xf3ria") << QStringLiteral("Glória");
}

void TestRtfLayer::plainTextForSearches()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QCOMPARE(RtfPlainText::FromStored(stored), text);
}

void TestRtfLayer::tableToRtf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("bold");
    QTest::newRow("empty") << QString() << QString() << false;
    QTest::newRow("NULL") << QStringLiteral("NULL") << QString() << false;
    QTest::newRow("null in any case") << QStringLiteral("nUlL") << QString() << false;
    // Braces within ordinary text do not make it RTF and must come through unchanged.
    QTest::newRow("plain lines") << QStringLiteral("um\ndois {x}") << QStringLiteral("um\ndois {x}") << false;
    QTest::newRow("formatted") << QStringLiteral("{\\rtf1 {\\b Sant\\'e9}}") << QStringLiteral("Santé") << true;
    // Here é and Ω stand in the RTF as characters rather than escapes, and both must survive the
    // way to the reader.
    QTest::newRow("formatted with characters outside the code page")
        << QStringLiteral("{\\rtf1 {\\b Santé Ω}}") << QStringLiteral("Santé Ω") << true;
}

void TestRtfLayer::tableToRtf()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(bool, bold);
    QTextDocument document;
    // Old content makes sure that the call replaces the document; otherwise the empty and NULL
    // rows would pass without anything being done.
    document.setPlainText("antes");
    QVERIFY(TableToRTF(text, document).Ok());
    QCOMPARE(document.toPlainText(), plain);
    // An empty block has no fragment, so atEnd is tested before fragment() is used, and such a
    // document counts as not bold.
    const QTextBlock::iterator first = document.lastBlock().begin();
    QCOMPARE(!first.atEnd() && first.fragment().charFormat().fontWeight() >= QFont::Bold, bold);
}

// Runs under QCoreApplication and needs no display. Keep to QImage in these tests, since QPixmap
// needs a QGuiApplication.
QTEST_GUILESS_MAIN(TestRtfLayer)
#include "tst_RtfLayer.moc"
