/*
 * Drives the login of TdmSeguranca through scripted answers instead of a window, and checks what
 * it shows, stores and decides. A test prepares users, settings and clock in the fixture, queues
 * the answers, and calls start(), which runs the whole start-up in one call, so everything has to
 * be in place beforehand. The results are then read from the message log, the database, the shared
 * settings file, the module and AbortFlag. Tests that start a second time keep the fixture, so
 * that what the first start stored is still there, and clear the messages in between.
 */
#include "support/SecurityFixture.h"

#include "core/security/AbortFlag.h"
#include "core/security/EsperaDeAcesso.h"
#include "core/security/PasswordDigest.h"
#include "core/security/dtmSeguranca.h"
#include "core/security/TSessao.h"
#include "core/settings/IniFile.h"

#include <QTest>

namespace {

// The literals in this file hold accented letters as UTF-8, so they are decoded here before being
// compared with the QString texts of the messages.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

const char *const kInvalida = "Senha inválida!";
// Follows the second wrong password, not the first: it announces that the next one blocks.
const char *const kCuidado = "Cuidado, após a terceira tentativa de acesso com \r\nsenha inválida, seu "
                             "acesso será bloqueado.";
// Answers the third wrong password, the try that sets the block. A user who was already blocked
// before the start gets kBloqueado instead.
const char *const kMaximo = "Você atingiu o número máximo de tentativas de acesso com \r\nsenha "
                            "inválida. Seu acesso está bloqueado. Entre em contato \r\ncom o suporte "
                            "técnico para desbloqueá-lo.";
const char *const kBloqueado = "Seu acesso está bloqueado!. Entre em contato com o administrador da "
                               "segurança e solicite a ele o desbloqueio.";
const char *const kPrimeiroAcesso = "Este é o seu primeiro acesso: sua senha inicial é o seu nome de usuário. "
                                    "Por motivos de segurança você precisa escolher uma nova senha.";
const char *const kExpirou = "O prazo máximo de expiração de sua senha atual se esgotou. Por motivos "
                             "de segurança você precisa alterar a sua senha.";

} // namespace

// The login window, its tries and blocking, the expiry and the first run.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two around every test function, and around every row of one that has a
    // _data function.
    void init();
    void cleanup();

    void dialogShownEvenForTheOnlyUser();
    void unknownUserCountsNoTry();
    void threeWrongPasswordsBlockTheUser();
    void blockedUserIsRefusedWithTheRightPassword();
    void lastAdministratorWaitsInsteadOfBlocking();
    void waitGrowsWithEachRound_data();
    void waitGrowsWithEachRound();
    void cancelEndsTheProgram();
    void blankFieldsKeepTheDialogOpen();
    void loginAndChangeShareTheCaseRule();
    void missingPersonKeepsTheUserCode();
    void formerDigestWorksUntilTheNextChange();
    void lostSaltIsNeverReplaced();
    void firstPasswordMustBeChanged_data();
    void firstPasswordMustBeChanged();
    void expiryForcesAChange();
    void expiryWithoutAChangeEndsTheProgram();
    void expiryCountsFromTheCreationDate_data();
    void expiryCountsFromTheCreationDate();

    void firstRunCreatesEverything();
    void firstRunAnswersNoThenGoesOn();
    void firstRunCancelLeavesTheDatabaseAsItWas_data();
    void firstRunCancelLeavesTheDatabaseAsItWas();
    void firstRunNeverOnASecondaryStation();

private:
    void login(const QString &user, const QString &password);
    void start();
    int rows(const QString &table) const;

    std::unique_ptr<SecurityFixture> f;
    // Declared after the fixture whose fakes it uses, so it is destroyed first; cleanup() keeps
    // the same order.
    std::unique_ptr<TdmSeguranca> dm;
};

// Gives every test and data row a new fixture, so settings, rows and answers left by one never
// reach the next.
void TestLogin::init()
{
    f = std::make_unique<SecurityFixture>();
}

void TestLogin::cleanup()
{
    dm.reset();
    f.reset();
}

// Only queues one attempt at the dialog; nothing is asked until start(). The user name comes first
// because the dialog asks for it first, and each further attempt needs its own pair.
void TestLogin::login(const QString &user, const QString &password)
{
    f->messages.answerInput(user);
    f->messages.answerInput(password);
}

// Builds a new module on the present fixture and runs its start-up to the end, whether that is a
// login or an abort. The assignment drops a previous module only after the new one exists, so a
// test that wants the old one gone beforehand resets dm itself.
void TestLogin::start()
{
    dm = f->module();
    dm->DataModuleCreate();
}

