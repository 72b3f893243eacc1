/*
 * Checks that AtomicFileWriter swaps a whole file in one step and leaves the old one untouched
 * when anything stops it earlier. Each test builds its files in a temporary folder of its own,
 * runs the writer or one of its static shortcuts, then reads the result back from disk. Three of
 * the tests also list the folder, because a leftover temporary file counts as a failure even when
 * the target is right.
 */
#include "core/helpers/AtomicFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestAtomicFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheTargetWhole();
    void targetStaysUntilCommit();
    void failureLeavesTheTargetAsItWas();
    void copyKeepsPermissionsAndTime();

private:
    // Gives an empty array both for an empty file and for one that cannot be opened, so the tests
    // compare against non-empty content.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed QVERIFY here leaves only this helper; the calling test runs on. The file is closed
    // on return, so the data is on disk for the next step.
    static void write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // Every file of the folder: no temporary file may be left behind.
    static QStringList files(const QTemporaryDir &dir)
    {
        // Hidden is needed because a name starting with a dot would otherwise escape the listing
        // on Unix.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

void TestAtomicFileWriter::replacesTheTargetWhole()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Quorvelle.ini"));
    // Longer than the new text, so old bytes left at the end would break the comparison.
    write(target, QByteArray(4096, 'x'));
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::WriteGroup | QFileDevice::ReadOther);
    // Read back instead of reusing the constants, since the platform may report more or fewer
    // flags than were set.
    const QFileDevice::Permissions before = QFileInfo(target).permissions();
    QString error;
    QVERIFY(AtomicFileWriter::WriteFile(target, "[BD]\r\nCaminho=Quorvelle.mdb\r\n", &error));
    QCOMPARE(read(target), QByteArray("[BD]\r\nCaminho=Quorvelle.mdb\r\n"));
    QCOMPARE(QFileInfo(target).permissions(), before);
    QCOMPARE(files(dir), QStringList{QStringLiteral("Quorvelle.ini")});
    // A new file gets the usual permissions, not those of a private temporary file.
    const QString fresh = dir.filePath(QStringLiteral("Novo.ini"));
    QVERIFY(AtomicFileWriter::WriteFile(fresh, "a"));
    QVERIFY(QFileInfo(fresh).permissions() & QFileDevice::ReadGroup);
}

void TestAtomicFileWriter::targetStaysUntilCommit()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("QuorvelleRemoto.ini"));
    write(target, "bom");
    {
        // The inner block ends the writer's life before the last checks, so its destructor has to
        // remove the temporary file.
        AtomicFileWriter writer(target);
        QVERIFY(!writer.TemporaryPath().isEmpty());
        // The temporary file must share the target's folder: a rename is atomic only within one
        // file system.
        QCOMPARE(QFileInfo(writer.TemporaryPath()).absolutePath(), QFileInfo(target).absolutePath());
        QVERIFY(writer.Write("metade"));
        QCOMPARE(read(target), QByteArray("bom"));
        // Dropped without Commit: as if the program had been killed here.
    }
    QCOMPARE(read(target), QByteArray("bom"));
    QCOMPARE(files(dir), QStringList{QStringLiteral("QuorvelleRemoto.ini")});
}

void TestAtomicFileWriter::failureLeavesTheTargetAsItWas()
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("naoexiste/Quorvelle.ini"));
    // The folder does not exist, so no temporary file can be made. The constructor reports this
    // through an empty path, and the later calls return false.
    AtomicFileWriter writer(missingFolder);
    QVERIFY(writer.TemporaryPath().isEmpty());
    QVERIFY(!writer.Write("x"));
    QVERIFY(!writer.Commit());
    QVERIFY(!writer.ErrorString().isEmpty());
    QString error;
    QVERIFY(!AtomicFileWriter::WriteFile(missingFolder, "x", &error));
    QVERIFY(!error.isEmpty());
    // A copy from a file that is not there never touches the destination.
    const QString target = dir.filePath(QStringLiteral("QuorvelleVersaoAnterior.ini"));
    write(target, "cópia boa");
    QVERIFY(!AtomicFileWriter::CopyFile(dir.filePath(QStringLiteral("sumiu.ini")), target));
    QCOMPARE(read(target), QByteArray("cópia boa"));
    QCOMPARE(files(dir), QStringList{QStringLiteral("QuorvelleVersaoAnterior.ini")});
}

void TestAtomicFileWriter::copyKeepsPermissionsAndTime()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Upfetcher"));
    const QString destination = dir.filePath(QStringLiteral("copia/Upfetcher"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("copia")));
    // The distinct ending shows that the last bytes of a large file arrive too.
    const QByteArray data = QByteArray(200000, 'q') + "fim";
    write(source, data);
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Whole seconds in UTC, so neither coarse file times nor the local zone disturb the
    // comparison. The time is set after the content, because writing would change it again.
    const QDateTime modified = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    write(destination, "antigo");
    QVERIFY(AtomicFileWriter::CopyFile(source, destination));
    QCOMPARE(read(destination), data);
    QCOMPARE(QFileInfo(destination).permissions(), QFileInfo(source).permissions());
    QCOMPARE(QFileInfo(destination).lastModified().toUTC(), modified);
}

QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "tst_AtomicFileWriter.moc"
