/*
 * Builds a MenuBackUp over a fixture's services, triggers its actions, and judges them by their
 * effects: the backup file, the log, the recorded process calls and a count of window closings.
 * Each test makes its own fixture first and then its Menu, because the menu's context holds
 * pointers into the fixture. The restore cases come from a data table, one row for each way the
 * command can end.
 */
#include "support/BackUpFixture.h"

#include "core/services/RecordingProcessService.h"
#include "mainwindow/backup/MenuBackUp.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>

// The backup and restore commands as the user reaches them.
class tst_MenuBackUp : public QObject
{
    Q_OBJECT

private slots:
    void comandosNoMenuENaBarra();
    void semPermissaoNadaAcontece();
    void recuperacao_data();
    void recuperacao();
};

namespace {

// The order of the fields matters: `menu` comes after the QMenu, the toolbar and the process
// service it is given, so it is destroyed before them. The closing callback captures `this`, so a
// Menu has to stay where it was built.
struct Menu
{
    explicit Menu(BackUpFixture &f)
    {
        MenuBackUp::Contexto c;
        c.backUp = f.backUp.get();
        c.permissoes = &f.sessao->Permissoes();
        c.messages = &f.messages;
        c.processes = &processes;
        c.programFolder = f.pasta();
        c.fechaJanela = [this] { ++closes; };
        menu = std::make_unique<MenuBackUp>(std::move(c), &utilitarios, &toolBar);
    }

    // Finds the action by object name among the menu's children, so a renamed action gives null.
    // The first test checks the five names; the others trigger without checking.
    QAction *action(const char *name) { return utilitarios.findChild<QAction *>(QString::fromLatin1(name)); }

    QMenu utilitarios;
    QToolBar toolBar;
    RecordingProcessService processes;
    std::unique_ptr<MenuBackUp> menu;
    int closes = 0;
};

} // namespace

void tst_MenuBackUp::comandosNoMenuENaBarra()
{
    BackUpFixture f;
    Menu m(f);
    QAction *both = m.action("actBackUpAmbos");
    QVERIFY(both);
    QCOMPARE(both->toolTip(), QStringLiteral("Realiza o backup do banco de dados e dos arquivos"));
    QVERIFY(m.toolBar.actions().contains(both));
    for (const char *name : {"actBackUpBD", "actBackUpArquivos", "actRestoreBD", "actRestoreArquivos"})
        QVERIFY2(m.action(name), name);
    m.menu->SetNavegando(false);
    QVERIFY(!both->isEnabled());
    m.menu->SetNavegando(true);
    QVERIFY(both->isEnabled());

    f.messages.answerFile(QString()); // the files half is cancelled
    both->trigger();
    // One trigger covers both halves: the database copy is there although the files half was given
    // up.
    QVERIFY(QFile::exists(f.pastaDoBackUp() + QStringLiteral("/QuorvelleBkp.mdb")));
    QVERIFY(f.backUp->Log().contains(QStringLiteral("Backup dos arquivos interrompido pelo usuário.")));
}

void tst_MenuBackUp::semPermissaoNadaAcontece()
{
    BackUpFixture f;
    Menu m(f);
    // Permissions are withdrawn after the menu is built, through the object its context points to,
    // so the refusal has to follow the state at trigger time.
    static_cast<TPermissoesFixas &>(f.sessao->Permissoes()).SetTodas(false);
    m.action("actBackUpAmbos")->trigger();
    m.action("actRestoreBD")->trigger();
    QVERIFY(!QFile::exists(f.pastaDoBackUp() + QStringLiteral("/QuorvelleBkp.mdb")));
    QVERIFY(m.processes.calls.isEmpty());
    QCOMPARE(m.closes, 0);
}

void tst_MenuBackUp::recuperacao_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("closes");

    // Only the last row closes the window. In the failed start the program is installed and the
    // answer is yes, so one process call goes with zero closings.
    QTest::newRow("banco, programa ausente") << QByteArray("actRestoreBD") << false << int(MessageService::mrYes) << true << 0;
    QTest::newRow("arquivos, não") << QByteArray("actRestoreArquivos") << true << int(MessageService::mrNo) << true << 0;
    QTest::newRow("banco, falha ao iniciar") << QByteArray("actRestoreBD") << true << int(MessageService::mrYes) << false << 0;
    QTest::newRow("arquivos, iniciado") << QByteArray("actRestoreArquivos") << true << int(MessageService::mrYes) << true << 1;
}

// The main window closes only once the restore program runs.
void tst_MenuBackUp::recuperacao()
{
    QFETCH(QByteArray, action);
    QFETCH(bool, installed);
    QFETCH(int, answer);
    QFETCH(bool, starts);
    QFETCH(int, closes);
    BackUpFixture f;
    Menu m(f);
    // The program needs a file with the owner's execute permission. `pasta()` is joined to the
    // name directly, so it has to end in a separator.
    if (installed) {
        f.escreve("Restorix", "#!/bin/sh\n");
        QFile(f.pasta() + "Restorix").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Replies are set before the trigger, because the command has run to its end when `trigger()`
    // returns.
    m.processes.startResult = starts;
    f.messages.answerDialog(answer);
    m.action(action.constData())->trigger();
    QCOMPARE(m.closes, closes);
    QCOMPARE(m.processes.calls.size(), installed && answer == MessageService::mrYes ? 1 : 0);
    if (!installed)
        QVERIFY(f.messages.lastText().contains(QStringLiteral("não foi encontrado")));
}

QTEST_MAIN(tst_MenuBackUp)
#include "tst_MenuBackUp.moc"
