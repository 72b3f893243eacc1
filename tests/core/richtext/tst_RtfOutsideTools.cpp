/*
 * Exchanges RTF with other programs in both directions and compares the results through WordsOf.
 * Stored samples are found through the QUORVELLE_SOURCE_DIR environment variable, each .rtf beside
 * a .txt with its expected text. The other way round, the sample document is written to a
 * temporary folder, turned into HTML by unrtf and loaded by Qt. A missing sample or a missing
 * unrtf makes the test fail, not skip.
 */
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"

#include "support/DocumentDescription.h"
#include "support/SampleDocument.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

// The reader against files that other programs wrote, and the writer against
// a reader that is not ours.
class TestRtfOutsideTools : public QObject
{
    Q_OBJECT

private slots:
    void readsFilesOfOtherPrograms_data();
    void readsFilesOfOtherPrograms();
    void unrtfReadsOurFiles();

private:
    // Gives an empty array when the file cannot be opened, so callers have to check for that.
    static QByteArray sample(const QString &name)
    {
        QFile file(qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + "/tests/core/richtext/data/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void TestRtfOutsideTools::readsFilesOfOtherPrograms_data()
{
    // The column value is part of the file names, as in culto-pandoc.rtf, so its letter case
    // matters on Linux.
    QTest::addColumn<QString>("program");
    QTest::newRow("pandoc") << QStringLiteral("pandoc");
    QTest::newRow("LibreOffice") << QStringLiteral("libreoffice");
}

void TestRtfOutsideTools::readsFilesOfOtherPrograms()
{
    QFETCH(QString, program);
    const QByteArray rtf = sample("culto-" + program + ".rtf");
    const QString expected = QString::fromUtf8(sample("culto-" + program + ".txt"));
    QVERIFY(!rtf.isEmpty() && !expected.isEmpty());
    QTextDocument document;
    const RtfReadResult result = RtfReader::Read(rtf, document);
    QVERIFY2(result.Ok(), qPrintable(result.message));
    QCOMPARE(WordsOf(document.toPlainText()), WordsOf(expected));

    const QString description = DescribeDocument(document).join('\n');
    // Takes what follows the quoted word up to the end of its line and looks for the bold flag
    // there, so bold text elsewhere does not count. From a line such as "Prelúdio" Arial 12pt b
    // v=0 the part searched is Arial 12pt b v=0.
    QVERIFY2(description.contains(QStringLiteral("\"Prelúdio\" ")) &&
                 description.section(QStringLiteral("\"Prelúdio\" "), 1).section('\n', 0, 0).contains(" b "),
             qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral(" i v=0 fg=")), "the italic word stays italic");
    QVERIFY2(description.contains(QStringLiteral("tabela 3x2")), qPrintable(description));
}

namespace {

// The text of a document as a reader that writes list numbers shows it.
QString textWithListNumbers(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextList *list = block.textList();
        // Bullets get no prefix; itemNumber counts from zero, so the first item of a decimal list
        // becomes "1. ".
        const bool numbered = list && list->format().style() == QTextListFormat::ListDecimal;
        lines << (numbered ? QString::number(list->itemNumber(block) + 1) + ". " : QString()) + block.text();
    }
    return lines.join('\n');
}

} // namespace

void TestRtfOutsideTools::unrtfReadsOurFiles()
{
    const QString unrtf = QStandardPaths::findExecutable("unrtf");
    QVERIFY2(!unrtf.isEmpty(), "unrtf (Debian package unrtf) is needed by this test");
    QTextDocument document;
    BuildSampleDocument(document);
    QTemporaryDir folder;
    QFile file(folder.filePath("culto.rtf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(RtfWriter::Write(document));
    // Closing flushes the buffered bytes to disk before the other process opens the file.
    file.close();
    // unrtf's HTML keeps every character (its plain text is Latin-1 only).
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(unrtf, {"--html", "--nopict", file.fileName()});
    // Also false when the program could not be started, so the exit code is looked at only after a
    // real run.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QTextDocument fromUnrtf;
    fromUnrtf.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    QCOMPARE(WordsOf(fromUnrtf.toPlainText()), WordsOf(textWithListNumbers(document)));
}

QTEST_GUILESS_MAIN(TestRtfOutsideTools)
#include "tst_RtfOutsideTools.moc"