// The table name is joined into the SQL because a name cannot be bound as a value; the callers
// here pass fixed names.
int TestLogin::rows(const QString &table) const
{
    return f->scalar(QStringLiteral("SELECT Count(*) FROM ") + table).toInt();
}

// With a single user the module could log in unasked; this pins that it still puts both questions
// and shows nothing else.
void TestLogin::dialogShownEvenForTheOnlyUser()
{
    const int code = f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(!dm->Abortou());
    QVERIFY(!AbortFlag::IsSet());
    QCOMPARE(dm->CodigoUsuarioLogado(), code);
    QCOMPARE(dm->UserNameLogado(), QStringLiteral("ana"));
    QCOMPARE(dm->NomeUsuarioLogado(), QStringLiteral("Pessoa ana"));
    const auto &entries = f->messages.entries();
    // Inputs are logged like messages, so two entries mean just the two prompts.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).text, u("Usuário:"));
    QCOMPARE(entries.at(0).caption, QStringLiteral("QUORVELLE 3.13.02"));
    QCOMPARE(entries.at(1).text, u("Senha:"));
}

// Four attempts are queued. The unknown name adds nothing to the count, errada1 makes it one,
// errada2 makes it two and brings the warning, and the fourth attempt logs in. Had the unknown
// name counted, errada2 would have been the third try and blocked ana.
void TestLogin::unknownUserCountsNoTry()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    login(u("zé"), QStringLiteral("qualquer"));
    login(QStringLiteral("ana"), QStringLiteral("errada1"));
    login(QStringLiteral("ana"), QStringLiteral("errada2"));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(!dm->Abortou());
    QStringList shown;
    for (const auto &e : f->messages.entries()) {
        // Prompts are logged too; leaving them out keeps just the replies to the attempts, in
        // order.
        if (e.kind != ScriptedMessageService::Kind::Input)
            shown << e.text;
    }
    // After the unknown name two wrong passwords still leave a third try.
    QCOMPARE(shown, (QStringList{u("Usuário \"zé\" não encontrado!"), u(kInvalida), u(kInvalida), u(kCuidado)}));
}

// Ana is granted no permission here, so the rule for the last administrator does not apply and the
// third wrong password sets Bloqueado to S in her row. Bia is there to show that another user's
// row is left alone.
void TestLogin::threeWrongPasswordsBlockTheUser()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->addUser(QStringLiteral("bia"), QStringLiteral("segredo2"));
    for (int i = 0; i < 3; ++i)
        login(QStringLiteral("ana"), QStringLiteral("errada"));
    start();
    QVERIFY(dm->Abortou());
    QVERIFY(AbortFlag::IsSet());
    QCOMPARE(f->messages.lastText(), u(kMaximo));
    QVERIFY(f->messages.texts().contains(u(kCuidado)));
    QCOMPARE(f->scalar(QStringLiteral("SELECT Bloqueado FROM Usuarios WHERE UserName = 'ana'")).toString(),
             QStringLiteral("S"));
    QCOMPARE(f->scalar(QStringLiteral("SELECT Bloqueado FROM Usuarios WHERE UserName = 'bia'")).toString(),
             QStringLiteral("N"));
    QCOMPARE(dm->CodigoUsuarioLogado(), 0);
}

// The right password isolates the cause: the refusal can only come from the block, and kInvalida
// must not appear.
void TestLogin::blockedUserIsRefusedWithTheRightPassword()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"), true);
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.lastText(), u(kBloqueado));
    QVERIFY(!f->messages.texts().contains(u(kInvalida)));
    QCOMPARE(dm->CodigoUsuarioLogado(), 0);
}

