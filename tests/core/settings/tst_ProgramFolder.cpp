/*
 * Checks how the program's folder is turned into file paths and how the place of the shared
 * settings file is chosen. That choice is tested through three entrances: with the station type
 * and folder given as text, with both read from a local ini file on disk, and by the updater's
 * rule, which looks at the folder alone. Results are compared as text, so the folders named in the
 * tables need not exist.
 */
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void pathsUnderTheFolder();
    void sharedSettingsPath_data();
    void sharedSettingsPath();
    void sharedSettingsPathFromTheLocalFile_data();
    void sharedSettingsPathFromTheLocalFile();
    void updaterSharedSettingsPath_data();
    void updaterSharedSettingsPath();
};

void TestProgramFolder::pathsUnderTheFolder()
{
    // Without an argument the folder is the one holding the running executable. path() ends in one
    // slash whether or not the given text had it, so a file name can be appended directly.
    QCOMPARE(ProgramFolder().path(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    const ProgramFolder folder(QStringLiteral("/opt/quorvelle"));
    QCOMPARE(folder.path(), QStringLiteral("/opt/quorvelle/"));
    QCOMPARE(ProgramFolder(QStringLiteral("/opt/quorvelle/")).path(), QStringLiteral("/opt/quorvelle/"));
    QCOMPARE(folder.LocalSettingsPath(), QStringLiteral("/opt/quorvelle/Quorvelle.ini"));
    QCOMPARE(folder.filePath(QStringLiteral("Help/index.htm")), QStringLiteral("/opt/quorvelle/Help/index.htm"));
}

// The type decides first. P gives the program folder and ignores caminho; S needs a caminho that
// is not blank; the other types tried, lower-case p among them, give an empty path.
void TestProgramFolder::sharedSettingsPath_data()
{
    QTest::addColumn<QString>("tipoEstacao");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("expected");
    QTest::newRow("principal") << "P" << "/mnt/outra" << "/opt/q/QuorvelleRemoto.ini";
    QTest::newRow("secondary") << "S" << "/mnt/principal/Quorvelle" << "/mnt/principal/Quorvelle/QuorvelleRemoto.ini";
    // The slash already there must not be doubled.
    QTest::newRow("secondary, final slash") << "S" << "/mnt/p/" << "/mnt/p/QuorvelleRemoto.ini";
    QTest::newRow("secondary without folder") << "S" << "" << "";
    QTest::newRow("secondary, blank folder") << "S" << "  " << "";
    QTest::newRow("other type") << "X" << "/mnt/p" << "";
    QTest::newRow("empty type") << "" << "/mnt/p" << "";
    QTest::newRow("type is exact") << "p" << "" << "";
}

void TestProgramFolder::sharedSettingsPath()
{
    QFETCH(QString, tipoEstacao);
    QFETCH(QString, caminho);
    QFETCH(QString, expected);
    QCOMPARE(ProgramFolder(QStringLiteral("/opt/q")).SharedSettingsPath(tipoEstacao, caminho), expected);
}

void TestProgramFolder::sharedSettingsPathFromTheLocalFile_data()
{
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QString>("expected");
    // The marker stands for the temporary directory, whose path is known only at run time.
    // folder.path() replaces it and brings the final slash, so none is written here.
    QTest::newRow("empty file: principal") << QByteArray() << "<folder>QuorvelleRemoto.ini";
    QTest::newRow("secondary") << QByteArray("[Arquitetura]\nConfig=R\nTipoEstacao=S\nCaminhoPastaMaqPrincipal=/mnt/p\n")
                               << "/mnt/p/QuorvelleRemoto.ini";
    QTest::newRow("neither") << QByteArray("[Arquitetura]\nTipoEstacao=Z\n") << "";
}

void TestProgramFolder::sharedSettingsPathFromTheLocalFile()
{
    QFETCH(QByteArray, local);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    // The text goes exactly where folder looks for its local settings, and the file is closed
    // before LocalSettings reads it.
    QFile file(folder.LocalSettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(local);
    file.close();
    QCOMPARE(folder.SharedSettingsPath(LocalSettings(folder)), expected.replace(QLatin1String("<folder>"), folder.path()));
}

// This rule takes no station type. An empty or blank caminho falls back to the program folder,
// whereas SharedSettingsPath() gives an S station an empty path in the same case.
void TestProgramFolder::updaterSharedSettingsPath_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << "/mnt/p" << "/mnt/p/QuorvelleRemoto.ini";
    QTest::newRow("empty") << "" << "/opt/q/QuorvelleRemoto.ini";
    QTest::newRow("blank") << "   " << "/opt/q/QuorvelleRemoto.ini";
}

void TestProgramFolder::updaterSharedSettingsPath()
{
    QFETCH(QString, caminho);
    QFETCH(QString, expected);
    QCOMPARE(ProgramFolder(QStringLiteral("/opt/q")).UpdaterSharedSettingsPath(caminho), expected);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_ProgramFolder.moc"
