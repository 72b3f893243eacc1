/*
 * Drives the password-change rules against a fixture database and checks both what they answer and
 * what they leave stored. Before each test a user is added and a logged-in module is built;
 * Confirma takes the user name, the new password and its confirmation, and its Outcome says
 * whether the input passed, whether it was stored and which field gets the focus. The tests hold
 * that outcome against the recorded messages, the Senha column and a fresh ValidaLogin. The digest
 * test works on PasswordDigest alone, without the module.
 */
#include "support/SecurityFixture.h"

#include "core/security/PasswordChangeRules.h"
#include "core/security/PasswordDigest.h"
#include "core/security/dtmSeguranca.h"

#include <QTest>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// The OK button of the password change: its checks in their order, then the store.
class TestPasswordChangeRules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checksInOrder_data();
    void checksInOrder();
    void storesTheDigestOfTheTrimmedPassword();
    void withoutUserNameNothingIsStored();
    void digestIsStableAndSalted();

private:
    // Declared before dm, so that dm, which is obtained from the fixture, is destroyed first even
    // without cleanup.
    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmSeguranca> dm;
};

void TestPasswordChangeRules::init()
{
    f = std::make_unique<SecurityFixture>();
    f->addUser(QStringLiteral("ana"), QStringLiteral("atual12"));
    dm = f->loggedModule(QStringLiteral("ana"), QStringLiteral("atual12")); // bounds at their defaults, 6 and 10
}

void TestPasswordChangeRules::cleanup()
{
    // The module came from the fixture and reports through its messages, so it is released while
    // the fixture still stands.
    dm.reset();
    f.reset();
}

void TestPasswordChangeRules::checksInOrder_data()
{
    using F = PasswordChangeRules::Field;
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("confirmacao");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("focus");
    QTest::addColumn<bool>("select");
    QTest::newRow("blank") << QStringLiteral("   ") << QString() << u("Nova senha em branco!") << int(F::Nova) << false;
    // Two rules are broken at once here; the length message is the expected one, which fixes the
    // length check ahead of the confirmation check.
    QTest::newRow("short before blank confirmation") << QStringLiteral("abcde") << QString()
        << u("Nova senha deve ter no mínimo 6 caracteres!") << int(F::Nova) << true;
    // Typed length is 9, within 6 to 10, but 5 remain after trimming, so the length must be taken
    // from the trimmed text.
    QTest::newRow("blanks do not count") << QStringLiteral("  abcde  ") << QStringLiteral("abcde")
        << u("Nova senha deve ter no mínimo 6 caracteres!") << int(F::Nova) << true;
    // Eleven characters, one above the maximum; the confirmation is equal, so nothing but the
    // length can refuse it.
    QTest::newRow("long") << QStringLiteral("abcdefghijk") << QStringLiteral("abcdefghijk")
        << u("Nova senha deve ter no máximo 10 caracteres!") << int(F::Nova) << true;
    QTest::newRow("confirmation blank") << QStringLiteral("abcdef") << QStringLiteral(" ")
        << u("Confirmação em branco!") << int(F::Confirmacao) << false;
    QTest::newRow("confirmation differs") << QStringLiteral("abcdef") << QStringLiteral("abcdeg")
        << u("Confirmação difere da nova senha!") << int(F::Confirmacao) << true;
    // Seven characters with an equal confirmation pass the earlier checks, and the text is the
    // password init gave to ana, so the reuse check is what refuses.
    QTest::newRow("current password again") << QStringLiteral("atual12") << QStringLiteral("atual12")
        << u("Nova senha já está sendo utilizada! Você deve trocá-la.") << int(F::Nova) << true;
    QTest::newRow("exactly the minimum") << QStringLiteral("abcdef") << QStringLiteral("abcdef") << QString() << int(F::None) << false;
    // Twelve characters as typed, ten once trimmed, so the upper bound itself is accepted.
    QTest::newRow("exactly the maximum") << QStringLiteral(" abcdefghij ") << QStringLiteral("abcdefghij") << QString() << int(F::None) << false;
    // The fields differ in case alone and must still count as equal.
    QTest::newRow("case as the login takes it") << QStringLiteral("AbCdEf") << QStringLiteral("abcdef") << QString() << int(F::None) << false;
}

