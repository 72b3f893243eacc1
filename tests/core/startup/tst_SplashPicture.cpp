/*
 * Checks which start-up picture SplashPicture::Choose picks from the ini files of a program
 * folder. Each data row gives the texts of up to three files and the expected picture; the test
 * writes them into two temporary folders, then passes Choose the program folder alone. A secondary
 * station's local file names the other folder, so that one is reachable only through the text.
 */
#include "core/startup/SplashPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The return type has to stay void, because QVERIFY leaves the function through a bare return when
// the file can't be opened.
void write(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The bool becomes a digit: importFlag(true) ends in "ImportouInfoMusicasKTV=1", importFlag(false)
// in "=0".
QString importFlag(bool imported)
{
    return QStringLiteral("[ImportacaoMusicas]\nImportouInfoMusicasKTV=%1\n").arg(imported ? 1 : 0);
}

} // namespace

class TestSplashPicture : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

void TestSplashPicture::choose_data()
{
    // Texts of the local file, the shared file of the program folder and the
    // shared file of the principal station's folder; an empty text writes no file.
    // "<principal>" in the local text stands for the principal station's folder.
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("sharedHere");
    QTest::addColumn<QString>("sharedPrincipal");
    QTest::addColumn<int>("picture");

    const QString principal = QStringLiteral("[Arquitetura]\nTipoEstacao=P\n");
    const QString secondary =
        QStringLiteral("[Arquitetura]\nTipoEstacao=S\nCaminhoPastaMaqPrincipal=<principal>\n");

    QTest::newRow("principal, partner hymnal imported")
        << principal << importFlag(true) << QString() << int(SplashPicture::PartnerHymnal);
    QTest::newRow("principal, not imported")
        << principal << importFlag(false) << QString() << int(SplashPicture::Standard);
    QTest::newRow("principal, flag missing")
        << principal << QStringLiteral("[BD]\nOpcaoBackUp=S\n") << QString() << int(SplashPicture::Standard);
    // The flag is on, but only in the folder a principal station must not read, so reading the
    // wrong folder would give PartnerHymnal.
    QTest::newRow("principal, shared file missing")
        << principal << QString() << importFlag(true) << int(SplashPicture::Standard);
    QTest::newRow("no local file: principal by default")
        << QString() << importFlag(true) << QString() << int(SplashPicture::PartnerHymnal);
    // The two shared files disagree on purpose here and in the next row, so the result shows which
    // folder was read.
    QTest::newRow("secondary reads the principal station's folder")
        << secondary << importFlag(false) << importFlag(true) << int(SplashPicture::PartnerHymnal);
    QTest::newRow("secondary, principal not imported")
        << secondary << importFlag(true) << importFlag(false) << int(SplashPicture::Standard);
    // The named folder exists but holds no shared file; the flag of 1 in the program folder must
    // not serve as a fallback.
    QTest::newRow("secondary, principal unreachable")
        << secondary << importFlag(true) << QString() << int(SplashPicture::Standard);
    // Both flags are on, so Standard can only come from the absent folder path.
    QTest::newRow("secondary without a principal folder")
        << QStringLiteral("[Arquitetura]\nTipoEstacao=S\n") << importFlag(true) << importFlag(true)
        << int(SplashPicture::Standard);
    QTest::newRow("other station kind")
        << QStringLiteral("[Arquitetura]\nTipoEstacao=X\nCaminhoPastaMaqPrincipal=<principal>\n")
        << importFlag(true) << importFlag(true) << int(SplashPicture::Standard);
}

void TestSplashPicture::choose()
{
    QFETCH(QString, local);
    QFETCH(QString, sharedHere);
    QFETCH(QString, sharedPrincipal);
    QFETCH(int, picture);

    QTemporaryDir programFolder;
    QTemporaryDir principalFolder;
    QVERIFY(programFolder.isValid() && principalFolder.isValid());
    const QString remoto = QStringLiteral("QuorvelleRemoto.ini");
    // The temporary path is known only now, so the placeholder is filled in here, on a copy
    // because replace changes the string in place.
    if (!local.isEmpty())
        write(programFolder.filePath(QStringLiteral("Quorvelle.ini")),
              QString(local).replace(QStringLiteral("<principal>"), principalFolder.path()));
    if (!sharedHere.isEmpty())
        write(programFolder.filePath(remoto), sharedHere);
    if (!sharedPrincipal.isEmpty())
        write(principalFolder.filePath(remoto), sharedPrincipal);

    QCOMPARE(int(SplashPicture::Choose(programFolder.path())), picture);
}

QTEST_GUILESS_MAIN(TestSplashPicture)
#include "tst_SplashPicture.moc"
