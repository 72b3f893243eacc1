/*
 * Drives four helpers of U_OV_Arquivos with real files in a temporary folder and a
 * RecordingProcessService in place of the desktop. The folder gives the helpers something to find,
 * with and without the executable bit, while the service keeps each request in calls and returns
 * the result a test has set. The tests then compare the returned bool, the message left in erro
 * and the recorded calls, so a refusal must also show that nothing was asked of the service. Files
 * have to be written before the helper runs, since existence and permissions decide the outcome.
 * RetiraZerosAEsquerda is plain text work and needs neither files nor service.
 */
#include "core/frames/U_OV_Arquivos.h"
#include "core/services/RecordingProcessService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Opening paths that come from records and settings: documents and folders
// reach the desktop's opener, programs and desktop entries never do.
class tst_ExecFile : public QObject
{
    Q_OBJECT

private slots:
    void opensOnlyDocumentsAndFolders_data();
    void opensOnlyDocumentsAndFolders();
    void execAndWaitPassesArgumentsAsTheyAre();
    void opensWithTheChosenProgram_data();
    void opensWithTheChosenProgram();
    void leadingZeros_data();
    void leadingZeros();

private:
    // Returns void because QVERIFY leaves the enclosing function with a bare return. The
    // executable bit is added to the permissions the new file already has, so reading and writing
    // stay as they were.
    static void write(const QString &path, const QByteArray &content, bool executable)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
};

void tst_ExecFile::opensOnlyDocumentsAndFolders_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("message"); // start of the message; empty on success

    QTest::newRow("document") << "Carta.rtf" << true << "";
    QTest::newRow("name with blanks and an apostrophe") << "Carta d'Ana.txt" << true << "";
    QTest::newRow("folder") << "Fotos" << true << "";
    // The message depends on what is absent. Here the parent folder exists, so the file is
    // reported; the two rows below, a trailing slash and an absent parent, report the path
    // instead.
    QTest::newRow("missing file") << "Nenhum.doc" << false << "O arquivo especificado não foi encontrado.";
    QTest::newRow("missing folder") << "Nenhuma/" << false << "O caminho especificado não foi encontrado.";
    QTest::newRow("file in a missing folder") << "Nenhuma/Carta.rtf" << false << "O caminho especificado não foi encontrado.";
    QTest::newRow("empty path") << "" << false << "O caminho especificado não foi encontrado.";
    QTest::newRow("executable") << "instala.sh" << false << "O arquivo \"";
    // Written without the executable bit, so the refusal has to come from something other than
    // permissions.
    QTest::newRow("desktop entry") << "Abrir.desktop" << false << "O arquivo \"";
}

void tst_ExecFile::opensOnlyDocumentsAndFolders()
{
    QFETCH(QString, relative);
    QFETCH(bool, opened);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    write(root + "Carta.rtf", "{\\rtf1 Ola}", false);
    write(root + "Carta d'Ana.txt", "Ola", false);
    write(root + "instala.sh", "#!/bin/sh\ntouch hacked\n", true);
    write(root + "Abrir.desktop", "[Desktop Entry]\nExec=touch hacked\n", false);
    QVERIFY(QDir(root).mkdir("Fotos"));

    RecordingProcessService processes;
    // Starts with a text so that success has to clear it and a failure has to replace it.
    QString erro = QStringLiteral("antes");
    // The empty row must stay empty: with root in front it would name the temporary folder, which
    // exists and would be opened.
    const QString path = relative.isEmpty() ? QString() : root + relative;
    QCOMPARE(U_OV_Arquivos::ExecFile(processes, path, erro), opened);
    if (opened) {
        QVERIFY(erro.isEmpty());
        QCOMPARE(processes.calls.size(), 1);
        QCOMPARE(processes.calls.first().what, QStringLiteral("open"));
        QCOMPARE(processes.calls.first().program, QFileInfo(path).absoluteFilePath());
    } else {
        // Only the start is compared, which keeps the rest of the wording out of the test.
        QVERIFY2(erro.startsWith(message), qPrintable(erro));
        QVERIFY(processes.calls.isEmpty());
    }
}

