// Feeds any bytes to the RTF reader: it must never crash, hang or read out
// of bounds, and what it read must survive a write and a second read.
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_RtfReader";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    RtfReader::Read(input, document);
    QTextDocument again;
    const RtfReadResult result = RtfReader::Read(RtfWriter::Write(document), again);
    if (!result.Ok() || again.toPlainText() != document.toPlainText()) {
        std::fprintf(stderr, "read: [%s]\nread again: [%s]\n%s\n", qUtf8Printable(document.toPlainText()),
                     qUtf8Printable(again.toPlainText()), qUtf8Printable(result.message));
        std::abort();
    }
    return 0;
}
