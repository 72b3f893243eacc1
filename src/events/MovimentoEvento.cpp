/*
 * Moves an event to a new period together with its day rows and, if asked, its resource
 * reservations. A caller can first get the clashing reservations from Conflitos, ask about each
 * with the text of Pergunta, and pass the answers to Move, whose lines Relatorio turns into one
 * text. Conflitos and Move share the same conflict test, so both judge a reservation alike.
 */
#include "events/MovimentoEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "events/DiasDoEvento.h"
#include "events/resources/ReservasDeRecursos.h"

namespace {

QString linha(const QString &nomeRecurso, const QString &destino)
{
    return QStringLiteral("    - %1 (%2)").arg(nomeRecurso, destino);
}

} // namespace

int MovimentoEvento::Reservas(int codEvento) const
{
    return m_db
        .Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :evento"),
                {{QStringLiteral("evento"), codEvento}})
        .toInt();
}

QVector<MovimentoEvento::Movida> MovimentoEvento::reservasDoEvento(int codEvento) const
{
    // The LEFT JOIN keeps a reservation whose resource row is gone; it then has an empty name.
    // Ordering by name and code fixes the order of the report lines.
    const JetRecordset reservas = m_db.Query(
        QStringLiteral("SELECT r.Codigo, r.CodRecTecnico, t.Nome, r.CodMusica FROM RecursosReservados r LEFT JOIN "
                       "RecursosTecnicos t ON t.Codigo = r.CodRecTecnico WHERE r.CodEvento = :evento "
                       "ORDER BY t.Nome, r.Codigo"),
        {{QStringLiteral("evento"), codEvento}});
    QVector<Movida> lidas;
    // A CodMusica of 1 or more sets the alocacao flag; null converts to 0 and leaves it false.
    for (const QVector<QVariant> &res : reservas.rows())
        lidas.append({res.at(0).toInt(), res.at(1).toInt(), codEvento, res.at(3).toInt() >= 1, res.at(2).toString()});
    return lidas;
}

// Windows that only touch do not conflict; an identical window does. A
// borrowed or rented resource moves only into one of its loan periods; kept
// in its old window it stays inside the period it was booked in.
bool MovimentoEvento::conflita(const Movida &m, const QDateTime &inicio, const QDateTime &fim) const
{
    const ReservasDeRecursos reservas(m_db);
    return reservas.OcupadoAoMoverEvento(m.codReserva, m.codRecurso, m.codEvento, m.alocacao, inicio, fim)
        || reservas.ForaDoPeriodoDeUso(m.codRecurso, inicio, fim);
}

QVector<MovimentoEvento::Conflito> MovimentoEvento::Conflitos(int codEvento, const QDateTime &inicio,
                                                              const QDateTime &fim) const
{
    QVector<Conflito> conflitos;
    for (const Movida &m : reservasDoEvento(codEvento))
        if (conflita(m, inicio, fim))
            conflitos.append({m.codReserva, m.nomeRecurso});
    return conflitos;
}

void MovimentoEvento::moveDias(int codEvento, const QDateTime &inicio, const QDateTime &fim)
{
    const QVariantMap evento{{QStringLiteral("evento"), codEvento}};
    // The old period must be read before the UPDATE below overwrites it, since the shift of the
    // days is worked out from old and new dates together. An event that is not found shifts by 0.
    const JetRecordset antigo =
        m_db.Query(QStringLiteral("SELECT DataInicial, DataFinal FROM Eventos WHERE Codigo = :evento"), evento);
    const qint64 deslocamento =
        antigo.rows().isEmpty() ? 0
                                : DiasDoEvento::Deslocamento(StoredDate::wallClock(antigo.value(0, 0)),
                                                             StoredDate::wallClock(antigo.value(0, 1)), inicio, fim);
    m_db.Execute(QStringLiteral("UPDATE Eventos SET DataInicial = :inicio, DataFinal = :fim WHERE Codigo = :evento"),
                 {{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim}, {QStringLiteral("evento"), codEvento}});
    // With no shift in days, as when Deslocamento gives 0, the day rows already hold the right
    // dates.
    if (deslocamento == 0)
        return;
    const JetRecordset dias = m_db.Query(
        QStringLiteral("SELECT Codigo, Dia FROM DatasHorasEventos WHERE CodEvento = :evento"), evento);
    // Each row moves by the same number of days, so gaps between them remain: with a shift of 7,
    // days 3 and 5 of a month become 10 and 12. Their hours are not touched.
    for (const QVector<QVariant> &d : dias.rows())
        m_db.Execute(QStringLiteral("UPDATE DatasHorasEventos SET Dia = :dia WHERE Codigo = :codigo"),
                     {{QStringLiteral("dia"), StoredDate::dateOf(d.at(1)).addDays(deslocamento)},
                      {QStringLiteral("codigo"), d.at(0)}});
}

// In excluir, true deletes the reservation and false keeps its old time; a code that is absent
// leaves the decision to the conflict test. With moveReservas false the reservations stay
// untouched and the result is empty.
QStringList MovimentoEvento::Move(int codEvento, const QDateTime &inicio, const QDateTime &fim, bool moveReservas,
                                  const QHash<int, bool> &excluir)
{
    QStringList linhas;
    // Dates, days and reservations are written under one transaction, so the event should not end
    // up moved with only part of its rows.
    JetTransaction transacao(m_db);
    moveDias(codEvento, inicio, fim);
    if (moveReservas) {
        for (const Movida &m : reservasDoEvento(codEvento)) {
            const QVariantMap codigo{{QStringLiteral("codigo"), m.codReserva}};
            if (excluir.value(m.codReserva, false)) {
                m_db.Execute(QStringLiteral("DELETE FROM RecursosReservados WHERE Codigo = :codigo"), codigo);
                linhas << linha(m.nomeRecurso, QStringLiteral("Alocação excluída"));
            } else if (excluir.contains(m.codReserva) || conflita(m, inicio, fim)) {
                // Reached by an answer of false, without testing again, or by a conflict nobody
                // was asked about, for instance one that arose after Conflitos ran. Nothing is
                // written; the line only reports the pending reservation.
                linhas << linha(m.nomeRecurso, QStringLiteral("Pendência de alocação -> horário mantido de acordo com o "
                                                              "período antigo do evento"));
            } else {
                // The reservation takes the event's whole new period, whatever part of the old one
                // it covered.
                m_db.Execute(QStringLiteral("UPDATE RecursosReservados SET DataHoraInicio = :inicio, DataHoraFim = :fim "
                                            "WHERE Codigo = :codigo"),
                             {{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim},
                              {QStringLiteral("codigo"), m.codReserva}});
                linhas << linha(m.nomeRecurso, QStringLiteral("Alocação alterada para o novo horário"));
            }
        }
    }
    // Comes after the last write; an exception before this point skips the commit.
    transacao.Commit();
    return linhas;
}

QString MovimentoEvento::Pergunta(const QString &nomeRecurso)
{
    return QStringLiteral("O recurso \"%1\" não pôde ser alocado para o novo período pois já foi reservado para um "
                          "período parcial ou totalmente coincidente. Deseja excluir a alocação deste recurso para "
                          "este evento com a data antiga e posteriormente alocar este ou outro recurso?")
        .arg(nomeRecurso);
}

QString MovimentoEvento::Relatorio(const QStringList &linhas)
{
    // No lines give no heading either, so a caller can test for an empty text to know there is
    // nothing to show.
    if (linhas.isEmpty())
        return QString();
    return QStringLiteral("Pendências/Alterações/Exclusões de Recursos Alocados\n\n") + linhas.join(QLatin1Char('\n'));
}