void tst_ExecFile::execAndWaitPassesArgumentsAsTheyAre()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("Locsetter");
    RecordingProcessService processes;
    // The file does not exist yet, so the call must fail before the service is reached.
    QVERIFY(!U_OV_Arquivos::ExecAndWait(processes, program, {}));
    QVERIFY(processes.calls.isEmpty());
    // Empty content is enough, because the program only has to exist and be executable.
    write(program, "", true);
    // Blanks, a semicolon and quotes would be split or interpreted by a shell; the recorded list
    // must equal this one item by item.
    const QStringList arguments = {"-a", "b c; rm -rf ~", "\"d\""};
    QVERIFY(U_OV_Arquivos::ExecAndWait(processes, program, arguments));
    QCOMPARE(processes.calls.size(), 1);
    QCOMPARE(processes.calls.first().what, QStringLiteral("run"));
    QCOMPARE(processes.calls.first().arguments, arguments);
    processes.exitCode = -1;  // it could not be started
    QVERIFY(!U_OV_Arquivos::ExecAndWait(processes, program, {}));
}

void tst_ExecFile::opensWithTheChosenProgram_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("starts");   // whether the program can be started at all
    QTest::addColumn<QString>("message"); // start of the message; empty on success

    QTest::newRow("document, path as one argument") << "Cifra d'Ana; rm -rf ~.rtf" << "editor" << true << "";
    // The single failure that happens after the checks on both paths: the request reaches the
    // service, which answers false.
    QTest::newRow("program that cannot start") << "Cifra d'Ana; rm -rf ~.rtf" << "editor" << false
                                                << "Não foi possível iniciar o programa";
    // The program is a file that exists but was written without the executable bit.
    QTest::newRow("program not executable") << "Cifra d'Ana; rm -rf ~.rtf" << "Carta.rtf" << true << "O arquivo \"";
    QTest::newRow("missing program") << "Cifra d'Ana; rm -rf ~.rtf" << "nenhum" << true << "O arquivo \"";
    QTest::newRow("document that is a program") << "instala.sh" << "editor" << true << "O arquivo \"";
    QTest::newRow("missing document") << "Nenhum.rtf" << "editor" << true << "O arquivo especificado não foi encontrado.";
    // Unlike ExecFile, which accepts a folder, opening with a chosen program refuses it.
    QTest::newRow("folder") << "Fotos" << "editor" << true << "O arquivo \"";
}

void tst_ExecFile::opensWithTheChosenProgram()
{
    QFETCH(QString, document);
    QFETCH(QString, program);
    QFETCH(bool, starts);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    write(root + "Cifra d'Ana; rm -rf ~.rtf", "{\\rtf1 G D}", false);
    write(root + "Carta.rtf", "{\\rtf1 Ola}", false);
    write(root + "instala.sh", "#!/bin/sh\n", true);
    write(root + "editor", "#!/bin/sh\n", true);
    QVERIFY(QDir(root).mkdir("Fotos"));

    RecordingProcessService processes;
    processes.startResult = starts;
    QString erro;
    const bool opened = U_OV_Arquivos::ExecFileCom(processes, root + program, root + document, erro);
    // An empty message column doubles as the expected success, so the rows need no separate column
    // for it.
    QCOMPARE(opened, message.isEmpty());
    QVERIFY2(message.isEmpty() ? erro.isEmpty() : erro.startsWith(message), qPrintable(erro));
    // A start is recorded on success and also when the service refuses it. With starts true and a
    // message expected, the paths themselves were rejected and calls must be empty.
    if (message.isEmpty() || !starts) {
        QCOMPARE(processes.calls.size(), 1);
        QCOMPARE(processes.calls.first().what, QStringLiteral("start"));
        QCOMPARE(processes.calls.first().program, root + program);
        // One element holding the whole path, although the name has blanks, an apostrophe and a
        // semicolon.
        QCOMPARE(processes.calls.first().arguments, QStringList{root + document});
    } else {
        QVERIFY(processes.calls.isEmpty());
    }
}

void tst_ExecFile::leadingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zeros") << "000120" << "120";
    // Nothing is kept for a text of zeros: "0000" gives an empty text, not "0".
    QTest::newRow("all zeros") << "0000" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("none") << "12" << "12";
    // Stripping stops at the first character that is not a zero, so "0102" loses one zero and
    // keeps the other.
    QTest::newRow("inner zeros kept") << "0102" << "102";
}

void tst_ExecFile::leadingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(U_OV_Arquivos::RetiraZerosAEsquerda(text), expected);
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_ExecFile)
#include "tst_ExecFile.moc"
