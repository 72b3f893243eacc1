#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Birthdays and anniversaries in a chosen period, as every people filter
// and report tests them, and the one end-of-day rule of a chosen period.
class PeriodoDeAniversario
{
public:
    // The last instant of a day: a period's end day belongs to it whole.
    static QDateTime FimDoDia(const QDate &dia);

    // A period as titles and saved choices write it: "01/03/2026 a 31/03/2026".
    static QString Texto(const QDate &inicio, const QDate &fim);

    // Whether the yearly date of `data` (a birth or a wedding) falls in the
    // period from `inicio` to `fim` (its end day's last instant). In a
    // common year 29 February falls on 28 February; a period across the
    // year's end takes the date in either year; one of a whole year or
    // more takes every date; an empty date never falls in a period, and a
    // period that ends before it starts holds none.
    static bool Contem(const QDate &data, const QDateTime &inicio, const QDateTime &fim);

private:
    static QDateTime noAno(const QDate &data, int ano);
};
