/*
 * Keeps the loan and rental periods in AluguelEmprestimo consistent with one another and with the
 * bookings in RecursosReservados. Inclui, Altera and Exclui each open a transaction, check, write
 * and commit; a refusal returns before Commit, and Mensagem turns it into text for the user.
 * Inclui and Altera share verifica, while Altera also checks the reservations after its write,
 * when the table already holds the new period.
 */
#include "events/resources/PeriodosDeUso.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "events/resources/JanelasDeTempo.h"

namespace {

// These names are both the placeholders that JanelasDeTempo puts into its SQL and the keys of the
// bound values, so one constant serves both sides.
const QString kInicio = QStringLiteral("inicio");
const QString kFim = QStringLiteral("fim");

// Binds the bounds in the form that the JanelasDeTempo conditions compare. They are meant for
// comparing, not for storing.
QVariantMap parametros(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim)
{
    return {{QStringLiteral("recurso"), codRecTecnico},
            {kInicio, JanelasDeTempo::ValorInicio(inicio)},
            {kFim, JanelasDeTempo::ValorFim(fim)}};
}

// The row of a period, by its old values.
const QString kOPeriodo = QStringLiteral(
    "CodRecTecnico = :recurso AND DataHoraInicial = :antigoInicio AND DataHoraFinal = :antigoFim");

// The old bounds get names of their own, so one statement can carry the old and the new period
// together. They are bound unchanged because kOPeriodo matches by equality: the caller must pass
// the start and end just as DoRecurso returned them.
QVariantMap comAntigo(QVariantMap p, const PeriodosDeUso::Periodo &antigo)
{
    p.insert(QStringLiteral("antigoInicio"), antigo.inicio);
    p.insert(QStringLiteral("antigoFim"), antigo.fim);
    return p;
}

} // namespace

QVector<PeriodosDeUso::Periodo> PeriodosDeUso::DoRecurso(int codRecTecnico) const
{
    QVector<Periodo> periodos;
    // The loop below reads the columns by position, so the order of this SELECT and the order of
    // the fields in Periodo must stay in step.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT DataHoraInicial, DataHoraFinal, Custo FROM "
                                                      "AluguelEmprestimo WHERE CodRecTecnico = :r ORDER BY "
                                                      "DataHoraInicial"),
                                       {{QStringLiteral("r"), codRecTecnico}});
    for (const QVector<QVariant> &l : rs.rows())
        periodos.push_back({StoredDate::wallClock(l.at(0)), StoredDate::wallClock(l.at(1)), l.at(2)});
    return periodos;
}

// Another period of the resource touching or overlapping this one; the
// period being changed (all of its old start and end) is left out, and only
// that one.
PeriodosDeUso::Recusa PeriodosDeUso::verifica(int codRecTecnico, const Periodo &periodo, const Periodo *antigo) const
{
    // The dates are tested before the query, start first, so with both empty the user hears about
    // the start. Equal bounds pass: 10:00 to 10:00 is accepted, 10:00 to 09:59 is refused.
    if (!periodo.inicio.isValid())
        return Recusa::InicioVazio;
    if (!periodo.fim.isValid())
        return Recusa::FimVazio;
    if (periodo.fim < periodo.inicio)
        return Recusa::FimAntesDoInicio;
    static const QString sql =
        QStringLiteral("SELECT Count(*) FROM AluguelEmprestimo WHERE CodRecTecnico = :recurso AND ")
        + JanelasDeTempo::SqlConflitaPeriodo(QStringLiteral("DataHoraInicial"), QStringLiteral("DataHoraFinal"),
                                             kInicio, kFim);
    // Without this exclusion an edit would collide with its own row: stretching 1 to 10 May into 1
    // to 12 May overlaps the stored 1 to 10 May.
    static const QString sqlAlterando = sql + QStringLiteral(" AND NOT (") + kOPeriodo + QLatin1Char(')');
    const QVariantMap p = parametros(codRecTecnico, periodo.inicio, periodo.fim);
    // The old bounds are bound only for the statement that names them.
    const int conflitos = antigo ? m_db.Scalar(sqlAlterando, comAntigo(p, *antigo)).toInt() : m_db.Scalar(sql, p).toInt();
    return conflitos > 0 ? Recusa::Conflito : Recusa::Nenhuma;
}

PeriodosDeUso::Recusa PeriodosDeUso::Inclui(int codRecTecnico, const Periodo &periodo)
{
    JetTransaction transacao(m_db);
    const Recusa recusa = verifica(codRecTecnico, periodo, nullptr);
    if (recusa != Recusa::Nenhuma)
        return recusa;
    m_db.Execute(QStringLiteral("INSERT INTO AluguelEmprestimo (CodRecTecnico, DataHoraInicial, DataHoraFinal, Custo) "
                                "VALUES (:recurso, :inicio, :fim, :custo)"),
                 {{QStringLiteral("recurso"), codRecTecnico},
                  {kInicio, periodo.inicio},
                  {kFim, periodo.fim},
                  {QStringLiteral("custo"), periodo.custo}});
    transacao.Commit();
    return Recusa::Nenhuma;
}

