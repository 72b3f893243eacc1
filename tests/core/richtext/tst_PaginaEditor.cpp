/*
 * Checks the editor's arithmetic through static functions of PaginaEditor: reading a zoom typed as
 * text, placing the page in its box and stepping the indent. Each test takes its inputs and
 * expected result from its _data table, and no editor object or application is created.
 */
#include "core/richtext/PaginaEditor.h"

#include <QTest>

class TestPaginaEditor : public QObject
{
    Q_OBJECT

private slots:
    void zoomText_data();
    void zoomText();
    void pageInTheBox_data();
    void pageInTheBox();
    void indentSteps_data();
    void indentSteps();
};

void TestPaginaEditor::zoomText_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("percentual"); // 0: not a zoom
    QTest::newRow("listed") << "120%" << 120;
    QTest::newRow("largest") << "500%" << 500;
    QTest::newRow("without the sign") << "75" << 75;
    QTest::newRow("blanks around") << " 200 % " << 200;
    // Small values must be accepted, since "5" may be the beginning of "50%".
    QTest::newRow("one digit being typed") << "5" << 5;
    QTest::newRow("empty while typing") << "" << 0;
    QTest::newRow("sign alone") << "%" << 0;
    QTest::newRow("zero") << "0%" << 0;
    QTest::newRow("past the largest") << "501%" << 0;
    QTest::newRow("four digits") << "1000%" << 0;
    QTest::newRow("letters") << "cem%" << 0;
    QTest::newRow("negative") << "-50%" << 0;
    QTest::newRow("decimal") << "1,5%" << 0;
}

void TestPaginaEditor::zoomText()
{
    QFETCH(QString, texto);
    QFETCH(int, percentual);
    // A rejected text becomes 0 here, so the expected column needs no second field for validity.
    QCOMPARE(PaginaEditor::Percentual(texto).value_or(0), percentual);
}

void TestPaginaEditor::pageInTheBox_data()
{
    QTest::addColumn<int>("percentual");
    QTest::addColumn<QSize>("caixa");
    QTest::addColumn<QRect>("pagina");
    // The page is 650 wide at 100%, so x = (1000 - 650) / 2 = 175. A border of 21 on each side
    // leaves 600 - 42 = 558 of height, whatever the zoom.
    QTest::newRow("100% centred") << 100 << QSize(1000, 600) << QRect(175, 21, 650, 558);
    // Half of 650 is 325, and (1000 - 325) / 2 = 337.5 rounds up to 338.
    QTest::newRow("50% centred") << 50 << QSize(1000, 600) << QRect(338, 21, 325, 558);
    QTest::newRow("500% wider than the box") << 500 << QSize(1000, 600) << QRect(21, 21, 958, 558);
    // A page that would touch the borders is cut to the space between them: 650 - 42 = 608.
    QTest::newRow("as wide as the box") << 100 << QSize(650, 300) << QRect(21, 21, 608, 258);
    // 30 - 42 is negative, and the size stops at 0 instead.
    QTest::newRow("a box smaller than its borders") << 100 << QSize(30, 30) << QRect(21, 21, 0, 0);
}

void TestPaginaEditor::pageInTheBox()
{
    QFETCH(int, percentual);
    QFETCH(QSize, caixa);
    QFETCH(QRect, pagina);
    QCOMPARE(PaginaEditor::Geometria(percentual, caixa), pagina);
}

void TestPaginaEditor::indentSteps_data()
{
    QTest::addColumn<bool>("aumenta");
    QTest::addColumn<int>("recuo");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("novo");
    // the limit for size 10 is 650 - 3 * 7 = 629
    QTest::newRow("increase from 0") << true << 0 << 10 << 4;
    // The limit is compared with the indent before the step, so 628 still gains 4 and ends past
    // 629.
    QTest::newRow("increase just below the limit") << true << 628 << 10 << 632;
    QTest::newRow("increase at the limit gives the width") << true << 629 << 10 << 650;
    QTest::newRow("a larger font lowers the limit") << true << 610 << 20 << 650; // 650 - 3 * 14 = 608
    QTest::newRow("decrease at 3 gives 0") << false << 3 << 10 << 0;
    // A step back is also 4 and never goes below 0, so 3 and 4 both give 0 while 5 gives 1.
    QTest::newRow("decrease at 4 gives 0") << false << 4 << 10 << 0;
    QTest::newRow("decrease at 5") << false << 5 << 10 << 1;
    QTest::newRow("decrease at 40") << false << 40 << 10 << 36;
}

void TestPaginaEditor::indentSteps()
{
    QFETCH(bool, aumenta);
    QFETCH(int, recuo);
    QFETCH(int, tamanho);
    QFETCH(int, novo);
    QCOMPARE(aumenta ? PaginaEditor::RecuoAumentado(recuo, PaginaEditor::kLarguraPagina, tamanho)
                     : PaginaEditor::RecuoDiminuido(recuo),
             novo);
}

QTEST_APPLESS_MAIN(TestPaginaEditor)
#include "tst_PaginaEditor.moc"
