/*
 * Starts the security module on principal and secondary stations and checks how far each start
 * gets. A test first shapes the settings files, the database file and the lock and upgrade fakes,
 * queues login answers where the start should reach the login, and then calls DataModuleCreate.
 * The result is read from Abortou, the recorded messages, the steps that ran and the files left
 * behind. The BDSendoAtualizado mark in the shared settings links the stations: the principal sets
 * it while it upgrades, and a secondary refuses to start while it stands.
 */
#include "Minisign.h"
#include "support/SecurityFixture.h"

#include "core/db/JetLockFile.h"
#include "core/security/AbortFlag.h"
#include "core/security/PasswordDigest.h"
#include "core/security/dtmSeguranca.h"
#include "core/db/DbError.h"
#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// These three texts are compared whole with what the module shows, so a change of wording there
// has to be made here as well.
const char *const kNaoAtualizado =
    "O banco de dados do QUORVELLE não foi atualizado pela máquina principal! É importante que o "
    "QUORVELLE seja executado na máquina principal antes de ser utilizado por esta estação para que "
    "a atualização do banco de dados seja realizada.";
const char *const kSendoAtualizado =
    "O arquivo de banco de dados está sendo atualizado pela máquina principal. O QUORVELLE será "
    "fechado. Tente novamente dentro de alguns minutos.";
const char *const kEmUso =
    "As atualizações necessárias não poderão ser realizadas no banco de dados até que todos os "
    "usuários fechem o QUORVELLE! Avise a todos os usuários para fecharem o QUORVELLE e tente "
    "novamente mais tarde. Após o QUORVELLE ser fechado, você verá em seguida os usuários que estão "
    "utilizando-o no Notepad. Caso queira ver com mais clareza todas as máquinas/usuários, clique no "
    "menu \"Formatar/Quebra automática de linha\"";

// Returns the number of users in a database file, or -1 if it cannot be opened or has no readable
// Usuarios table. An expected count of 1 therefore also proves that the copy is a usable database.
int usersIn(const QString &path)
{
    sqlite3 *db = nullptr;
    int count = -1;
    // Opened read-only, so that a copy that was never made is not created here by looking for it.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Count(*) FROM Usuarios", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        // SQLite accepts a null statement here, which is what a failed prepare leaves.
        sqlite3_finalize(stmt);
    }
    // Runs on the failure path too, because sqlite3_open_v2 usually hands out a handle even when
    // it reports an error.
    sqlite3_close(db);
    return count;
}

// Another station: the lock file's own test, in its mode that holds the
// database open until it is killed.
QString holderProgram()
{
    // The build folder comes from the environment. Without the variable the path would begin at
    // /tests, the holder would not start and the test that uses it would fail while waiting.
    return qEnvironmentVariable("QUORVELLE_BINARY_DIR") + QStringLiteral("/tests/core_db_tst_JetLockFile");
}

} // namespace

// The start-up of the security module on principal and secondary stations.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void principalWithoutPendingSteps();
    void principalUpgrades();
    void missingDatabaseIsLookedForBeforeOpening();
    void principalRefusesWhileALiveStationHoldsTheDatabase_data();
    void principalRefusesWhileALiveStationHoldsTheDatabase();
    void lockFileCountsOnlyLiveStations_data();
    void lockFileCountsOnlyLiveStations();
    void failedCopyBeforeUpgrading_data();
    void failedCopyBeforeUpgrading();
    void failedStepBeforeLoginEndsAndClearsTheMark();
    void olderDatabaseCopyIsUpgradedAgain();
    void secondaryRefusesAnOlderDatabaseCopy();
    void secondaryRefusesPendingSteps();
    void secondaryRefusesWhilePrincipalUpgrades();
    void secondaryWithoutThePrincipalFolderIsToldSo();
    void secondaryStarts();
    void secondaryCopiesTheLocalFileOnce();
    void secondaryWithoutPrincipalLocalFile();
    void updaterRefreshOnlyWhenSigned_data();
    void updaterRefreshOnlyWhenSigned();
    void databaseFileRefused_data();
    void databaseFileRefused();
    void readOnlyDatabase_data();
    void readOnlyDatabase();
    void secondaryWithoutSharedFile();

private:
    void loginAna();
    QString shared(const QString &section, const QString &key) const;

    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmSeguranca> dm;
};

