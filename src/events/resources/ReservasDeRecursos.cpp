/*
 * Decides whether a material resource may be booked for a window, and writes the booking. Grava
 * and Aloca both lead to grava, which validates the window, opens a transaction, runs the checks
 * of that kind of booking, then the check of the loan periods, and commits after the write. Two
 * overlap tests are in use: SqlSobrepoeReserva for bookings by hand and for events that move, and
 * SqlConflitaPeriodo, for which touching is enough, for an allocation against other events. The
 * public queries open no transaction themselves, so grava asks again before it writes.
 */
#include "events/resources/ReservasDeRecursos.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "events/resources/JanelasDeTempo.h"

namespace {

// Passed to JanelasDeTempo as placeholder names and used by janela as keys, so that the SQL and
// its bindings agree.
const QString kInicio = QStringLiteral("inicio");
const QString kFim = QStringLiteral("fim");

// Gives the window in the form the JanelasDeTempo conditions compare; grava stores the plain times
// instead.
QVariantMap janela(const QDateTime &inicio, const QDateTime &fim)
{
    return {{kInicio, JanelasDeTempo::ValorInicio(inicio)}, {kFim, JanelasDeTempo::ValorFim(fim)}};
}

// A borrowed or rented resource (alias t) with no period containing the bound window.
QString foraDoPeriodo()
{
    // This is a condition, not a whole query: the statement around it must select from
    // RecursosTecnicos under the alias t and bind the values of janela. Two periods that cover the
    // window only between them do not satisfy it, since a single row p has to contain it.
    return QStringLiteral("t.FormaAquisicao IN ('E', 'A') AND NOT EXISTS (SELECT 1 FROM AluguelEmprestimo p WHERE "
                          "p.CodRecTecnico = t.Codigo AND ")
        + JanelasDeTempo::SqlContemJanela(QStringLiteral("p.DataHoraInicial"), QStringLiteral("p.DataHoraFinal"), kInicio,
                                          kFim)
        + QLatin1Char(')');
}

} // namespace

// Common part of the two overlap questions. condicao is appended to the WHERE as it stands, so it
// must be empty or begin with AND, and the values it names come in parametros.
bool ReservasDeRecursos::sobrepoe(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim,
                                  int codReservaExcluida, const QString &condicao, QVariantMap parametros) const
{
    // The test on Codigo keeps a booking that is being changed from colliding with itself. For a
    // new one the code is 0, which grava never takes for a stored row.
    const QString sql =
        QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :recurso AND Codigo <> :reserva AND ")
        + JanelasDeTempo::SqlSobrepoeReserva(QStringLiteral("DataHoraInicio"), QStringLiteral("DataHoraFim"), kInicio,
                                             kFim)
        + condicao;
    // Inserting a map replaces equal keys, so the values set here win: a condition must not use
    // inicio, fim, recurso or reserva for values of its own.
    parametros.insert(janela(inicio, fim));
    parametros.insert(QStringLiteral("recurso"), codRecTecnico);
    parametros.insert(QStringLiteral("reserva"), codReservaExcluida);
    return m_db.Scalar(sql, parametros).toInt() > 0;
}

bool ReservasDeRecursos::RecursoJaFoiAlocadoNoPeriodo(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim,
                                                      int codReservaExcluida) const
{
    return sobrepoe(codRecTecnico, inicio, fim, codReservaExcluida, QString(), {});
}

// Nz turns a missing CodEvento into 0, so a row without an event differs from codEvento and
// counts; codEvento itself must therefore not be 0. For example, when event 7 moves with alocacao
// false, its row with CodMusica -9999 counts and its row with CodMusica 12 does not. With alocacao
// true neither counts, while rows of event 8 count in both cases.
bool ReservasDeRecursos::OcupadoAoMoverEvento(int codReserva, int codRecTecnico, int codEvento, bool alocacao,
                                              const QDateTime &inicio, const QDateTime &fim) const
{
    // Rows of other events (or of none) always count; the event's own rows
    // only when both are bookings made by hand.
    static const QString doEvento = QStringLiteral(
        " AND (Nz(CodEvento, 0) <> :evento OR (:alocacao = 0 AND Nz(CodMusica, -9999) < 1))");
    return sobrepoe(codRecTecnico, inicio, fim, codReserva, doEvento,
                    {{QStringLiteral("evento"), codEvento}, {QStringLiteral("alocacao"), alocacao ? 1 : 0}});
}

