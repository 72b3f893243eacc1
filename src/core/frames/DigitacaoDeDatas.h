#pragma once

#include <QObject>

class QDateTimeEdit;
class QKeyEvent;

// Every date and time box of the program takes a typed date: a digit typed
// over a whole part ("01" of the day, "2027" of the year), or over the whole
// selected text, replaces that part instead of being refused, so that
// "15/01/2027 19:00" typed over "01/01/2027 07:29" gives that moment. Parts
// fill one after the other; a separator typed at a new part is passed over.
// Installed once on the application, it sees the keys of every box.
class DigitacaoDeDatas : public QObject
{
    Q_OBJECT

public:
    explicit DigitacaoDeDatas(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the key is spent.
    static bool preparaParte(QDateTimeEdit &caixa, const QKeyEvent &tecla);
};