void TestStartup::init()
{
    // No module is made here: each test arranges its settings and files first, because the start
    // reads them.
    f = std::make_unique<SecurityFixture>();
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
}

void TestStartup::cleanup()
{
    dm.reset();
    f.reset();
}

void TestStartup::loginAna()
{
    // Queues name and password in the order the login asks for them. It has to be called before
    // each DataModuleCreate that should get past the login; tests that expect an earlier end leave
    // it out.
    f->messages.answerInput(QStringLiteral("ana"));
    f->messages.answerInput(QStringLiteral("segredo1"));
}

QString TestStartup::shared(const QString &section, const QString &key) const
{
    return IniFile(f->sharedIni()).ReadString(section, key, QStringLiteral("<none>"));
}

void TestStartup::principalWithoutPendingSteps()
{
    loginAna();
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QVERIFY(dm->TodasCorrecoesFeitas());
    QVERIFY(f->upgrades.ran.isEmpty());
    // With nothing to upgrade the mark is not written at all, neither as "1" nor as "0".
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado")), QStringLiteral("<none>"));
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("UltimaVersao")), QStringLiteral("3.13.02"));
    // The principal records its version in the local file as well as in the shared one.
    QCOMPARE(IniFile(f->localIni()).ReadString(QStringLiteral("Atualizacoes"), QStringLiteral("UltimaVersao"), {}),
             QStringLiteral("3.13.02"));
    // Backups belong to an upgrade, so a plain start must leave none.
    const QStringList copies = QDir(f->folder()).entryList({QStringLiteral("*VersaoAnterior*")});
    QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char(' '))));
    QCOMPARE(dm->PastaDoExecutavel(), f->folder());
    QCOMPARE(dm->CaminhoBD(), f->dbPath());
}

// The connection check runs before the connection opens, and its answer
// (the local settings as the editor left them) is the database opened.
void TestStartup::missingDatabaseIsLookedForBeforeOpening()
{
    // Points the settings to a database in a folder that the test never creates.
    const QString antigo = f->folder() + QStringLiteral("Antigo/Quorvelle.mdb");
    f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), antigo);
    dm = f->module();
    // Counts the checks over all three starts of this test: one, two, and still two at the end.
    int checks = 0;
    dm->SetVerificacaoDoBanco([&] {
        ++checks;
        return false; // the user declined: the start ends without a word more
    });
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(checks, 1);
    // The login was not reached either, which is why no answers were queued for this first start.
    QVERIFY(f->messages.entries().isEmpty());

    loginAna();
    dm = f->module();
    dm->SetVerificacaoDoBanco([&] {
        ++checks;
        // The callback repairs the setting while the start is waiting for it; the module must read
        // the path again afterwards to open the right database.
        f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), f->dbPath());
        return true;
    });
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QCOMPARE(checks, 2);
    QCOMPARE(dm->CaminhoBD(), f->dbPath());
    QVERIFY(dm->adcSeguranca().IsOpen());

    // A database that is there asks nothing.
    loginAna();
    dm = f->module();
    // Counts and then answers false. If it were called, the count would be 3 and the start would
    // end, so both checks below would notice.
    dm->SetVerificacaoDoBanco([&] { return ++checks, false; });
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QCOMPARE(checks, 2);
}