bool ReservasDeRecursos::ForaDoPeriodoDeUso(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim) const
{
    // A code without a row gives an empty text here and so the answer false; grava has already
    // refused such a resource before it asks.
    const QString forma = m_db.Scalar(QStringLiteral("SELECT FormaAquisicao FROM RecursosTecnicos WHERE Codigo = :r"),
                                      {{QStringLiteral("r"), codRecTecnico}})
                              .toString();
    // The church's own resources need no period.
    if (forma != QLatin1String("E") && forma != QLatin1String("A"))
        return false;
    QVariantMap p = janela(inicio, fim);
    p.insert(QStringLiteral("recurso"), codRecTecnico);
    // The outer query is limited to this resource, so a count above 0 means that the condition of
    // foraDoPeriodo holds for it.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos t WHERE t.Codigo = :recurso AND ")
                           + foraDoPeriodo(),
                       p)
               .toInt()
        > 0;
}

// Reads the first column alone, so the SELECT must put the code there; repeated codes merge in the
// set.
QSet<int> ReservasDeRecursos::codigos(const QString &sql, const QVariantMap &parametros) const
{
    QSet<int> lidos;
    const JetRecordset rs = m_db.Query(sql, parametros);
    for (const QVector<QVariant> &linha : rs.rows())
        lidos.insert(linha.at(0).toInt());
    return lidos;
}

QSet<int> ReservasDeRecursos::recursosDeOutrosEventos(int codEvento, const QDateTime &inicio,
                                                      const QDateTime &fim) const
{
    // Rows without an event are left out, so a booking by hand that names no event does not appear
    // in this set.
    static const QString sql =
        QStringLiteral("SELECT DISTINCT CodRecTecnico FROM RecursosReservados WHERE CodEvento Is Not Null AND "
                       "CodEvento <> :evento AND ")
        + JanelasDeTempo::SqlConflitaPeriodo(QStringLiteral("DataHoraInicio"), QStringLiteral("DataHoraFim"), kInicio,
                                             kFim);
    QVariantMap p = janela(inicio, fim);
    p.insert(QStringLiteral("evento"), codEvento);
    return codigos(sql, p);
}

QSet<int> ReservasDeRecursos::IndisponiveisParaOEvento(int codEvento, const QDateTime &inicio,
                                                       const QDateTime &fim) const
{
    // The union joins both reasons for being unavailable. Here foraDoPeriodo is not limited to one
    // code, so a single query tests the whole table of resources.
    return recursosDeOutrosEventos(codEvento, inicio, fim)
        | codigos(QStringLiteral("SELECT t.Codigo FROM RecursosTecnicos t WHERE ") + foraDoPeriodo(),
                  janela(inicio, fim));
}

bool ReservasDeRecursos::NecessidadeAtendida(int codEvento, int codMusica, int codParticipante, int codTipoRecurso,
                                             const QVariant &codFuncao) const
{
    QVariantMap p{{QStringLiteral("evento"), codEvento},
                  {QStringLiteral("musica"), codMusica},
                  {QStringLiteral("pessoa"), codParticipante},
                  {QStringLiteral("tipo"), codTipoRecurso}};
    QString funcao = QStringLiteral("CodFuncao IS NULL");
    // In SQL a comparison with null is never true, so an empty function needs IS NULL in the text.
    // The placeholder is bound only when the text contains it.
    if (!codFuncao.isNull()) {
        funcao = QStringLiteral("CodFuncao = :funcao");
        p.insert(QStringLiteral("funcao"), codFuncao);
    }
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :evento AND "
                                      "CodMusica = :musica AND CodParticipante = :pessoa AND CodTipoRecurso = :tipo AND ")
                           + funcao,
                       p)
               .toInt()
        > 0;
}

