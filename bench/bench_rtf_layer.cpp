/*
 * Times the RTF reader and writer against Qt's own HTML import and export of the same document.
 * One generated document is built once and kept as a live QTextDocument, as RTF bytes and as an
 * HTML string. The read benchmarks parse the two texts and the write benchmarks serialise the live
 * document, so both formats carry the same content. The benchmarks share that document and none of
 * them edits it, which keeps their order irrelevant.
 */
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"

#include "BenchRatio.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <benchmark/benchmark.h>

namespace {

// A long order of service of about 5 MB of RTF: titled parts, liturgy lines
// in bold, readings in italic, bulleted announcements and a table of hymns,
// over and over, with the accents of Portuguese text.
struct OrderOfService
{
    QTextDocument document;
    QByteArray rtf;
    QString html;

    OrderOfService()
    {
        QTextCursor cursor(&document);
        QTextCharFormat plain;
        plain.setFontFamilies({QStringLiteral("Arial")});
        plain.setFontPointSize(12);
        QTextCharFormat bold = plain;
        bold.setFontWeight(QFont::Bold);
        QTextCharFormat italic = plain;
        italic.setFontItalic(true);
        italic.setForeground(QColor(0, 0, 128));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        // The size tested here is that of the last RTF snapshot, which is refreshed after every
        // twentieth part (19, 39, ...), because each snapshot serialises the whole document again.
        // At least 20 parts are therefore built, and the text can pass 5 MB by up to 20 parts.
        for (int part = 0; rtf.size() < 5 * 1024 * 1024; ++part) {
            cursor.insertBlock(centred);
            cursor.insertText(QStringLiteral("Culto de adoração nº %1").arg(part), bold);
            for (int line = 0; line < 12; ++line) {
                cursor.insertBlock(QTextBlockFormat());
                cursor.insertText(QStringLiteral("Prelúdio %1: ").arg(line), bold);
                cursor.insertText(QStringLiteral("Leitura bíblica de Êxodo, capítulo %1, versículos 1 a 12; "
                                                 "oração de confissão e louvor congregacional. ").arg(line),
                                  italic);
                cursor.insertText(QStringLiteral("A congregação permanece de pé enquanto o coral canta."), plain);
            }
            cursor.insertBlock(QTextBlockFormat());
            cursor.createList(bullets);
            cursor.insertText(QStringLiteral("Reunião de oração às 19h30"), plain);
            // Without a format argument the new block inherits the current one, list membership
            // included, so this line becomes the second bullet. The default format passed after it
            // ends the list before the table.
            cursor.insertBlock();
            cursor.insertText(QStringLiteral("Ensaio do coral no sábado"), plain);
            cursor.insertBlock(QTextBlockFormat());
            QTextTable *table = cursor.insertTable(3, 2);
            // Cells are filled row by row: cell 5 is row 2, column 1, and in part 2 it reads "Hino
            // 17" (2 * 6 + 5).
            for (int cell = 0; cell < 6; ++cell)
                table->cellAt(cell / 2, cell % 2).firstCursorPosition().insertText(
                    QStringLiteral("Hino %1").arg(part * 6 + cell), plain);
            cursor = table->lastCursorPosition();
            // Steps out of the last cell to the block after the table; otherwise the next part
            // would be nested inside that cell.
            cursor.movePosition(QTextCursor::NextBlock);
            if (part % 20 == 19)
                rtf = RtfWriter::Write(document);
        }
        rtf = RtfWriter::Write(document);
        html = document.toHtml();
    }
};

OrderOfService &order()
{
    static OrderOfService order;
    return order;
}

void BM_RtfRead(benchmark::State &state)
{
    const QByteArray &rtf = order().rtf;
    for (auto _ : state) {
        // A new document for each pass keeps text from piling up; its construction and destruction
        // are timed in both read benchmarks.
        QTextDocument document;
        RtfReader::Read(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["MB"] = rtf.size() / 1048576.0;
}

// The bare thing: the text document's own HTML reader on the same text.
void BM_HtmlRead(benchmark::State &state)
{
    const QString &html = order().html;
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(html);
        benchmark::DoNotOptimize(document.characterCount());
    }
    // QString holds UTF-16, two bytes per unit, so 1,048,576 units count as 2 MB.
    state.counters["MB"] = html.size() * 2 / 1048576.0;
}

void BM_RtfWrite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfWriter::Write(order().document));
}

void BM_HtmlWrite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(order().document.toHtml());
}

void Shape(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond);
    BenchRatio::Repeated(b);
}

BENCHMARK(BM_RtfRead)->Apply(Shape);
BENCHMARK(BM_HtmlRead)->Apply(Shape);
BENCHMARK(BM_RtfWrite)->Apply(Shape);
BENCHMARK(BM_HtmlWrite)->Apply(Shape);

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run(argc, argv, [] { order(); },
                           {{"reading a 5 MB order of service", "BM_RtfRead", "BM_HtmlRead",
                             "for information: QTextDocument::setHtml of the same text, another format's reader", 0,
                             "ms"},
                            {"writing a 5 MB order of service", "BM_RtfWrite", "BM_HtmlWrite",
                             "for information: QTextDocument::toHtml of the same text, another format's writer", 0,
                             "ms"}});
}