void TestStartup::principalUpgrades()
{
    f->setStepsDone(false);
    loginAna();
    dm = f->module();
    QStringList shown;
    // Collects each progress text in the order it is shown.
    dm->SetAvisoDeProgresso([&shown](const QString &text) { shown << text; });
    dm->DataModuleCreate();
    // If the start ended early, the messages that were shown are printed as the reason.
    QVERIFY2(!dm->Abortou(), qPrintable(f->messages.texts().join(QLatin1Char('|'))));
    // One group of steps runs before the login and one after it, and both must have run, in this
    // order.
    QCOMPARE(f->upgrades.ran, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    // The splash window is told which step runs, and the line is emptied
    // when the steps end, so that it does not stand through the login.
    QCOMPARE(shown, (QStringList{QStringLiteral("Atualizando o banco de dados (BD1: 1 de 1)..."), QString()}));
    QVERIFY(f->upgrades.sawUpgradingMark);
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado")), QStringLiteral("0"));
    QVERIFY(QFile::exists(f->folder() + QStringLiteral("QuorvelleRemotoVersaoAnterior.ini")));
    QVERIFY(QFile::exists(f->folder() + QStringLiteral("QuorvelleVersaoAnterior.ini")));
    // The database copy is a whole database, taken through the online backup.
    QCOMPARE(usersIn(f->folder() + QStringLiteral("QuorvelleVersaoAnterior.mdb")), 1);
    // The steps' own flags are written; the next start has nothing to do.
    AbortFlag::Clear();
    // The list is emptied so that it shows the steps of the second start alone.
    f->upgrades.ran.clear();
    loginAna();
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QVERIFY(f->upgrades.ran.isEmpty());
}

void TestStartup::principalRefusesWhileALiveStationHoldsTheDatabase_data()
{
    QTest::addColumn<bool>("copyWorks");
    QTest::newRow("holders shown") << true;
    QTest::newRow("holders cannot be copied") << false;
}

void TestStartup::principalRefusesWhileALiveStationHoldsTheDatabase()
{
    QFETCH(bool, copyWorks);
    // Pending steps are what make the start ask whether others hold the database.
    f->setStepsDone(false);
    f->lock.held = true;
    f->lock.copyWorks = copyWorks;
    // No login answers are queued, since the start has to end before the login.
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    // The refusal is also visible through AbortFlag, which is read without the module.
    QVERIFY(AbortFlag::IsSet());
    const QString copy = f->folder() + QStringLiteral("QuorvelleLDB.ldb");
    // With a copy of the lock file the user gets the message and then the copy opened in the
    // editor. Without one neither appears, yet the start is refused all the same.
    if (copyWorks) {
        QCOMPARE(f->messages.texts(), QStringList{u(kEmUso)});
        QCOMPARE(f->processes.calls.size(), 1);
        QCOMPARE(f->processes.calls.first().what, QStringLiteral("edit"));
        QCOMPARE(f->processes.calls.first().program, copy);
    } else {
        QVERIFY(f->messages.entries().isEmpty());
        QVERIFY(f->processes.calls.isEmpty());
    }
    // Nothing was copied, upgraded or asked.
    QVERIFY(f->upgrades.ran.isEmpty());
    QVERIFY(!dm->adcSeguranca().IsOpen());
    QVERIFY(QDir(f->folder()).entryList({QStringLiteral("*VersaoAnterior*")}).isEmpty());
    // The refusal comes before the mark is set, so there is nothing to take back and the key is
    // still absent.
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado")), QStringLiteral("<none>"));
}

void TestStartup::lockFileCountsOnlyLiveStations_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("a live station holds the database") << false;
    QTest::newRow("the entry of a killed station is stale") << true;
}