// The need is the performer's function in the song with the resource's
// type.
ReservasDeRecursos::Recusa ReservasDeRecursos::recusaDaAlocacao(const Reserva &a, const QVariant &tipo) const
{
    const QVariantMap musica{{QStringLiteral("evento"), a.codEvento},
                             {QStringLiteral("musica"), a.codMusica},
                             {QStringLiteral("recurso"), a.codRecTecnico}};
    // The performer is not part of this test: a resource given to anyone in the song is refused
    // for the others too. The checks run in a fixed order, and the first that fails decides which
    // message the user reads.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :evento AND "
                                   "CodMusica = :musica AND CodRecTecnico = :recurso"),
                    musica)
            .toInt()
        > 0)
        return Recusa::JaAlocadoNaMusica;
    // The type falls back to the resource's own just as it does in the values grava writes, so the
    // need tested is the one the row will record.
    if (NecessidadeAtendida(a.codEvento.toInt(), a.codMusica, a.codParticipante.toInt(),
                            a.codTipoRecurso.isValid() ? a.codTipoRecurso.toInt() : tipo.toInt(), a.codFuncao))
        return Recusa::NecessidadeAtendida;
    // Touching is enough here: if another event holds the resource from 20:00 to 21:00, an
    // allocation from 19:00 to 20:00 is refused, although Grava would accept that window beside
    // the same row.
    if (recursosDeOutrosEventos(a.codEvento.toInt(), a.inicio, a.fim).contains(a.codRecTecnico))
        return Recusa::Conflito;
    return Recusa::Nenhuma;
}

ReservasDeRecursos::Resultado ReservasDeRecursos::Grava(const Reserva &reserva)
{
    return grava(reserva, false);
}

ReservasDeRecursos::Resultado ReservasDeRecursos::Aloca(const Reserva &alocacao)
{
    return grava(alocacao, true);
}