// Goes through four starts on one database: bia blocked, ana made to wait, ana refused during the
// wait, ana let in after it. The order matters, as the last two starts rely on the wait stored by
// the second.
void TestLogin::lastAdministratorWaitsInsteadOfBlocking()
{
    const int ana = f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->addUser(QStringLiteral("bia"), QStringLiteral("segredo2"));
    // This grant makes ana the sole user who administers the security, which is what spares her
    // from the block; bia gets none.
    f->grant(ana, 109); // "Segurança - Cadastrar grupos/usuários/permissões"
    const QString bloqueado = QStringLiteral("SELECT Bloqueado FROM Usuarios WHERE UserName = ?");

    // Another user is still blocked.
    for (int i = 0; i < 3; ++i)
        login(QStringLiteral("bia"), QStringLiteral("errada"));
    start();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.lastText(), u(kMaximo));
    QCOMPARE(f->scalar(bloqueado, {QStringLiteral("bia")}).toString(), QStringLiteral("S"));

    // The last administrator is made to wait, never blocked.
    dm.reset();
    // AbortFlag is not tied to a module and outlives the reset, so it is cleared before the next
    // start is judged.
    AbortFlag::Clear();
    f->messages.clear();
    // A first round costs five minutes, from 10:00:20 to 10:05:20. The message names 10:06, so the
    // end is rounded up to the whole minute.
    f->clock.set(QDateTime(QDate(2026, 1, 15), QTime(10, 0, 20)));
    for (int i = 0; i < 3; ++i)
        login(QStringLiteral("ana"), QStringLiteral("errada"));
    start();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.lastText(),
             u("Você atingiu o número máximo de tentativas de acesso com senha inválida. Como \"ana\" é o último "
               "usuário que administra a segurança, seu acesso não será bloqueado, mas só poderá ser tentado "
               "novamente a partir de 15/01/2026 10:06."));
    QVERIFY(!f->messages.texts().contains(u(kMaximo)));
    QCOMPARE(f->scalar(bloqueado, {QStringLiteral("ana")}).toString(), QStringLiteral("N"));

    // While the wait runs even the right password is refused, and the
    // refusal ends the program without counting tries.
    dm.reset();
    AbortFlag::Clear();
    f->messages.clear();
    // 10:05:59 lies past the bare five minutes but before the announced 10:06, so a refusal here
    // proves that the rounded time is the one enforced.
    f->clock.set(QDateTime(QDate(2026, 1, 15), QTime(10, 5, 59)));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(dm->Abortou());
    QCOMPARE(f->messages.lastText(), u("Após três tentativas de acesso com senha inválida, o acesso do usuário "
                                       "\"ana\" só poderá ser tentado novamente a partir de 15/01/2026 10:06."));
    QVERIFY(!f->messages.texts().contains(u(kInvalida)));
    QVERIFY(!f->messages.pendingAnswers());

    // After it the office is back in.
    dm.reset();
    AbortFlag::Clear();
    f->messages.clear();
    // The announced minute itself is already free: the wait excludes its end.
    f->clock.set(QDateTime(QDate(2026, 1, 15), QTime(10, 6)));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(!dm->Abortou());
    QCOMPARE(dm->UserNameLogado(), QStringLiteral("ana"));
}

// The wait starts at five minutes and doubles per round: round 5 gives 5 * 2 * 2 * 2 * 2 = 80.
// Round 9 would give 1280 and round 10 would give 2560, which is cut to the 1440 minutes of a day.
void TestLogin::waitGrowsWithEachRound_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("minutes");
    QTest::newRow("first") << 1 << 5;
    QTest::newRow("second") << 2 << 10;
    QTest::newRow("fifth") << 5 << 80;
    QTest::newRow("at most a day") << 12 << 24 * 60;
    // Doubling 999 times would go far beyond the range of an int, so this row pins that the cap
    // still holds for such a count.
    QTest::newRow("far on") << 1000 << 24 * 60;
}

// Checks the minutes per round alone, then the same rounds as registered through the shared file,
// then the return to the first round.
void TestLogin::waitGrowsWithEachRound()
{
    QFETCH(int, round);
    QFETCH(int, minutes);
    QCOMPARE(EsperaDeAcesso::Minutos(round), minutes);
    // Rounds are counted across starts, and a successful login ends them.
    IniFile shared(f->sharedIni());
    EsperaDeAcesso espera(shared);
    QDateTime agora = f->clock.Now();
    // Registers the rounds before the one under test, at most 19. That is enough for the row with
    // 1000, since by the 20th round the wait has long been at its cap.
    for (int r = 1; r < std::min(round, 20); ++r) {
        // Time moves to the end of the wait just registered, where Ate must already report none. A
        // new EsperaDeAcesso is asked, so the answer comes from the settings and not from an
        // object's memory.
        agora = espera.RegistraRodada(QStringLiteral("ana"), agora);
        QVERIFY(!EsperaDeAcesso(shared).Ate(QStringLiteral("ana"), agora).isValid());
    }
    const QDateTime ate = espera.RegistraRodada(QStringLiteral("ana"), agora);
    QCOMPARE(agora.secsTo(ate), qint64(minutes) * 60);
    QCOMPARE(EsperaDeAcesso(shared).Ate(QStringLiteral("ana"), agora), ate);
    // Waits are kept per user name: ana's round must not hold up bia.
    QVERIFY(!EsperaDeAcesso(shared).Ate(QStringLiteral("bia"), agora).isValid());
    espera.Encerra(QStringLiteral("ana"));
    QVERIFY(!espera.Ate(QStringLiteral("ana"), agora).isValid());
    // After Encerra the count begins again, so the next round costs five minutes whatever round
    // came before.
    QCOMPARE(agora.secsTo(espera.RegistraRodada(QStringLiteral("ana"), agora)), qint64(5 * 60));
}

