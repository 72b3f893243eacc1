/*
 * Ties an event's period to the rows of `DatasHorasEventos`, comparing days, building windows and
 * reading, adding and deleting rows. The static methods work on the values passed in and never
 * touch the database, while the others run one statement each and hand the values to them. Hours
 * are stored as date-times on a fixed day zero, so a row means nothing until `Janela` joins its
 * hour to its day. The validators answer with a message, and an empty string means there is no
 * objection.
 */
#include "events/DiasDoEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"

namespace {

// The bound values shared by the queries that select by event. In `IncluiDia` and `ExcluiDia` a
// parameter of the same name hides this function, so they build their own maps.
QVariantMap codigo(int codEvento)
{
    return {{QStringLiteral("evento"), codEvento}};
}

} // namespace

QDateTime DiasDoEvento::InicioDoDia(const QDate &dia)
{
    return StoredDate::wallClock(dia, QTime(0, 0));
}

QDateTime DiasDoEvento::FimDoDia(const QDate &dia)
{
    return StoredDate::wallClock(dia, QTime(23, 59, 59, 999));
}

// Compares dates and ignores the times: an event from 22:00 on the 30th to 01:00 on the 31st has
// two days. An invalid start or end, or an end on an earlier day, gives an empty list.
QVector<QDate> DiasDoEvento::Dias(const QDateTime &inicio, const QDateTime &fim)
{
    QVector<QDate> dias;
    for (QDate d = inicio.date(); d.isValid() && d <= fim.date(); d = d.addDays(1))
        dias.append(d);
    return dias;
}

// Only the time part of the stored hour is used, since its date is the day zero `IncluiDia` wrote.
// A row of 15 March with the hour 19:30 becomes 15 March, 19:30.
QDateTime DiasDoEvento::Janela(const QVariant &dia, const QVariant &hora)
{
    return StoredDate::wallClock(StoredDate::dateOf(dia), StoredDate::wallClock(hora).time());
}

QString DiasDoEvento::ValidaDiaEvento(const QDateTime &inicioEvento, const QDateTime &fimEvento,
                                      const QDateTime &inicioJanela, const QDateTime &fimJanela)
{
    // The comparison is strict, so a window that starts exactly with the event passes. The start
    // is tested first: with an event from 19:00 to 21:00, a window from 18:30 to 21:30 gets the
    // message about the start.
    if (inicioEvento > inicioJanela)
        return QStringLiteral("Os dias e horários cadastrados não podem ser menores do que a data inicial do evento! "
                              "Altere o período do evento ou os dias/horários cadastrados para permitir o salvamento.");
    if (fimEvento < fimJanela)
        return QStringLiteral("Os dias e horários cadastrados não podem ser maiores do que a data final do evento! "
                              "Altere o período do evento ou os dias/horários cadastrados para permitir o salvamento.");
    return QString();
}

QString DiasDoEvento::AvisoDias(const QDateTime &inicio, const QDateTime &fim, int diasComHorario)
{
    // A one-day event leaves here before the count is looked at, so it gets no warning even with
    // no rows at all.
    if (inicio.date() == fim.date())
        return QString();
    if (diasComHorario == 0)
        return QStringLiteral("Ainda não existem dias e horários cadastrados para este evento!");
    if (diasComHorario != Dias(inicio, fim).size())
        return QStringLiteral(
            "O número de dias/horários cadastrados para este evento difere do número de dias do evento! Isto poderá "
            "ocasionar um erro na geração da agenda da igreja. Para resolver este problema, inclua ou exclua os dias "
            "que contém a programação deste evento de forma que todos os dias do período do evento possuam "
            "dias/horários programados.");
    return QString();
}