void TestPasswordChangeRules::checksInOrder()
{
    QFETCH(QString, nova);
    QFETCH(QString, confirmacao);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(bool, select);
    // init runs again for each data row, so a row that stores a password does not change what the
    // next one starts from.
    const PasswordChangeRules::Outcome outcome =
        PasswordChangeRules(*dm).Confirma(QStringLiteral("ana"), nova, confirmacao);
    // An empty expected message doubles as the expected acceptance. A user name is given here, so
    // accepted and stored go together.
    QCOMPARE(outcome.accepted, message.isEmpty());
    QCOMPARE(outcome.stored, message.isEmpty());
    QCOMPARE(int(outcome.focus), focus);
    QCOMPARE(outcome.select, select);
    if (message.isEmpty()) {
        QCOMPARE(f->messages.texts(), QStringList{u("Senha alterada com sucesso.")});
    } else {
        // Comparing the whole list also shows that checking stops at the first broken rule: a
        // second message would fail it.
        QCOMPARE(f->messages.texts(), QStringList{message});
        QCOMPARE(f->messages.entries().first().type, MessageService::DlgType::Error);
        // After a refusal the former password must still log in, which shows that nothing was
        // written.
        QVERIFY(dm->ValidaLogin(QStringLiteral("ana"), QStringLiteral("atual12")));
    }
    // Whichever way Confirma ended, the module must no longer be in its password-changing state.
    QVERIFY(!dm->AlterandoSenha());
}

void TestPasswordChangeRules::storesTheDigestOfTheTrimmedPassword()
{
    QVERIFY(PasswordChangeRules(*dm).Confirma(QStringLiteral("ana"), QStringLiteral(" nova123 "),
                                              QStringLiteral("nova123")).stored);
    // No WHERE clause is needed because init adds a single user.
    QCOMPARE(f->scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(),
             SecurityFixture::digest().Digest(QStringLiteral("ana"), QStringLiteral("nova123")));
    QVERIFY(dm->ValidaLogin(QStringLiteral("ana"), QStringLiteral("nova123")));
}

void TestPasswordChangeRules::withoutUserNameNothingIsStored()
{
    const PasswordChangeRules::Outcome outcome =
        PasswordChangeRules(*dm).Confirma(QString(), QStringLiteral("nova123"), QStringLiteral("nova123"));
    // The checks do not look at the user name, so the input is accepted, but without a name
    // nothing is stored and no success message appears.
    QVERIFY(outcome.accepted);
    QVERIFY(!outcome.stored);
    QVERIFY(f->messages.entries().isEmpty());
    QVERIFY(dm->ValidaLogin(QStringLiteral("ana"), QStringLiteral("atual12")));
}

void TestPasswordChangeRules::digestIsStableAndSalted()
{
    // The second argument is the installation's own salt; it separates one church from another, as
    // the comparison with "igreja B" below shows.
    const PasswordDigest digest(PasswordDigest::kDefaultSalt, QStringLiteral("igreja A"));
    const QString ana = QStringLiteral("ana");
    const QString stored = digest.Digest(ana, QStringLiteral("segredo"));
    QCOMPARE(stored.size(), PasswordDigest::kWidth);
    QVERIFY(!PasswordDigest::IsFormerForm(stored));
    // Name and password are trimmed and their case is folded before digesting, so this input must
    // give the same digest.
    QCOMPARE(digest.Digest(QStringLiteral(" ANA "), QStringLiteral(" SEGREDO ")), stored);
    QVERIFY(digest.Matches(stored, ana, QStringLiteral("segredo")));
    QVERIFY(!digest.Matches(stored, ana, QStringLiteral("segredO1")));
    // An empty stored value matches nothing, not even an empty password.
    QVERIFY(!digest.Matches(QString(), ana, QString()));
    // The same password carries neither to another user nor to another church.
    QVERIFY(!digest.Matches(stored, QStringLiteral("bia"), QStringLiteral("segredo")));
    QVERIFY(digest.Digest(QStringLiteral("bia"), QStringLiteral("segredo")) != stored);
    const PasswordDigest outraIgreja(PasswordDigest::kDefaultSalt, QStringLiteral("igreja B"));
    QVERIFY(!outraIgreja.Matches(stored, ana, QStringLiteral("segredo")));
    QVERIFY(PasswordDigest::NewInstallationSalt() != PasswordDigest::NewInstallationSalt());

    // A digest stored before (one salt for every user) is still accepted;
    // without an installation salt new digests keep that form.
    const QString former = PasswordDigest().Digest(ana, QStringLiteral("segredo"));
    QCOMPARE(former.size(), PasswordDigest::kWidth);
    QVERIFY(PasswordDigest::IsFormerForm(former));
    // The former form leaves the user name out: ana and bia get the same digest for the same
    // password.
    QCOMPARE(PasswordDigest().Digest(QStringLiteral("bia"), QStringLiteral("segredo")), former);
    QVERIFY(digest.Matches(former, ana, QStringLiteral("segredo")));
    QVERIFY(!digest.Matches(former, ana, QStringLiteral("outra")));
    // A former digest still depends on the first salt, so an object built with another one must
    // not accept it.
    QVERIFY(!PasswordDigest(QStringLiteral("outro sal")).Matches(former, ana, QStringLiteral("segredo")));
    // Without the installation salt a digest that was made with it cannot be matched.
    QVERIFY(!PasswordDigest().Matches(stored, ana, QStringLiteral("segredo")));
}

QTEST_GUILESS_MAIN(TestPasswordChangeRules)
#include "tst_PasswordChangeRules.moc"