void TestStartup::lockFileCountsOnlyLiveStations()
{
    QFETCH(bool, killed);
    f->setStepsDone(false);
    // A process of its own is needed here, because the test has to kill the holder while its entry
    // is still in the lock file.
    QProcess holder;
    holder.start(holderProgram(), {QStringLiteral("--hold-open"), f->dbPath()});
    // The holder's first output is taken as the sign that it has the database open; starting the
    // module sooner could find no holder yet.
    QVERIFY(holder.waitForReadyRead(20000));
    const QString lockPath = JetLockFile::LockPath(f->dbPath());
    QVERIFY(QFile::exists(lockPath));
    if (killed) {
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished(10000));
        // SIGKILL cannot be caught, so the holder had no chance to clean up and its lock file is
        // still there, now without a living owner.
        QVERIFY(QFile::exists(lockPath));
        loginAna();
    }
    dm = f->module();
    // Must come before DataModuleCreate, which asks the probe during the start.
    dm->SetDatabaseLockProbe(nullptr); // the lock file itself, not the fake
    dm->DataModuleCreate();
    const QString copy = f->folder() + QStringLiteral("QuorvelleLDB.ldb");
    if (killed) {
        QVERIFY2(!dm->Abortou(), qPrintable(f->messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(f->upgrades.ran, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(usersIn(f->folder() + QStringLiteral("QuorvelleVersaoAnterior.mdb")), 1);
        // The rest describes a refused start, and the holder has already ended in this case.
        return;
    }
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(), QStringList{u(kEmUso)});
    QCOMPARE(f->processes.calls.size(), 1);
    QCOMPARE(f->processes.calls.first().program, copy);
    // The copy names the one live holder, the other station.
    QFile holders(copy);
    QVERIFY(holders.open(QIODevice::ReadOnly));
    // One line per holder: the station that is starting does not list itself.
    QCOMPARE(QString::fromUtf8(holders.readAll()).count(QLatin1Char('\n')), 1);
    QVERIFY(f->upgrades.ran.isEmpty());
    QVERIFY(!dm->adcSeguranca().IsOpen());
    ::kill(pid_t(holder.processId()), SIGKILL);
    // Lets the killed process end before its QProcess goes out of scope, where it would otherwise
    // still count as running.
    holder.waitForFinished(10000);
}

void TestStartup::failedCopyBeforeUpgrading_data()
{
    // Name of the file that stands in the way of the upgrade; the test either removes it or blocks
    // its place.
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("message");
    const QString consulte = u(" O QUORVELLE será fechado! Consulte a Orvix para a solução deste problema.");
    // The missing file is named, not the copy of it that fails for want of it.
    QTest::newRow("shared file missing") << QStringLiteral("QuorvelleRemoto.ini")
        << u("O arquivo de configurações remoto do QUORVELLE (\"<shared>\") não foi encontrado! Sem ele não é "
             "possível saber quais atualizações o banco de dados já recebeu.") + consulte;
    QTest::newRow("local copy") << QStringLiteral("QuorvelleVersaoAnterior.ini")
        << u("O backup do arquivo de inicialização local do QUORVELLE não pôde ser copiado.") + consulte;
    QTest::newRow("database copy") << QStringLiteral("QuorvelleVersaoAnterior.mdb")
        << u("O backup do banco de dados do QUORVELLE não pôde ser realizado! Sem este backup não é "
             "seguro fazer as atualizações para a versão 2.0.") + consulte;
}

void TestStartup::failedCopyBeforeUpgrading()
{
    QFETCH(QString, broken);
    QFETCH(QString, message);
    f->setStepsDone(false);
    // The shared settings are removed outright. For the two backups a folder takes the name of the
    // target file, which makes the copy fail without touching permissions.
    if (broken == QStringLiteral("QuorvelleRemoto.ini"))
        QVERIFY(QFile::remove(f->sharedIni()));
    else
        QVERIFY(QDir(f->folder()).mkdir(broken)); // a folder in the copy's place
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    // The rows are built before init has made the fixture, so they carry the placeholder <shared>,
    // and the real path is put in here.
    QCOMPARE(f->messages.texts(), QStringList{QString(message).replace(QStringLiteral("<shared>"), f->sharedIni())});
    QVERIFY(f->upgrades.ran.isEmpty());
    // Where the shared file itself was removed there is no mark to read. In the other cases it
    // must be back at "0".
    if (broken != QStringLiteral("QuorvelleRemoto.ini")) {
        // Secondary stations are not kept out by a failed start.
        QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado")), QStringLiteral("0"));
    }
    // A failed database backup must not leave its temporary file behind either.
    QVERIFY(!QFile::exists(f->folder() + QStringLiteral("QuorvelleVersaoAnterior.mdb.tmp")));
}

void TestStartup::failedStepBeforeLoginEndsAndClearsTheMark()
{
    f->setStepsDone(false);
    // Makes the group of steps before the login fail, so no login answers are queued and the
    // second group must not run.
    f->upgrades.failBefore = true;
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->upgrades.ran, QStringList{QStringLiteral("before")});
    QVERIFY(f->upgrades.sawUpgradingMark);
    // The mark was up while the step ran, as the line above shows, and must come down although the
    // step failed; left standing, it would keep secondary stations out.
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado")), QStringLiteral("0"));
    QCOMPARE(f->messages.entries().size(), 1); // the step's own message, no login
}

void TestStartup::olderDatabaseCopyIsUpgradedAgain()
{
    // The settings say that the steps are done while the database reports pending ones, as happens
    // when an older copy is put back. The database has to win, so the steps run again with a
    // backup before them.
    f->upgrades.recordPending = true; // every flag is set
    loginAna();
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QCOMPARE(f->upgrades.ran, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    QVERIFY(QFile::exists(f->folder() + QStringLiteral("QuorvelleVersaoAnterior.mdb")));
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado")), QStringLiteral("0"));
}

void TestStartup::secondaryRefusesAnOlderDatabaseCopy()
{
    f->upgrades.recordPending = true;
    // makeSecondary returns the folder of a second station, and a module given that folder starts
    // as that station.
    dm = f->module(f->makeSecondary());
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(), QStringList{u(kNaoAtualizado)});
    // A secondary station meets the same mismatch but never upgrades; it sends the user to the
    // principal station.
    QVERIFY(f->upgrades.ran.isEmpty());
}