// For an event moved from days 10-12 to 17-19, both ends shift by 7 and the result is 7. With
// 10-12 changed to 10-14 the shifts are 0 and 2, so the result is 0. A change of hours alone also
// gives 0, as only dates are counted.
qint64 DiasDoEvento::Deslocamento(const QDateTime &inicioAntigo, const QDateTime &fimAntigo, const QDateTime &inicio,
                                  const QDateTime &fim)
{
    // Without a complete old period there is nothing to measure a move from.
    if (!inicioAntigo.isValid() || !fimAntigo.isValid())
        return 0;
    const qint64 dias = inicioAntigo.date().daysTo(inicio.date());
    return dias == fimAntigo.date().daysTo(fim.date()) ? dias : 0;
}

// Changes no row: the shift is applied only to the values being checked. With a shift of 7, a row
// of day 11 is tested as day 18 against the new period. An event without rows is accepted.
QString DiasDoEvento::ValidaPeriodoEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim,
                                          qint64 deslocamento) const
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Dia, HoraInicial, HoraFinal FROM DatasHorasEventos WHERE CodEvento = :evento ORDER BY Dia"),
        codigo(codEvento));
    // Columns follow the SELECT: 0 is the day, 1 the start hour and 2 the end hour. Both ends get
    // the same shift, so the window keeps its length.
    for (const QVector<QVariant> &r : rs.rows()) {
        const QString motivo = ValidaDiaEvento(inicio, fim, Janela(r.at(0), r.at(1)).addDays(deslocamento),
                                               Janela(r.at(0), r.at(2)).addDays(deslocamento));
        if (!motivo.isEmpty())
            return motivo;
    }
    return QString();
}

QVector<DiasDoEvento::Linha> DiasDoEvento::Linhas(int codEvento) const
{
    // `Codigo` comes last in the ordering so that rows with the same day and start hour keep a
    // fixed order between readings.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Dia, HoraInicial, HoraFinal FROM DatasHorasEventos "
                                                      "WHERE CodEvento = :evento ORDER BY Dia, HoraInicial, Codigo"),
                                       codigo(codEvento));
    QVector<Linha> linhas;
    for (const QVector<QVariant> &r : rs.rows())
        linhas.append({r.at(0).toInt(), StoredDate::dateOf(r.at(1)), StoredDate::wallClock(r.at(2)).time(),
                       StoredDate::wallClock(r.at(3)).time()});
    return linhas;
}

// Counts days, not rows: two rows on the 15th and one on the 16th give 2, the figure `AvisoDias`
// compares with the length of the period.
int DiasDoEvento::DiasComHorario(int codEvento) const
{
    return m_db
        .Scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Dia FROM DatasHorasEventos "
                               "WHERE CodEvento = :evento) AS d"),
                codigo(codEvento))
        .toInt();
}

QString DiasDoEvento::ValidaDiasPeriodoEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim) const
{
    // For a one-day event the count query is skipped and 0 is passed, which is harmless because
    // `AvisoDias` returns before using it.
    return AvisoDias(inicio, fim, inicio.date() == fim.date() ? 0 : DiasComHorario(codEvento));
}

// Does no checking of its own; the caller must have validated the window and obtained the code.
// Both hours go in on day zero, the form `Janela` and `Linhas` read back by taking the time part
// alone.
void DiasDoEvento::IncluiDia(int codigo, int codEvento, const QDate &dia, const QTime &horaInicial,
                             const QTime &horaFinal)
{
    m_db.Execute(QStringLiteral("INSERT INTO DatasHorasEventos (Codigo, CodEvento, Dia, HoraInicial, HoraFinal) "
                                "VALUES (:codigo, :evento, :dia, :inicial, :final)"),
                 {{QStringLiteral("codigo"), codigo},
                  {QStringLiteral("evento"), codEvento},
                  {QStringLiteral("dia"), dia},
                  {QStringLiteral("inicial"), StoredDate::wallClock(StoredDate::dayZero(), horaInicial)},
                  {QStringLiteral("final"), StoredDate::wallClock(StoredDate::dayZero(), horaFinal)}});
}

void DiasDoEvento::ExcluiDia(int codigo)
{
    m_db.Execute(QStringLiteral("DELETE FROM DatasHorasEventos WHERE Codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
}
