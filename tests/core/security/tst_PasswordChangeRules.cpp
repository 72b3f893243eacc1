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
    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmSeguranca> dm;
};

void TestPasswordChangeRules::init()
{
    f = std::make_unique<SecurityFixture>();
    f->addUser(QStringLiteral("ana"), QStringLiteral("atual12"));
    dm = f->module();
    dm->adcSeguranca().Open(f->dbPath()); // bounds stay at their defaults, 6 and 10
}

void TestPasswordChangeRules::cleanup()
{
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
    QTest::newRow("short before blank confirmation") << QStringLiteral("abcde") << QString()
        << u("Nova senha deve ter no mínimo 6 caracteres!") << int(F::Nova) << true;
    QTest::newRow("blanks do not count") << QStringLiteral("  abcde  ") << QStringLiteral("abcde")
        << u("Nova senha deve ter no mínimo 6 caracteres!") << int(F::Nova) << true;
    QTest::newRow("long") << QStringLiteral("abcdefghijk") << QStringLiteral("abcdefghijk")
        << u("Nova senha deve ter no máximo 10 caracteres!") << int(F::Nova) << true;
    QTest::newRow("confirmation blank") << QStringLiteral("abcdef") << QStringLiteral(" ")
        << u("Confirmação em branco!") << int(F::Confirmacao) << false;
    QTest::newRow("confirmation differs") << QStringLiteral("abcdef") << QStringLiteral("abcdeg")
        << u("Confirmação difere da nova senha!") << int(F::Confirmacao) << true;
    QTest::newRow("current password again") << QStringLiteral("atual12") << QStringLiteral("atual12")
        << u("Nova senha já está sendo utilizada! Você deve trocá-la.") << int(F::Nova) << true;
    QTest::newRow("exactly the minimum") << QStringLiteral("abcdef") << QStringLiteral("abcdef") << QString() << int(F::None) << false;
    QTest::newRow("exactly the maximum") << QStringLiteral(" abcdefghij ") << QStringLiteral("abcdefghij") << QString() << int(F::None) << false;
    QTest::newRow("case as the login takes it") << QStringLiteral("AbCdEf") << QStringLiteral("abcdef") << QString() << int(F::None) << false;
}

void TestPasswordChangeRules::checksInOrder()
{
    QFETCH(QString, nova);
    QFETCH(QString, confirmacao);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(bool, select);
    const PasswordChangeRules::Outcome outcome =
        PasswordChangeRules(*dm).Confirma(QStringLiteral("ana"), nova, confirmacao);
    QCOMPARE(outcome.accepted, message.isEmpty());
    QCOMPARE(outcome.stored, message.isEmpty());
    QCOMPARE(int(outcome.focus), focus);
    QCOMPARE(outcome.select, select);
    if (message.isEmpty()) {
        QCOMPARE(f->messages.texts(), QStringList{u("Senha alterada com sucesso.")});
    } else {
        QCOMPARE(f->messages.texts(), QStringList{message});
        QCOMPARE(f->messages.entries().first().type, MessageService::DlgType::Error);
        QCOMPARE(f->scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(),
                 PasswordDigest().Digest(QStringLiteral("atual12")));
    }
    QVERIFY(!dm->AlterandoSenha());
}

void TestPasswordChangeRules::storesTheDigestOfTheTrimmedPassword()
{
    QVERIFY(PasswordChangeRules(*dm).Confirma(QStringLiteral("ana"), QStringLiteral(" nova123 "),
                                              QStringLiteral("nova123")).stored);
    QCOMPARE(f->scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(),
             PasswordDigest().Digest(QStringLiteral("nova123")));
    QVERIFY(dm->ValidaLogin(QStringLiteral("ana"), QStringLiteral("nova123")));
}

void TestPasswordChangeRules::withoutUserNameNothingIsStored()
{
    const PasswordChangeRules::Outcome outcome =
        PasswordChangeRules(*dm).Confirma(QString(), QStringLiteral("nova123"), QStringLiteral("nova123"));
    QVERIFY(outcome.accepted);
    QVERIFY(!outcome.stored);
    QVERIFY(f->messages.entries().isEmpty());
    QCOMPARE(f->scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(),
             PasswordDigest().Digest(QStringLiteral("atual12")));
}

void TestPasswordChangeRules::digestIsStableAndSalted()
{
    const PasswordDigest digest;
    const QString stored = digest.Digest(QStringLiteral("segredo"));
    QCOMPARE(stored.size(), PasswordDigest::kWidth);
    QCOMPARE(digest.Digest(QStringLiteral(" SEGREDO ")), stored);
    QVERIFY(digest.Matches(stored, QStringLiteral("segredo")));
    QVERIFY(!digest.Matches(stored, QStringLiteral("segredO1")));
    QVERIFY(!digest.Matches(QString(), QString()));
    QVERIFY(PasswordDigest(QStringLiteral("outro sal")).Digest(QStringLiteral("segredo")) != stored);
}

QTEST_GUILESS_MAIN(TestPasswordChangeRules)
#include "tst_PasswordChangeRules.moc"