// The reservations are counted after the UPDATE, because only then does the table describe the new
// periods. A refusal at that point leaves without Commit and depends on JetTransaction undoing the
// write. For example, with a reservation on 8 May, narrowing 1 to 10 May down to 1 to 5 May leaves
// it in no period, the count becomes 1 and the answer is ReservaFicaFora.
PeriodosDeUso::Recusa PeriodosDeUso::Altera(int codRecTecnico, const Periodo &antigo, const Periodo &novo)
{
    JetTransaction transacao(m_db);
    const Recusa recusa = verifica(codRecTecnico, novo, &antigo);
    if (recusa != Recusa::Nenhuma)
        return recusa;
    QVariantMap p = comAntigo(parametros(codRecTecnico, novo.inicio, novo.fim), antigo);
    // parametros has put the comparison values under these two names; they are replaced by the
    // plain times, which are what the row must store.
    p.insert(kInicio, novo.inicio);
    p.insert(kFim, novo.fim);
    p.insert(QStringLiteral("custo"), novo.custo);
    m_db.Execute(QStringLiteral("UPDATE AluguelEmprestimo SET DataHoraInicial = :inicio, DataHoraFinal = :fim, "
                                "Custo = :custo WHERE ")
                     + kOPeriodo,
                 p);
    // A reservation the old period held must still lie inside some period.
    if (ReservasForaDosPeriodos(codRecTecnico) > 0)
        return Recusa::ReservaFicaFora;
    transacao.Commit();
    return Recusa::Nenhuma;
}

int PeriodosDeUso::ReservasNoPeriodo(int codRecTecnico, const Periodo &periodo) const
{
    // The condition is the one verifica uses between periods, applied here to the columns of the
    // reservations, whose names differ: DataHoraInicio and DataHoraFim, against DataHoraInicial
    // and DataHoraFinal.
    static const QString sql =
        QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :recurso AND ")
        + JanelasDeTempo::SqlConflitaPeriodo(QStringLiteral("DataHoraInicio"), QStringLiteral("DataHoraFim"), kInicio,
                                             kFim);
    return m_db.Scalar(sql, parametros(codRecTecnico, periodo.inicio, periodo.fim)).toInt();
}

PeriodosDeUso::Recusa PeriodosDeUso::Exclui(int codRecTecnico, const Periodo &periodo)
{
    JetTransaction transacao(m_db);
    if (ReservasNoPeriodo(codRecTecnico, periodo) > 0)
        return Recusa::TemReservas;
    // No new bounds take part, so the resource and the old start and end are the only values
    // bound.
    m_db.Execute(QStringLiteral("DELETE FROM AluguelEmprestimo WHERE ") + kOPeriodo,
                 comAntigo({{QStringLiteral("recurso"), codRecTecnico}}, periodo));
    transacao.Commit();
    return Recusa::Nenhuma;
}

int PeriodosDeUso::ReservasForaDosPeriodos(int codRecTecnico) const
{
    // One single period must hold the whole reservation: with periods of 1 to 10 May and 12 to 20
    // May, a reservation of 9 to 13 May counts as outside. Equal bounds are inside, and a null
    // bound leaves the period open on that side.
    static const QString sql =
        QStringLiteral("SELECT Count(*) FROM RecursosReservados r WHERE r.CodRecTecnico = :recurso AND NOT EXISTS "
                       "(SELECT 1 FROM AluguelEmprestimo a WHERE a.CodRecTecnico = r.CodRecTecnico AND "
                       "(a.DataHoraInicial Is Null OR a.DataHoraInicial <= r.DataHoraInicio) AND "
                       "(a.DataHoraFinal Is Null OR a.DataHoraFinal >= r.DataHoraFim))");
    return m_db.Scalar(sql, {{QStringLiteral("recurso"), codRecTecnico}}).toInt();
}

QString PeriodosDeUso::Mensagem(Recusa recusa)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points out a
    // new Recusa without a text.
    switch (recusa) {
    case Recusa::Nenhuma:
        return QString();
    case Recusa::InicioVazio:
        return QStringLiteral("O campo \"Data/Hora Inicial\" não pode estar vazio!");
    case Recusa::FimVazio:
        return QStringLiteral("O campo \"Data/Hora Final\" não pode estar vazio!");
    case Recusa::FimAntesDoInicio:
        return QStringLiteral("A data/hora final do aluguel/empréstimo não pode ser menor do que a inicial");
    case Recusa::Conflito:
        return QStringLiteral("Existe pelo menos um registro de empréstimo/aluguel que coincide com o período escolhido! "
                              "Verifique a(s) data(s) de empréstimo/aluguel para este recurso.");
    case Recusa::TemReservas:
        return QStringLiteral("Você não pode excluir este registro porque existe pelo menos um registro de alocação ou "
                              "reserva de recurso material usando este registro de empréstimo/aluguel! Para excluí-lo, "
                              "exclua primeiro a(s) alocação(ões) ou reserva(s) deste recurso.");
    case Recusa::ReservaFicaFora:
        return QStringLiteral("Você não pode alterar este período porque existe pelo menos uma reserva de recurso "
                              "material que ficaria fora dos períodos de empréstimo/aluguel! Altere ou exclua primeiro "
                              "a(s) reserva(s) deste recurso.");
    }
    return QString();
}
