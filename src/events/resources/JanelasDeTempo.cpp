/*
 * Compares time windows in memory and builds the matching SQL conditions. Both forms replace an
 * open bound of the window asked about by the earliest or latest instant, so plain comparisons
 * suffice. In SQL the columns are tested for null instead, and the bound values must come from
 * ValorInicio and ValorFim.
 */
#include "events/resources/JanelasDeTempo.h"

#include "core/db/StoredDate.h"

namespace {

// The limits of what the stored text can say; an open bound is one of them.
const QDateTime &menorInstante()
{
    static const QDateTime v = StoredDate::wallClock(QDate(1, 1, 1), QTime(0, 0));
    return v;
}

const QDateTime &maiorInstante()
{
    static const QDateTime v = StoredDate::wallClock(QDate(9999, 12, 31), QTime(23, 59, 59));
    return v;
}

// Valid bounds also pass through wallClock, so both sides of a comparison have the same form.
QDateTime inicioOuMenor(const QDateTime &inicio)
{
    return inicio.isValid() ? StoredDate::wallClock(inicio) : menorInstante();
}

QDateTime fimOuMaior(const QDateTime &fim)
{
    return fim.isValid() ? StoredDate::wallClock(fim) : maiorInstante();
}

// A stored bound that is empty stands for the open one: the row's side of
// the comparison holds whatever the bound value is.
QString lado(const QString &col, const QString &comparacao, const QString &param)
{
    // For "r.DataHoraFim", ">" and "ini" this gives (r.DataHoraFim Is Null OR r.DataHoraFim >
    // :ini). The brackets keep the OR inside when conditions are joined.
    return QStringLiteral("(%1 Is Null OR %1 %2 :%3)").arg(col, comparacao, param);
}

QString condicao(const QString &a, const QString &b)
{
    return QStringLiteral("(%1 AND %2)").arg(a, b);
}

} // namespace

bool JanelasDeTempo::SobrepoeReserva(const QDateTime &inicioA, const QDateTime &fimA, const QDateTime &inicioB,
                                     const QDateTime &fimB)
{
    // With 10:00-11:00 and 11:00-12:00, 10:00 < 12:00 holds but 11:00 > 11:00 does not, so they do
    // not collide.
    return inicioOuMenor(inicioA) < fimOuMaior(fimB) && fimOuMaior(fimA) > inicioOuMenor(inicioB);
}

bool JanelasDeTempo::ConflitaPeriodo(const QDateTime &inicioA, const QDateTime &fimA, const QDateTime &inicioB,
                                     const QDateTime &fimB)
{
    // The same two windows collide here, because 11:00 >= 11:00 holds.
    return inicioOuMenor(inicioA) <= fimOuMaior(fimB) && fimOuMaior(fimA) >= inicioOuMenor(inicioB);
}

bool JanelasDeTempo::ContemJanela(const QDateTime &inicioPeriodo, const QDateTime &fimPeriodo,
                                  const QDateTime &inicio, const QDateTime &fim)
{
    // A window with an open end fits only a period that reaches the latest instant on that side.
    return inicioOuMenor(inicioPeriodo) <= inicioOuMenor(inicio) && fimOuMaior(fim) <= fimOuMaior(fimPeriodo);
}

QString JanelasDeTempo::SqlSobrepoeReserva(const QString &colInicio, const QString &colFim,
                                           const QString &paramInicio, const QString &paramFim)
{
    // The parameters are crossed: the row's start is compared with the window's end, and its end
    // with the window's start.
    return condicao(lado(colInicio, QStringLiteral("<"), paramFim), lado(colFim, QStringLiteral(">"), paramInicio));
}

QString JanelasDeTempo::SqlConflitaPeriodo(const QString &colInicio, const QString &colFim,
                                           const QString &paramInicio, const QString &paramFim)
{
    return condicao(lado(colInicio, QStringLiteral("<="), paramFim),
                    lado(colFim, QStringLiteral(">="), paramInicio));
}

QString JanelasDeTempo::SqlContemJanela(const QString &colInicio, const QString &colFim,
                                        const QString &paramInicio, const QString &paramFim)
{
    // Not crossed here: containment compares start with start and end with end.
    return condicao(lado(colInicio, QStringLiteral("<="), paramInicio),
                    lado(colFim, QStringLiteral(">="), paramFim));
}

QVariant JanelasDeTempo::ValorInicio(const QDateTime &inicio)
{
    return inicioOuMenor(inicio);
}

QVariant JanelasDeTempo::ValorFim(const QDateTime &fim)
{
    return fimOuMaior(fim);
}