void TestStartup::secondaryRefusesPendingSteps()
{
    f->setStepsDone(false);
    dm = f->module(f->makeSecondary());
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(), QStringList{u(kNaoAtualizado)});
    // The flags in the shared settings are enough to refuse, so the database is not even opened.
    QVERIFY(!dm->adcSeguranca().IsOpen());
    QVERIFY(f->upgrades.ran.isEmpty());
}

void TestStartup::secondaryRefusesWhilePrincipalUpgrades()
{
    // Writes the mark as an upgrading principal would. The message differs from the one for
    // pending steps, since here waiting a few minutes is enough.
    f->writeShared(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado"), QStringLiteral("1"));
    dm = f->module(f->makeSecondary());
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(), QStringList{u(kSendoAtualizado)});
    QVERIFY(!dm->adcSeguranca().IsOpen());
}

// Not the root of the file system, nor the pending-upgrade message: the
// station is told what its local settings lack.
void TestStartup::secondaryWithoutThePrincipalFolderIsToldSo()
{
    const QString folder = f->makeSecondary();
    // Empties the path to the principal station's folder in the station's own settings.
    IniFile(folder + QStringLiteral("Quorvelle.ini"))
        .WriteString(QStringLiteral("Arquitetura"), QStringLiteral("CaminhoPastaMaqPrincipal"), QString());
    dm = f->module(folder);
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(),
             QStringList{SharedSettings::MensagemSemPastaPrincipal() + u(" O QUORVELLE será fechado.")});
    QVERIFY(!dm->adcSeguranca().IsOpen());
}

void TestStartup::secondaryStarts()
{
    // Only the principal station chooses the installation's salt; until it
    // has, a secondary station accepts and keeps the former digests.
    IniFile(f->sharedIni()).DeleteKey(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao"));
    // With the installation salt gone, the stored digest is put into the former form so that the
    // login can still match it.
    f->setFormerDigest(QStringLiteral("ana"), QStringLiteral("segredo1"));
    const QString station = f->makeSecondary();
    loginAna();
    dm = f->module(station);
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QCOMPARE(dm->CaminhoIniRemoto(), f->sharedIni());
    // Only the principal station writes its version into the shared file.
    QCOMPARE(shared(QStringLiteral("Atualizacoes"), QStringLiteral("UltimaVersao")), QStringLiteral("<none>"));
    QCOMPARE(shared(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao")), QStringLiteral("<none>"));
    // A newly made digest keeps the former form too, because there is no installation salt to use.
    QVERIFY(PasswordDigest::IsFormerForm(dm->DigestSenha(QStringLiteral("ana"), QStringLiteral("outra12"))));
}

void TestStartup::secondaryCopiesTheLocalFileOnce()
{
    f->writeLocal(QStringLiteral("Pastas"), QStringLiteral("Fotos"), QStringLiteral("/srv/fotos/"));
    // With false, the station still has to take over the principal's local settings; the
    // CopiouINIDaMaqRemota flag checked below is set once that is done.
    const QString station = f->makeSecondary(false);
    loginAna();
    dm = f->module(station);
    dm->DataModuleCreate();
    QVERIFY2(!dm->Abortou(), qPrintable(f->messages.texts().join(QLatin1Char('|'))));
    IniFile local(station + QStringLiteral("Quorvelle.ini"));
    // The photo folder came over from the principal station, while the station's own entries under
    // Arquitetura must survive the copy: it remains a secondary.
    QCOMPARE(local.ReadString(QStringLiteral("Pastas"), QStringLiteral("Fotos"), {}), QStringLiteral("/srv/fotos/"));
    QCOMPARE(local.ReadString(QStringLiteral("Arquitetura"), QStringLiteral("TipoEstacao"), {}), QStringLiteral("S"));
    QCOMPARE(local.ReadString(QStringLiteral("Arquitetura"), QStringLiteral("Config"), {}), QStringLiteral("R"));
    // The fixture's folder ends in a slash and the stored path does not, so the last character is
    // cut off.
    QCOMPARE(local.ReadString(QStringLiteral("Arquitetura"), QStringLiteral("CaminhoPastaMaqPrincipal"), {}),
             f->folder().chopped(1));
    QVERIFY(local.ReadBool(QStringLiteral("Atualizacoes"), QStringLiteral("CopiouINIDaMaqRemota"), false));
    QCOMPARE(dm->CaminhoBD(), f->dbPath());

    // A later change on the principal station is not copied again.
    AbortFlag::Clear();
    // Changed after the first start. The flag is set by now, so the second start must leave the
    // station's value as it was.
    f->writeLocal(QStringLiteral("Pastas"), QStringLiteral("Fotos"), QStringLiteral("/outra/"));
    loginAna();
    dm = f->module(station);
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou());
    QCOMPARE(local.ReadString(QStringLiteral("Pastas"), QStringLiteral("Fotos"), {}), QStringLiteral("/srv/fotos/"));
}

void TestStartup::secondaryWithoutPrincipalLocalFile()
{
    const QString station = f->makeSecondary(false);
    // Removed after the station was made, so the one-time copy finds no source and the start ends.
    QVERIFY(QFile::remove(f->localIni()));
    dm = f->module(station);
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(),
             QStringList{u("O arquivo de configurações locais da máquina principal não foi encontrado!")});
}

void TestStartup::updaterRefreshOnlyWhenSigned_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("signed") << QStringLiteral("signed") << true;
    QTest::newRow("tampered") << QStringLiteral("tampered") << false;
    QTest::newRow("no key in the settings") << QStringLiteral("nokey") << false;
    QTest::newRow("no signature") << QStringLiteral("nosig") << false;
}

