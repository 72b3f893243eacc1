#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The two ways in which the system compares time windows, side by side.
//
// A reservation of a resource may begin exactly when another one ends: two
// reservations collide only when they share more than an instant
// (SobrepoeReserva). Loan and rental periods of one resource, and the
// allocation tool's look at resources that another event holds, count a
// shared instant as a collision too (ConflitaPeriodo).
//
// A window may be open-ended: an invalid start reaches back without limit
// and an invalid end forward without limit. Stored rows with an empty start
// or end are read the same way, so a row that lost one of its dates blocks
// rather than silently letting a second booking in.
//
// The SQL helpers give the same comparisons as a condition on two date
// columns; the window is always passed as bound values (ValorInicio /
// ValorFim), never written into the statement.
class JanelasDeTempo
{
public:
    // Reservations: windows that only touch do not collide.
    static bool SobrepoeReserva(const QDateTime &inicioA, const QDateTime &fimA, const QDateTime &inicioB,
                                const QDateTime &fimB);
    // Loans, rentals and other events' holdings: a shared instant collides.
    static bool ConflitaPeriodo(const QDateTime &inicioA, const QDateTime &fimA, const QDateTime &inicioB,
                                const QDateTime &fimB);
    // The window [inicio, fim] lies wholly inside the period (its bounds may
    // coincide): what a borrowed or rented resource needs to be used.
    static bool ContemJanela(const QDateTime &inicioPeriodo, const QDateTime &fimPeriodo, const QDateTime &inicio,
                             const QDateTime &fim);

    // A condition, for a statement, that the row window held by the columns
    // colInicio/colFim collides with the window bound to :paramInicio and
    // :paramFim (names without the colon), by each of the two ways.
    static QString SqlSobrepoeReserva(const QString &colInicio, const QString &colFim, const QString &paramInicio,
                                      const QString &paramFim);
    static QString SqlConflitaPeriodo(const QString &colInicio, const QString &colFim, const QString &paramInicio,
                                      const QString &paramFim);
    // The row period (colInicio/colFim) contains the bound window.
    static QString SqlContemJanela(const QString &colInicio, const QString &colFim, const QString &paramInicio,
                                   const QString &paramFim);

    // The values to bind for a window's start and end: an open end becomes
    // the earliest or latest instant the database can hold.
    static QVariant ValorInicio(const QDateTime &inicio);
    static QVariant ValorFim(const QDateTime &fim);
};
