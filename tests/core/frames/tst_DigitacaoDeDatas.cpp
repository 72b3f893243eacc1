/*
 * Sends key presses to a QDateTimeEdit and checks the date and time it ends up holding. A single
 * DigitacaoDeDatas, installed as an event filter on the application, sees the keys before the
 * boxes do, so the boxes need no setup of their own. The editable rows vary the display format,
 * the starting cursor or selection and the typed text. Each starts from 01/01/2027 07:29, so a
 * part that was not typed over can be recognised in the result.
 */
#include "core/frames/DigitacaoDeDatas.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

// A date typed into a date box over the date it shows, from wherever the
// cursor stands: the whole text selected, the cursor in a part, a part
// selected; with or without separators, full or short parts.
class tst_DigitacaoDeDatas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedOverTheShownDate_data();
    void typedOverTheShownDate();
    void readOnlyBoxIsLeftAlone();

private:
    DigitacaoDeDatas m_digitacao;
};

void tst_DigitacaoDeDatas::initTestCase()
{
    qApp->installEventFilter(&m_digitacao);
}

enum class Inicio { TudoSelecionado, CursorNoInicio, CursorNoDia, HoraSelecionada };
// Lets a QVariant hold the enum, which the test's data column and QFETCH need.
Q_DECLARE_METATYPE(Inicio)

void tst_DigitacaoDeDatas::typedOverTheShownDate_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<Inicio>("inicio");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperado");
    const QString dh = "dd/MM/yyyy HH:mm", d = "dd/MM/yyyy";
    QTest::newRow("all selected") << dh << Inicio::TudoSelecionado << "15/01/2027 19:00" << "15/01/2027 19:00";
    QTest::newRow("cursor at the start") << dh << Inicio::CursorNoInicio << "15/01/2027 19:00" << "15/01/2027 19:00";
    QTest::newRow("cursor inside the day") << dh << Inicio::CursorNoDia << "15/01/2027 19:00" << "15/01/2027 19:00";
    // Without separators the full width of each part divides the digits: 15, 01, 2027, 19, 00.
    QTest::newRow("digits only") << dh << Inicio::CursorNoInicio << "150120271900" << "15/01/2027 19:00";
    // Here the separator ends a part early, so "5/" is day 05 and "9:" is hour 09.
    QTest::newRow("short parts") << dh << Inicio::TudoSelecionado << "5/3/2026 9:05" << "05/03/2026 09:05";
    // Typing starts at the hour, so the date of 01/01/2027 has to stay.
    QTest::newRow("the time alone") << dh << Inicio::HoraSelecionada << "19:00" << "01/01/2027 19:00";
    // This box shows no time, and the hidden 07:29 must survive the typing.
    QTest::newRow("a date box") << d << Inicio::CursorNoInicio << "15/03/2026" << "15/03/2026 07:29";
    QTest::newRow("a date box, all selected") << d << Inicio::TudoSelecionado << "28/02/2025" << "28/02/2025 07:29";
}

void tst_DigitacaoDeDatas::typedOverTheShownDate()
{
    QFETCH(QString, formato);
    QFETCH(Inicio, inicio);
    QFETCH(QString, digitado);
    QFETCH(QString, esperado);
    QDateTimeEdit caixa;
    caixa.setDisplayFormat(formato);
    caixa.setDateTime(QDateTime(QDate(2027, 1, 1), QTime(7, 29)));
    caixa.show();
    caixa.setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa));
    auto *linha = caixa.findChild<QLineEdit *>();
    switch (inicio) {
    case Inicio::TudoSelecionado: QTest::keyClick(&caixa, Qt::Key_A, Qt::ControlModifier); break;
    case Inicio::CursorNoInicio: QTest::keyClick(&caixa, Qt::Key_Home); break;
    // The cursor position belongs to the inner line edit, not to the box. Position 1 is between
    // the two digits of the day, and typing must still begin with the first digit.
    case Inicio::CursorNoDia: linha->setCursorPosition(1); break;
    case Inicio::HoraSelecionada: caixa.setSelectedSection(QDateTimeEdit::HourSection); break;
    }
    QTest::keyClicks(&caixa, digitado);
    // Uses a fixed pattern with the time, not the text of the box, so a box that shows the date
    // alone is checked for its time too.
    QCOMPARE(caixa.dateTime().toString("dd/MM/yyyy HH:mm"), esperado);
}

void tst_DigitacaoDeDatas::readOnlyBoxIsLeftAlone()
{
    QDateTimeEdit caixa(QDateTime(QDate(2027, 1, 1), QTime(7, 29)));
    caixa.setDisplayFormat("dd/MM/yyyy HH:mm");
    caixa.setReadOnly(true);
    caixa.show();
    caixa.setFocus();
    QTest::keyClick(&caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&caixa, "15/01/2027 19:00");
    // The same keys that change an editable box must leave this one at its first value, including
    // the select-all before them.
    QCOMPARE(caixa.dateTime(), QDateTime(QDate(2027, 1, 1), QTime(7, 29)));
}

QTEST_MAIN(tst_DigitacaoDeDatas)
#include "tst_DigitacaoDeDatas.moc"
