/*
 * Shows the login and password-change windows and works them with simulated keys and clicks, then
 * reads focus, field text, messages and dialog result. The windows are opened with show() so that
 * the test keeps control, and each test waits for the window to be exposed before it sends input
 * or asks for the focus. The login tests need only a scripted message service; the password-change
 * tests need a fixture with a database and a user.
 */
#include "support/SecurityFixture.h"

#include "core/security/dtmSeguranca.h"
#include "core/security/formAltera.h"
#include "core/security/formLogin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The login and password-change windows, shown without waiting on them.
class TestSecurityForms : public QObject
{
    Q_OBJECT

private slots:
    void loginTypesLowerCaseAndFocuses();
    void loginOkRefusesBlanks();
    void alteraFocusesTheFieldToCorrect();
    void alteraStoresAndCloses();
};

void TestSecurityForms::loginTypesLowerCaseAndFocuses()
{
    ScriptedMessageService messages;
    TfrmLogin form(messages);
    form.edtUsuario->setText(QStringLiteral("ana"));
    form.edtSenha->setText(QStringLiteral("sobra"));
    // The name and a leftover password are filled in beforehand; showing the window must empty the
    // password and put the focus there, ready for typing.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("QUORVELLE 3.13.02"));
    QVERIFY(form.edtSenha->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), form.edtSenha);
    // Letters are typed in mixed case and must arrive in the field in lower case.
    QTest::keyClicks(form.edtSenha, QStringLiteral("SeGrEdO"));
    QCOMPARE(form.edtSenha->text(), QStringLiteral("segredo"));
}

void TestSecurityForms::loginOkRefusesBlanks()
{
    ScriptedMessageService messages;
    TfrmLogin form(messages);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Three clicks walk through the checks in order: with both fields blank the user is named
    // first, then the password, and the third click is accepted.
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QCOMPARE(messages.lastText(), QString::fromUtf8("Usuário em branco"));
    QVERIFY(form.isVisible());
    QTest::keyClicks(form.edtUsuario, QStringLiteral("ana"));
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QCOMPARE(messages.lastText(), QStringLiteral("Senha em branco"));
    QVERIFY(form.isVisible());
    QTest::keyClicks(form.edtSenha, QStringLiteral("x"));
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Two refusals gave two messages; the accepted click must add none.
    QCOMPARE(messages.entries().size(), 2);
}

void TestSecurityForms::alteraFocusesTheFieldToCorrect()
{
    SecurityFixture f;
    f.addUser(QStringLiteral("ana"), QStringLiteral("atual12"));
    auto dm = f.module();
    // There is no login in this test, so the connection is opened by hand.
    dm->adcSeguranca().Open(f.dbPath());
    TfrmAltera form(*dm);
    form.SetUserName(QStringLiteral("ana"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.lblUsuario->text(), QStringLiteral("ana"));
    QCOMPARE(QApplication::focusWidget(), form.edtNova);
    QTest::keyClicks(form.edtNova, QStringLiteral("nova123"));
    // Both texts have the same length and differ in their last character, which leaves the
    // difference between them as the reason to refuse.
    QTest::keyClicks(form.edtConfirma, QStringLiteral("nova124"));
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QCOMPARE(f.messages.lastText(), QString::fromUtf8("Confirmação difere da nova senha!"));
    QVERIFY(form.isVisible());
    QCOMPARE(QApplication::focusWidget(), form.edtConfirma);
    // The whole confirmation is selected, so the next key typed replaces it.
    QCOMPARE(form.edtConfirma->selectedText(), QStringLiteral("nova124"));
}

void TestSecurityForms::alteraStoresAndCloses()
{
    SecurityFixture f;
    f.addUser(QStringLiteral("ana"), QStringLiteral("atual12"));
    auto dm = f.loggedModule(QStringLiteral("ana"), QStringLiteral("atual12"));
    TfrmAltera form(*dm);
    form.SetUserName(QStringLiteral("ana"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.edtNova, QStringLiteral("nova123"));
    QTest::keyClicks(form.edtConfirma, QStringLiteral("nova123"));
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    // The dialog was not run with exec(), so its outcome is read from result() after the click.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(f.messages.lastText(), QStringLiteral("Senha alterada com sucesso."));
    QCOMPARE(f.scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(),
             SecurityFixture::digest().Digest(QStringLiteral("ana"), QStringLiteral("nova123")));
}

// Widgets and their focus need a QApplication, which the guiless main would not create.
QTEST_MAIN(TestSecurityForms)
#include "tst_SecurityForms.moc"