ReservasDeRecursos::Resultado ReservasDeRecursos::grava(const Reserva &r, bool alocacao)
{
    Resultado resultado;
    // Tested before the transaction, so an invalid window takes no lock. An allocation may have no
    // length, a booking by hand may not: 20:00 to 20:00 passes for Aloca and is refused for Grava.
    if (!r.inicio.isValid() || !r.fim.isValid() || (alocacao ? r.fim < r.inicio : r.fim <= r.inicio)) {
        resultado.recusa = Recusa::JanelaInvalida;
        return resultado;
    }
    // The outermost transaction takes the write lock before the checks read.
    JetTransaction transacao(m_db);
    // This read serves twice: an invalid value tells that the resource has no row, and a valid one
    // is the type to store when r brings none.
    const QVariant tipo = m_db.Scalar(QStringLiteral("SELECT CodTipo FROM RecursosTecnicos WHERE Codigo = :r"),
                                      {{QStringLiteral("r"), r.codRecTecnico}});
    if (!tipo.isValid()) {
        resultado.recusa = Recusa::RecursoInexistente;
        return resultado;
    }
    // r.codigo is passed on so that a changed booking is not compared with its own row.
    resultado.recusa = alocacao ? recusaDaAlocacao(r, tipo)
        : RecursoJaFoiAlocadoNoPeriodo(r.codRecTecnico, r.inicio, r.fim, r.codigo) ? Recusa::Conflito
                                                                                  : Recusa::Nenhuma;
    if (resultado.recusa != Recusa::Nenhuma)
        return resultado;
    // Applies to both kinds of booking. Coming after the other checks, it is reported only when
    // none of them refused.
    if (ForaDoPeriodoDeUso(r.codRecTecnico, r.inicio, r.fim)) {
        resultado.recusa = Recusa::ForaDoPeriodoDeUso;
        return resultado;
    }
    // The keys are the placeholders of both statements below, so a new column has to be added here
    // and in each of them. An empty note is stored as null.
    const QVariantMap valores{{QStringLiteral("CodRecTecnico"), r.codRecTecnico},
                              {QStringLiteral("CodTipoRecurso"), r.codTipoRecurso.isValid() ? r.codTipoRecurso : tipo},
                              {QStringLiteral("DataHoraInicio"), r.inicio},
                              {QStringLiteral("DataHoraFim"), r.fim},
                              {QStringLiteral("CodMotivo"), r.codMotivo},
                              {QStringLiteral("ObsMotivo"), r.obs.isEmpty() ? QVariant() : QVariant(r.obs)},
                              {QStringLiteral("CodEvento"), r.codEvento},
                              {QStringLiteral("CodParticipante"), r.codParticipante},
                              {QStringLiteral("CodMusica"), r.codMusica},
                              {QStringLiteral("CodFuncao"), r.codFuncao}};
    // A code above 0 changes that row, otherwise a new one is inserted. The UPDATE sets all these
    // columns, so the caller must fill r completely: a field left empty overwrites the stored
    // value.
    if (r.codigo > 0) {
        QVariantMap p = valores;
        p.insert(QStringLiteral("Codigo"), r.codigo);
        m_db.Execute(QStringLiteral("UPDATE RecursosReservados SET CodRecTecnico = :CodRecTecnico, CodTipoRecurso = "
                                    ":CodTipoRecurso, DataHoraInicio = :DataHoraInicio, DataHoraFim = :DataHoraFim, "
                                    "CodMotivo = :CodMotivo, ObsMotivo = :ObsMotivo, CodEvento = :CodEvento, "
                                    "CodParticipante = :CodParticipante, CodMusica = :CodMusica, CodFuncao = :CodFuncao "
                                    "WHERE Codigo = :Codigo"),
                     p);
        resultado.codigo = r.codigo;
    } else {
        m_db.Execute(QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, "
                                    "DataHoraFim, CodMotivo, ObsMotivo, CodEvento, CodParticipante, CodMusica, CodFuncao) "
                                    "VALUES (:CodRecTecnico, :CodTipoRecurso, :DataHoraInicio, :DataHoraFim, :CodMotivo, "
                                    ":ObsMotivo, :CodEvento, :CodParticipante, :CodMusica, :CodFuncao)"),
                     valores);
        // Read directly after the INSERT, before another insertion on this connection could change
        // the answer.
        resultado.codigo = int(m_db.LastInsertCode());
    }
    // Reached only after a write; the refusals above return without Commit.
    transacao.Commit();
    return resultado;
}

QString ReservasDeRecursos::Mensagem(Recusa recusa)
{
    // JanelaInvalida has one text for a missing date and for a wrong order. With no default case,
    // a compiler that warns about unhandled enumerators shows where a new refusal still needs its
    // text.
    switch (recusa) {
    case Recusa::Nenhuma:
        return QString();
    case Recusa::JanelaInvalida:
        return QStringLiteral("A data/hora final da reserva tem que ser maior que data/hora inicial!");
    case Recusa::RecursoInexistente:
        return QStringLiteral("Este recurso material foi alterado ou excluído por outro usuário!");
    case Recusa::Conflito:
        return QStringLiteral("Este recurso material já foi alocado em um período parcial ou totalmente coincidente!");
    case Recusa::JaAlocadoNaMusica:
        return QStringLiteral("O recurso material já foi alocado para algum participante nesta música.");
    case Recusa::NecessidadeAtendida:
        return QStringLiteral("Este participante já recebeu um recurso material deste tipo para esta função nesta "
                              "música.");
    case Recusa::ForaDoPeriodoDeUso:
        return QStringLiteral("É impossível reservar o recurso material selecionado para o período escolhido!"
                              "Verifique a(s) data(s) de empréstimo/aluguel para este recurso, avaliando quando ele "
                              "está disponível para utilização.");
    }
    return QString();
}