// A single Cancel at the first prompt is enough to abort, and no user code stays set.
void TestLogin::cancelEndsTheProgram()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->messages.cancelInput();
    start();
    QVERIFY(dm->Abortou());
    QVERIFY(AbortFlag::IsSet());
    QCOMPARE(dm->CodigoUsuarioLogado(), 0);
}

// Blank is judged after trimming, and a blank field is not answered with kInvalida. The first pair
// also shows that the password is asked even after a blank name: otherwise "x" would be taken as
// the next user name and the later answers would shift.
void TestLogin::blankFieldsKeepTheDialogOpen()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    login(QStringLiteral("  "), QStringLiteral("x"));
    login(QStringLiteral("ana"), QStringLiteral("   "));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(!dm->Abortou());
    QVERIFY(f->messages.texts().contains(u("Usuário em branco")));
    QVERIFY(f->messages.texts().contains(u("Senha em branco")));
    QVERIFY(!f->messages.texts().contains(u(kInvalida)));
}

// The login ignores case in both fields and spaces around the password, and the module then
// reports the user name as stored, not as typed.
void TestLogin::loginAndChangeShareTheCaseRule()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    login(QStringLiteral("ANA"), QStringLiteral("  SeGrEdO1 "));
    start();
    QVERIFY(!dm->Abortou());
    QCOMPARE(dm->UserNameLogado(), QStringLiteral("ana"));
    // A password changed with capitals is the one the login accepts.
    f->messages.answerInput(QStringLiteral("NovaSenha"));
    // The confirmation differs from the new password only in case and is still accepted, so case
    // plays no part in that comparison either.
    f->messages.answerInput(QStringLiteral("novasenha"));
    QVERIFY(dm->AlteraSenha());
    // The stored value is the digest of the lower-case form; a digest of the text as typed would
    // not match what the login computes.
    QCOMPARE(f->scalar(QStringLiteral("SELECT Senha FROM Usuarios WHERE UserName = 'ana'")).toString(),
             SecurityFixture::digest().Digest(QStringLiteral("ana"), QStringLiteral("novasenha")));
    QVERIFY(dm->ValidaLogin(QStringLiteral("ana"), QStringLiteral("novasenha")));
}

// The user's code and name must come from his own row, so the login still works when the person's
// row is gone.
void TestLogin::missingPersonKeepsTheUserCode()
{
    const int code = f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->exec(QStringLiteral("DELETE FROM Participantes"));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(!dm->Abortou());
    QCOMPARE(dm->CodigoUsuarioLogado(), code);
    QCOMPARE(dm->UserNameLogado(), QStringLiteral("ana"));
}

