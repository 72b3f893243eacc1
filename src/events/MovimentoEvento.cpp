#include "events/MovimentoEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "events/resources/ReservasDeRecursos.h"

int MovimentoEvento::Reservas(int codEvento) const
{
    return m_db
        .Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :evento"),
                {{QStringLiteral("evento"), codEvento}})
        .toInt();
}

// Windows that only touch do not conflict; an identical window does. A
// borrowed or rented resource moves only into one of its loan periods.
QString MovimentoEvento::motivoDaRecusa(const Movida &m, const QDateTime &inicio, const QDateTime &fim) const
{
    const ReservasDeRecursos reservas(m_db);
    const QString &nome = m.nomeRecurso;
    if (reservas.OcupadoAoMoverEvento(m.codReserva, m.codRecurso, m.codEvento, m.alocacao, inicio, fim))
        return QStringLiteral("O recurso \"%1\" não pôde ser alocado para o novo período pois já foi reservado para um "
                              "período parcial ou totalmente coincidente. O evento não foi movido: libere o recurso ou "
                              "escolha outro período.")
            .arg(nome);
    if (reservas.ForaDoPeriodoDeUso(m.codRecurso, inicio, fim))
        return QStringLiteral("O recurso \"%1\" não pôde ser alocado para o novo período pois ele não está disponível "
                              "(fora do período de empréstimo/aluguel). O evento não foi movido: libere o recurso ou "
                              "escolha outro período.")
            .arg(nome);
    return QString();
}

MovimentoEvento::Resultado MovimentoEvento::Move(int codEvento, const QDateTime &inicio, const QDateTime &fim,
                                                 bool moveReservas)
{
    Resultado r;
    const QVariantMap evento{{QStringLiteral("evento"), codEvento}};
    JetTransaction transacao(m_db);
    const QDateTime antigo = StoredDate::wallClock(
        m_db.Scalar(QStringLiteral("SELECT DataInicial FROM Eventos WHERE Codigo = :evento"), evento));
    const qint64 deslocamento = antigo.isValid() ? antigo.date().daysTo(inicio.date()) : 0;
    m_db.Execute(QStringLiteral("UPDATE Eventos SET DataInicial = :inicio, DataFinal = :fim WHERE Codigo = :evento"),
                 {{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim}, {QStringLiteral("evento"), codEvento}});
    const JetRecordset dias = m_db.Query(
        QStringLiteral("SELECT Codigo, Dia FROM DatasHorasEventos WHERE CodEvento = :evento"), evento);
    for (const QVector<QVariant> &d : dias.rows())
        m_db.Execute(QStringLiteral("UPDATE DatasHorasEventos SET Dia = :dia WHERE Codigo = :codigo"),
                     {{QStringLiteral("dia"), StoredDate::dateOf(d.at(1)).addDays(deslocamento)},
                      {QStringLiteral("codigo"), d.at(0)}});
    if (moveReservas) {
        const JetRecordset reservas = m_db.Query(
            QStringLiteral("SELECT r.Codigo, r.CodRecTecnico, t.Nome, r.CodMusica FROM RecursosReservados r LEFT JOIN "
                           "RecursosTecnicos t ON t.Codigo = r.CodRecTecnico WHERE r.CodEvento = :evento "
                           "ORDER BY t.Nome"),
            evento);
        for (const QVector<QVariant> &res : reservas.rows()) {
            const Movida movida{res.at(0).toInt(), res.at(1).toInt(), codEvento, res.at(3).toInt() >= 1,
                                res.at(2).toString()};
            const QString recusa = motivoDaRecusa(movida, inicio, fim);
            if (!recusa.isEmpty()) {
                transacao.Rollback();
                r.linhas.clear();
                r.recusa = recusa;
                return r;
            }
            m_db.Execute(QStringLiteral("UPDATE RecursosReservados SET DataHoraInicio = :inicio, DataHoraFim = :fim "
                                        "WHERE Codigo = :codigo"),
                         {{QStringLiteral("inicio"), inicio}, {QStringLiteral("fim"), fim},
                          {QStringLiteral("codigo"), res.at(0)}});
            r.linhas << QStringLiteral("    - %1 (Alocação alterada para o novo horário)").arg(movida.nomeRecurso);
        }
    }
    transacao.Commit();
    r.movido = true;
    return r;
}

QString MovimentoEvento::Relatorio(const QStringList &linhas)
{
    if (linhas.isEmpty())
        return QString();
    return QStringLiteral("Pendências/Alterações/Exclusões de Recursos Alocados\n\n") + linhas.join(QLatin1Char('\n'));
}