void TestStartup::updaterRefreshOnlyWhenSigned()
{
    QFETCH(QString, how);
    QFETCH(bool, replaced);
    QTemporaryDir keys;
    const Minisign minisign(keys.path());
    QVERIFY(minisign.ok());
    const QByteArray program("#!/bin/sh\necho novo\n");
    // A QVERIFY that fails inside the lambda leaves the lambda and not the test, though the test
    // is still marked as failed.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString updater = f->folder() + QStringLiteral("Upfetcher");
    // The order matters: the updater is written, then signed, and only the tampered case changes
    // it after that.
    write(updater, program);
    if (how != QStringLiteral("nosig"))
        QVERIFY(minisign.Sign(updater));
    if (how == QStringLiteral("tampered"))
        write(updater, program + "rm -rf /\n");
    const QString station = f->makeSecondary();
    write(station + QStringLiteral("Upfetcher"), "velho\n");
    {
        QFile old(station + QStringLiteral("Upfetcher"));
        QVERIFY(old.open(QIODevice::ReadWrite));
        // The station's copy is dated 2020, older than the principal's, so a refresh is due in all
        // four cases. Where the copy stays as it was, the reason is then the signature or the key
        // and not the date.
        QVERIFY(old.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
    // The key goes into the station's own settings, as the bare second line of the key file.
    if (how != QStringLiteral("nokey"))
        IniFile(station + QStringLiteral("Quorvelle.ini"))
            .WriteString(QStringLiteral("Atualizacoes"), QStringLiteral("ChavePublica"), minisign.PublicKey().section('\n', 1, 1));
    loginAna();
    dm = f->module(station);
    dm->DataModuleCreate();
    QVERIFY(!dm->Abortou()); // the start goes on either way
    QFile local(station + QStringLiteral("Upfetcher"));
    QVERIFY(local.open(QIODevice::ReadOnly));
    // Refused updates must leave the station's old program untouched, byte for byte.
    QCOMPARE(local.readAll(), replaced ? program : QByteArray("velho\n"));
    if (replaced) {
        // The copy takes the original's date, so the next start copies nothing.
        QCOMPARE(QFileInfo(local).lastModified(), QFileInfo(f->folder() + QStringLiteral("Upfetcher")).lastModified());
        // The two are compared with each other instead of being required to be executable, because
        // the test writes its file without setting that permission.
        QVERIFY(QFileInfo(local).isExecutable() == QFileInfo(f->folder() + QStringLiteral("Upfetcher")).isExecutable());
    }
}

void TestStartup::databaseFileRefused_data()
{
    // An empty array stands for a file of zero bytes, a case of its own, so a missing file needs
    // this special text.
    QTest::addColumn<QByteArray>("content"); // "<none>": no file at all
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << QByteArray("<none>") << u("Não foi possível encontrar o arquivo");
    QTest::newRow("empty") << QByteArray() << u("está vazio");
    QTest::newRow("not a database") << QByteArray("MZ\x90\0\3\0\0\0") << u("não é um banco de dados do QUORVELLE");
}

// A database file that is missing, empty or of another kind ends the start
// with what is wrong, and is left exactly as it was.
void TestStartup::databaseFileRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, cause);
    const QString path = f->folder() + QStringLiteral("Igreja.mdb");
    if (content != "<none>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // From here on the station's settings name this file as the database to open.
    f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), path);
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    // A single message: the start ends there and the login is never asked for.
    QCOMPARE(f->messages.entries().size(), 1);
    QVERIFY(f->messages.lastText().startsWith(u("Não foi possível abrir o banco de dados do QUORVELLE: ")));
    QVERIFY2(f->messages.lastText().contains(cause), qPrintable(f->messages.lastText()));
    QFile file(path);
    if (content == "<none>") {
        // The attempt to open must not create the file it did not find.
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    // No lock file may appear beside a database that was refused.
    QVERIFY(!QFile::exists(f->folder() + QStringLiteral("Igreja.ldb")));
}

