/*
 * Builds the splash form on a temporary folder and looks at its pictures, cursor and status label.
 * The form receives the folder when it is constructed, and an ini file there decides which of two
 * pictures is visible once show has run. MostraStatus then writes into the label that lies over
 * the picture.
 */
#include "core/forms/formSplashQuorvelleNew.h"
#include "core/startup/ScreenCursor.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class TestTfrmSplashQuorvelleNew : public QObject
{
    Q_OBJECT

private slots:
    // Showing the form turns the screen cursor into an hourglass, which outlives the form. QTest
    // runs this after each test and each data row, so the next one starts with the normal cursor.
    void cleanup() { ScreenCursor::SetDefault(); }
    void designedLook();
    void showChoosesOnePicture_data();
    void showChoosesOnePicture();
    void statusLineOverThePicture();
};

void TestTfrmSplashQuorvelleNew::designedLook()
{
    QTemporaryDir folder;
    TfrmSplashQuorvelleNew splash(folder.path());
    QCOMPARE(splash.windowTitle(), u"QUORVELLE 2.0"_qs);
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.cursor().shape(), Qt::WaitCursor);
    // The form is not shown here, so isVisible would be false for both pictures. isHidden tells
    // which one was hidden on purpose.
    QVERIFY(!splash.imgPadrao()->isHidden());
    QVERIFY(splash.imgHinarioParceiro()->isHidden());
    QCOMPARE(splash.size(), splash.imgPadrao()->pixmap().size());
    // Both pictures take the same place, so choosing the other one moves nothing.
    QCOMPARE(splash.imgPadrao()->geometry(), splash.imgHinarioParceiro()->geometry());
}

void TestTfrmSplashQuorvelleNew::showChoosesOnePicture_data()
{
    QTest::addColumn<bool>("imported");
    QTest::newRow("standard") << false;
    QTest::newRow("partner hymnal") << true;
}

void TestTfrmSplashQuorvelleNew::showChoosesOnePicture()
{
    QFETCH(bool, imported);
    QTemporaryDir folder;
    QFile shared(folder.filePath(u"QuorvelleRemoto.ini"_qs));
    QVERIFY(shared.open(QIODevice::WriteOnly));
    shared.write(imported ? "[ImportacaoMusicas]\nImportouInfoMusicasKTV=1\n" : "[BD]\n");
    // Closing writes out the buffered text; the form built next has to find it in the file.
    shared.close();

    TfrmSplashQuorvelleNew splash(folder.path());
    splash.show();
    QCOMPARE(splash.imgHinarioParceiro()->isVisible(), imported);
    QCOMPARE(splash.imgPadrao()->isVisible(), !imported);
    QVERIFY(ScreenCursor::IsHourglass());
    QCOMPARE(splash.geometry().center(), splash.screen()->availableGeometry().center());
}

void TestTfrmSplashQuorvelleNew::statusLineOverThePicture()
{
    QTemporaryDir folder;
    TfrmSplashQuorvelleNew splash(folder.path());
    splash.show();
    QVERIFY(splash.lblStatus()->text().isEmpty());
    splash.MostraStatus(u"Atualizando o banco de dados (Versao20: 6 de 6)..."_qs);
    QCOMPARE(splash.lblStatus()->text(), u"Atualizando o banco de dados (Versao20: 6 de 6)..."_qs);
    QVERIFY(splash.lblStatus()->isVisible());
    QVERIFY(splash.rect().contains(splash.lblStatus()->geometry()));
}

QTEST_MAIN(TestTfrmSplashQuorvelleNew)
#include "tst_TfrmSplashQuorvelleNew.moc"