// Covers the move from the former salt to digests per user: the first start accepts the former
// digest and creates a salt, the password change stores the new form, and a second start must
// still find the same salt.
void TestLogin::formerDigestWorksUntilTheNextChange()
{
    // An installation from before the per-user salts: no salt of its own yet,
    // every password digested with the one former salt.
    IniFile(f->sharedIni()).DeleteKey(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao"));
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    // Has to come after addUser, which stores the present form; this call writes the former digest
    // over it.
    f->setFormerDigest(QStringLiteral("ana"), QStringLiteral("segredo1"));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    start();
    QVERIFY(!dm->Abortou());
    const QString sal = IniFile(f->sharedIni()).ReadString(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao"), {});
    // The start has written a salt by itself, which must be neither short nor the fixture's fixed
    // one.
    QVERIFY(sal.size() >= 32);
    QVERIFY(sal != SecurityFixture::kSalInstalacao);

    f->messages.answerInput(QStringLiteral("novasenha"));
    f->messages.answerInput(QStringLiteral("novasenha"));
    QVERIFY(dm->AlteraSenha());
    const QString stored = f->scalar(QStringLiteral("SELECT Senha FROM Usuarios WHERE UserName = 'ana'")).toString();
    QVERIFY(!PasswordDigest::IsFormerForm(stored));
    // Rebuilt outside the module from kDefaultSalt and the salt read from the shared file, so the
    // stored digest must not depend on anything the module keeps to itself.
    QVERIFY(PasswordDigest(PasswordDigest::kDefaultSalt, sal).Matches(stored, QStringLiteral("ana"), QStringLiteral("novasenha")));
    QVERIFY(!dm->ValidaLogin(QStringLiteral("ana"), QStringLiteral("segredo1")));

    // The salt is kept: the next start accepts the new password.
    dm.reset();
    f->messages.clear();
    login(QStringLiteral("ana"), QStringLiteral("novasenha"));
    start();
    QVERIFY(!dm->Abortou());
    // A second salt would make the digest just stored impossible to verify, so an existing salt
    // has to survive each start.
    QCOMPARE(IniFile(f->sharedIni()).ReadString(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao"), {}), sal);
}

// Differs from the former-digest case by one row: ana's digest in the present form proves that a
// salt once existed. Creating a new one would not make her password valid again and would hide
// that the file needs restoring, so the start reports the loss and leaves the key absent.
void TestLogin::lostSaltIsNeverReplaced()
{
    // Ana changed her password with the installation's salt, which the
    // shared file has since lost; Bia still has a former digest.
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->addUser(QStringLiteral("bia"), QStringLiteral("segredo2"));
    f->setFormerDigest(QStringLiteral("bia"), QStringLiteral("segredo2"));
    IniFile(f->sharedIni()).DeleteKey(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao"));
    login(QStringLiteral("bia"), QStringLiteral("segredo2"));
    start();
    QVERIFY(!dm->Abortou());
    QVERIFY(f->messages.texts().contains(
        u("O valor que protege as senhas desta instalação não foi encontrado no arquivo de configurações "
          "compartilhado (\"%1\"). As senhas trocadas desde a instalação não serão aceitas até que esse "
          "arquivo seja restaurado de uma cópia.").arg(f->sharedIni())));
    QVERIFY(!IniFile(f->sharedIni()).ValueExists(QStringLiteral("Seguranca"), QStringLiteral("SalInstalacao")));
    // Without a salt, new digests fall back to the former form, which can still be verified.
    QVERIFY(PasswordDigest::IsFormerForm(dm->DigestSenha(QStringLiteral("bia"), QStringLiteral("outra12"))));
}

void TestLogin::firstPasswordMustBeChanged_data()
{
    QTest::addColumn<QStringList>("answers"); // pairs of new password and confirmation; "cancel"
    QTest::addColumn<bool>("changed");
    // The first row offers the user name again, is refused, and then gives a password that is
    // accepted; the second row cancels all three chances.
    QTest::newRow("a new password") << QStringList{QStringLiteral("bia"), QStringLiteral("bia"),
                                                   QStringLiteral("minha123"), QStringLiteral("minha123")}
                                    << true;
    QTest::newRow("three refusals end the program")
        << QStringList{QStringLiteral("cancel"), QStringLiteral("cancel"), QStringLiteral("cancel")} << false;
}

// A new user's first password is his user name (the users window stores it
// so): his first login makes him choose his own.
void TestLogin::firstPasswordMustBeChanged()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, changed);
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->addUser(QStringLiteral("bia"), QStringLiteral("bia"));
    // Lowers the minimum length from 6, so that the three letters of "bia" pass the length check
    // and reach the check for a password already in use.
    f->writeLocal(QStringLiteral("Senhas"), QStringLiteral("MinLen"), QStringLiteral("3"));
    login(QStringLiteral("Bia"), QStringLiteral("bia"));
    for (const QString &answer : answers) {
        if (answer == QStringLiteral("cancel"))
            f->messages.cancelInput();
        else
            f->messages.answerInput(answer);
    }
    start();
    QVERIFY(!f->messages.pendingAnswers());
    QVERIFY(f->messages.texts().contains(u(kPrimeiroAcesso)));
    // A start without a change must abort and one with a change must not, so the two values are
    // always opposite.
    QCOMPARE(dm->Abortou(), !changed);
    QCOMPARE(AbortFlag::IsSet(), !changed);
    if (!changed) {
        // Refusing to choose leaves the stored password as it was.
        QVERIFY(dm->ValidaLogin(QStringLiteral("bia"), QStringLiteral("bia")));
        return;
    }
    // Typing the user name again is refused as the password in use.
    QVERIFY(f->messages.texts().contains(u("Nova senha já está sendo utilizada! Você deve trocá-la.")));
    QCOMPARE(f->messages.lastText(), u("Senha alterada com sucesso."));
    QVERIFY(!dm->ValidaLogin(QStringLiteral("bia"), QStringLiteral("bia")));

    // The next login asks nothing more; another user's login never did.
    for (const QString &user : {QStringLiteral("bia"), QStringLiteral("ana")}) {
        dm.reset();
        AbortFlag::Clear();
        f->messages.clear();
        login(user, user == QStringLiteral("bia") ? QStringLiteral("minha123") : QStringLiteral("segredo1"));
        start();
        QVERIFY(!dm->Abortou());
        QVERIFY(!f->messages.texts().contains(u(kPrimeiroAcesso)));
    }
}

// The user was created on 2026-01-01, so on 1 March the password is 59 days old against a limit of
// 30, and the login is not complete without a change.
void TestLogin::expiryForcesAChange()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->writeLocal(QStringLiteral("Senhas"), QStringLiteral("TrocaObrigatoria"), QStringLiteral("30"));
    f->clock.set(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    // The same password again is refused, then a new one is stored.
    f->messages.answerInput(QStringLiteral("segredo1"));
    f->messages.answerInput(QStringLiteral("segredo1"));
    f->messages.answerInput(QStringLiteral("outra123"));
    f->messages.answerInput(QStringLiteral("outra123"));
    start();
    QVERIFY(!dm->Abortou());
    const QStringList texts = f->messages.texts();
    QVERIFY(texts.contains(u(kExpirou)));
    QVERIFY(texts.contains(u("Nova senha já está sendo utilizada! Você deve trocá-la.")));
    QCOMPARE(f->messages.lastText(), u("Senha alterada com sucesso."));
    // The time of the change is kept per user name in the shared file, and the next expiry counts
    // from it.
    QCOMPARE(IniFile(f->sharedIni()).ReadDateTime(QStringLiteral("SenhasAlteradas"), QStringLiteral("ana"), {}),
             f->clock.Now());

    // Within the period the next start asks nothing more.
    AbortFlag::Clear();
    f->messages.clear();
    // 20 March is 19 days after the change but 78 after the creation, so this start passes only if
    // the count runs from the change.
    f->clock.set(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    login(QStringLiteral("ana"), QStringLiteral("outra123"));
    start();
    QVERIFY(!dm->Abortou());
    QVERIFY(!f->messages.texts().contains(u(kExpirou)));
}

// The login itself is right, yet three cancelled changes use up the chances and the program ends.
void TestLogin::expiryWithoutAChangeEndsTheProgram()
{
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->writeLocal(QStringLiteral("Senhas"), QStringLiteral("TrocaObrigatoria"), QStringLiteral("10"));
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    for (int i = 0; i < 3; ++i)
        f->messages.cancelInput();
    start();
    QVERIFY(dm->Abortou());
    QVERIFY(f->messages.texts().contains(u(kExpirou)));
    QVERIFY(!f->messages.pendingAnswers());
}

void TestLogin::expiryCountsFromTheCreationDate_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("asked");
    // The user was created on 2026-01-01 08:00 and never changed his password.
    QTest::newRow("within the period") << QDateTime(QDate(2026, 1, 20), QTime(9, 0)) << false;
    // 30 days and 15 hours after the creation is still within the period: whole days count, and
    // the limit itself is allowed.
    QTest::newRow("on the last day") << QDateTime(QDate(2026, 1, 31), QTime(23, 0)) << false;
    QTest::newRow("after the period") << QDateTime(QDate(2026, 2, 5), QTime(9, 0)) << true;
}

void TestLogin::expiryCountsFromTheCreationDate()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, asked);
    f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->writeLocal(QStringLiteral("Senhas"), QStringLiteral("TrocaObrigatoria"), QStringLiteral("30"));
    f->clock.set(now);
    login(QStringLiteral("ana"), QStringLiteral("segredo1"));
    // Cancels are queued only when a change will be asked for; otherwise they would stay in the
    // queue and fail the last check.
    for (int i = 0; asked && i < 3; ++i)
        f->messages.cancelInput();
    start();
    QCOMPARE(f->messages.texts().contains(u(kExpirou)), asked);
    QCOMPARE(dm->Abortou(), asked);
    QVERIFY(!f->messages.pendingAnswers());
}

// Follows a first run from an empty user table to a working session: root team, cost centre,
// accounts, master, his group and its permissions, then the ordinary login with what was just
// created.
void TestLogin::firstRunCreatesEverything()
{
    // The parent -9999 is a placeholder until a root exists; the first run replaces it with the
    // code of the new root team.
    f->addTeam(3, QStringLiteral("Coro"), -9999);
    // The four permissions cover the four outcomes checked below: 5 is granted from the root team,
    // 38 from -9998, 56 with no starting team, and 57 is disabled and not granted.
    f->addPermission(5, QStringLiteral("Eventos - Incluir"), QStringLiteral("E"));
    f->addPermission(38, QStringLiteral("Equipes - Consultar"), QStringLiteral("E"));
    f->addPermission(56, QStringLiteral("Fornecedores - Consultar"));
    f->exec(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, Habilitada) VALUES (57, 'Desligada', 'N')"));
    f->messages.answerInput(QStringLiteral("Igreja Central"));
    f->messages.answerInput(u("João da Silva"));
    f->messages.answerInput(QStringLiteral("abc"));      // too short
    f->messages.answerInput(QStringLiteral("abc"));
    f->messages.answerInput(QStringLiteral("mestre1"));
    f->messages.answerInput(QStringLiteral("mestre1"));
    // The first run does not log the master in by itself; the dialog follows and needs its own
    // answers.
    login(QStringLiteral("master"), QStringLiteral("mestre1"));
    start();
    QVERIFY2(!dm->Abortou(), qPrintable(f->messages.texts().join(QLatin1Char('|'))));
    QVERIFY(f->messages.texts().contains(u("Nova senha deve ter no mínimo 6 caracteres!")));

    const int root = f->scalar(QStringLiteral("SELECT Codigo FROM Equipes WHERE Nome = 'Igreja Central' "
                                              "AND CodEquipePai = 0 AND TipoEquipe = 'O'")).toInt();
    // A missing row would read as 0, which the later comparisons with root could match by
    // accident.
    QVERIFY(root > 0);
    QCOMPARE(dm->CodigoEquipeRaiz(), root);
    QCOMPARE(f->scalar(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 3")).toInt(), root);
    QCOMPARE(IniFile(f->sharedIni()).ReadString(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), {}),
             QStringLiteral("Igreja Central"));
    QCOMPARE(f->scalar(QStringLiteral("SELECT CodEntidade FROM CentroDeCusto WHERE CodPai = -9999")).toInt(), root);
    // The inner SELECT sorts by Codigo, so the joined text also pins the order of the four
    // accounts.
    QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(Nome) FROM (SELECT Nome FROM PlanoDeContas ORDER BY Codigo)")).toString(),
             QStringLiteral("ATIVO,PASSIVO,RECEITAS,DESPESAS"));
    // NomeEmail holds just the first name taken from "João da Silva". The person's code found by
    // it is also the user's code.
    const int person = f->scalar(QStringLiteral("SELECT Codigo FROM Participantes WHERE NomeEmail = ?"),
                                 {u("João")}).toInt();
    QCOMPARE(dm->CodigoUsuarioLogado(), person);
    QCOMPARE(dm->NomeUsuarioLogado(), u("João da Silva"));
    QCOMPARE(f->scalar(QStringLiteral("SELECT Senha FROM Usuarios WHERE UserName = 'master'")).toString(),
             SecurityFixture::digest().Digest(QStringLiteral("master"), QStringLiteral("mestre1")));
    QCOMPARE(f->scalar(QStringLiteral("SELECT CodUsuario FROM GruposXUsuarios")).toInt(), person);
    // Every enabled permission is granted, from the root team or from "Outras Equipes".
    QCOMPARE(rows(QStringLiteral("GruposXPermissoes")), 3);
    QCOMPARE(f->scalar(QStringLiteral("SELECT APartirDe FROM GruposXPermissoes WHERE CodPermissao = 5")).toInt(), root);
    // Permission 38 carries the same "E" as 5 but starts from -9998, so the starting team depends
    // on the permission and not on the letter alone.
    QCOMPARE(f->scalar(QStringLiteral("SELECT APartirDe FROM GruposXPermissoes WHERE CodPermissao = 38")).toInt(), -9998);
    QVERIFY(f->scalar(QStringLiteral("SELECT APartirDe FROM GruposXPermissoes WHERE CodPermissao = 56")).isNull());
    const std::unique_ptr<TSessao> sessao = dm->AbreSessao();
    QCOMPARE(sessao->CodigoUsuarioLogado(), person);
    QVERIFY(sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Fornecedores - Consultar")));
    // Team 3 is within reach because it now hangs under the root, from which permission 5 was
    // granted.
    QVERIFY(sessao->Permissoes().PodeAcessarProcessoHierarquicoSemMensagem(QStringLiteral("Eventos - Incluir"), 3));
}

// Cancel on the church name brings the question, No leads back to the same prompt, and "Igreja" is
// taken; then come the empty name, the password pair and the login.
void TestLogin::firstRunAnswersNoThenGoesOn()
{
    f->messages.cancelInput();                 // church name: Cancel keeps "Nome"
    f->messages.answerDialog(ScriptedMessageService::mrNo);
    f->messages.answerInput(QStringLiteral("Igreja"));
    f->messages.answerInput(QString());        // an empty name is a name
    f->messages.answerInput(QStringLiteral("mestre1"));
    f->messages.answerInput(QStringLiteral("mestre1"));
    login(QStringLiteral("master"), QStringLiteral("mestre1"));
    start();
    QVERIFY(!dm->Abortou());
    QVERIFY(f->messages.texts().contains(u("Você não entrou com um nome de igreja/seminário ou entidade válido! "
                                           "Deseja interromper e continuar em um outro momento?")));
    QCOMPARE(rows(QStringLiteral("Usuarios")), 1);
}

void TestLogin::firstRunCancelLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QStringList>("answers"); // "cancel", "yes" or a text
    QTest::addColumn<QString>("question");
    QTest::newRow("church name") << QStringList{QStringLiteral("cancel"), QStringLiteral("yes")}
                                 << u("Você não entrou com um nome de igreja/seminário ou entidade válido! "
                                      "Deseja interromper e continuar em um outro momento?");
    // Leaving the text "Seu nome" counts as giving no name, whereas an empty name is accepted.
    QTest::newRow("master name") << QStringList{QStringLiteral("Igreja"), QStringLiteral("Seu nome"), QStringLiteral("yes")}
                                 << u("Você não entrou com um nome de usuário válido! Deseja interromper e "
                                      "continuar em um outro momento?");
    QTest::newRow("master password") << QStringList{QStringLiteral("Igreja"), QStringLiteral("Ana"),
                                                    QStringLiteral("cancel"), QStringLiteral("yes")}
                                     << u("Você não escolheu uma senha para o usuário mestre! Deseja "
                                          "interromper e continuar em um outro momento?");
    // Nothing is cancelled in this row: every answer is valid and the run fails on the database,
    // because the test drops a table first.
    QTest::newRow("database error") << QStringList{QStringLiteral("Igreja"), QStringLiteral("Ana"),
                                                   QStringLiteral("mestre1"), QStringLiteral("mestre1")}
                                    << u("Erro:");
}

// However the first run stops, the tables it fills must be empty and the existing team must keep
// its parent, so that a later start finds the same state.
void TestLogin::firstRunCancelLeavesTheDatabaseAsItWas()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, question);
    f->addTeam(3, QStringLiteral("Coro"), -9999);
    // Dropped before the start, so the run meets the missing table when it links the master to his
    // group.
    if (question == u("Erro:"))
        f->exec(QStringLiteral("DROP TABLE GruposXUsuarios"));
    for (const QString &answer : answers) {
        if (answer == QStringLiteral("cancel"))
            f->messages.cancelInput();
        else if (answer == QStringLiteral("yes"))
            f->messages.answerDialog(ScriptedMessageService::mrYes);
        else
            f->messages.answerInput(answer);
    }
    start();
    QVERIFY(dm->Abortou());
    QVERIFY(AbortFlag::IsSet());
    QVERIFY(!f->messages.pendingAnswers());
    // Only the beginning is compared, since an error text goes on with its details.
    QVERIFY2(f->messages.lastText().startsWith(question), qPrintable(f->messages.lastText()));
    // A transaction left open would leave the fate of the writes undecided.
    QCOMPARE(dm->adcSeguranca().TransLevel(), 0);
    for (const char *table : {"Usuarios", "Participantes", "Grupos", "CentroDeCusto", "PlanoDeContas"})
        QCOMPARE(rows(QString::fromLatin1(table)), 0);
    QCOMPARE(rows(QStringLiteral("Equipes")), 1);
    // The first run moves this team under the new root, so the old parent shows that changed rows
    // are restored too, not just new ones removed.
    QCOMPARE(f->scalar(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 3")).toInt(), -9999);
}

// With no users a principal station would begin the first run. These settings make the station
// secondary, so the login dialog comes up although nobody could log in yet.
void TestLogin::firstRunNeverOnASecondaryStation()
{
    f->writeLocal(QStringLiteral("Arquitetura"), QStringLiteral("Config"), QStringLiteral("R"));
    f->writeLocal(QStringLiteral("Arquitetura"), QStringLiteral("TipoEstacao"), QStringLiteral("S"));
    // The mark says that the copy from the principal station is already done. The path on the next
    // line leads back to this same folder, so one fixture plays both stations.
    f->writeLocal(QStringLiteral("Atualizacoes"), QStringLiteral("CopiouINIDaMaqRemota"), QStringLiteral("1"));
    f->writeLocal(QStringLiteral("Arquitetura"), QStringLiteral("CaminhoPastaMaqPrincipal"), f->folder());
    f->messages.cancelInput();
    start();
    QVERIFY(dm->Abortou());
    // One entry in all: the login's own prompt, with no question of the first run before it.
    QCOMPARE(f->messages.entries().size(), 1);
    QCOMPARE(f->messages.entries().first().text, u("Usuário:"));
    // Counts are never negative, so a sum of 0 means that both tables are empty.
    QCOMPARE(rows(QStringLiteral("Equipes")) + rows(QStringLiteral("Usuarios")), 0);
}

// Runs without a GUI, which is enough because the prompts go through the scripted message service.
// The moc include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLogin)
#include "tst_Login.moc"