void TestStartup::readOnlyDatabase_data()
{
    QTest::addColumn<bool>("pending");
    QTest::newRow("up to date") << false;
    QTest::newRow("upgrades pending") << true;
}

// A database this station may not write opens for reading only, and says so
// before the login; upgrades, which must write, are not tried on it.
void TestStartup::readOnlyDatabase()
{
    QFETCH(bool, pending);
    f->setStepsDone(!pending);
    // Takes away the right to write. File permissions do not bind root, so the case shows up under
    // an ordinary account.
    QVERIFY(QFile::setPermissions(f->dbPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Queued for both rows, but with upgrades pending the start ends before the login takes the
    // answers.
    loginAna();
    dm = f->module();
    dm->DataModuleCreate();
    const QString somenteLeitura = u("O banco de dados \"%1\" está somente para leitura").arg(f->dbPath());
    QVERIFY(!f->messages.texts().isEmpty());
    // The notice must be the first message, so the user reads it before being asked to log in.
    QVERIFY2(f->messages.texts().first().startsWith(somenteLeitura), qPrintable(f->messages.texts().first()));
    QVERIFY(f->upgrades.ran.isEmpty());
    // Backups are part of the upgrade, so none are made when it cannot run.
    QVERIFY(QDir(f->folder()).entryList({QStringLiteral("*VersaoAnterior*")}).isEmpty());
    if (pending) {
        QVERIFY(dm->Abortou());
        // The one message both says that the database is read-only and that it needs an upgrade.
        QCOMPARE(f->messages.texts().size(), 1);
        QVERIFY(f->messages.lastText().contains(u("precisa ser atualizado")));
        return;
    }
    QVERIFY(!dm->Abortou());
    QVERIFY(f->messages.texts().first().contains(u("apenas para consulta")));
    QVERIFY(dm->adcSeguranca().IsReadOnly());
    // Reading works but a write must throw; the count below confirms through the fixture that no
    // row was changed.
    QVERIFY_THROWS_EXCEPTION(DbError, dm->adcSeguranca().Execute(QStringLiteral("UPDATE Usuarios SET Bloqueado = 'S'")));
    QCOMPARE(f->scalar(QStringLiteral("SELECT Count(*) FROM Usuarios WHERE Bloqueado = 'S'")).toInt(), 0);
}

// A secondary station that cannot see the principal station's folder is told
// so, not that the database was never upgraded.
void TestStartup::secondaryWithoutSharedFile()
{
    const QString station = f->makeSecondary();
    // Removed once the station exists, so its settings still point to the principal's folder and
    // just the shared file is gone.
    QVERIFY(QFile::remove(f->sharedIni()));
    dm = f->module(station);
    dm->DataModuleCreate();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.texts(), QStringList{SharedSettings::MensagemInacessivel(f->sharedIni())});
    QVERIFY(!dm->adcSeguranca().IsOpen());
}

// The login is answered through the scripted messages and no window is opened, so an application
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"
