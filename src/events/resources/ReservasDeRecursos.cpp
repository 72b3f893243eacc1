#include "events/resources/ReservasDeRecursos.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "events/resources/JanelasDeTempo.h"

namespace {

const QString kInicio = QStringLiteral("inicio");
const QString kFim = QStringLiteral("fim");

QVariantMap janela(const QDateTime &inicio, const QDateTime &fim)
{
    return {{kInicio, JanelasDeTempo::ValorInicio(inicio)}, {kFim, JanelasDeTempo::ValorFim(fim)}};
}

bool emprestadoOuAlugado(const QString &forma)
{
    return forma == QLatin1String("E") || forma == QLatin1String("A");
}

} // namespace

bool ReservasDeRecursos::RecursoJaFoiAlocadoNoPeriodo(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim,
                                                      int codReservaExcluida) const
{
    static const QString sql =
        QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :recurso AND Codigo <> :reserva AND ")
        + JanelasDeTempo::SqlSobrepoeReserva(QStringLiteral("DataHoraInicio"), QStringLiteral("DataHoraFim"), kInicio,
                                             kFim);
    QVariantMap p = janela(inicio, fim);
    p.insert(QStringLiteral("recurso"), codRecTecnico);
    p.insert(QStringLiteral("reserva"), codReservaExcluida);
    return m_db.Scalar(sql, p).toInt() > 0;
}

bool ReservasDeRecursos::ForaDoPeriodoDeUso(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim) const
{
    const QString forma = m_db.Scalar(QStringLiteral("SELECT FormaAquisicao FROM RecursosTecnicos WHERE Codigo = :r"),
                                      {{QStringLiteral("r"), codRecTecnico}})
                              .toString();
    if (!emprestadoOuAlugado(forma))
        return false;
    static const QString sql =
        QStringLiteral("SELECT Count(*) FROM AluguelEmprestimo WHERE CodRecTecnico = :recurso AND ")
        + JanelasDeTempo::SqlContemJanela(QStringLiteral("DataHoraInicial"), QStringLiteral("DataHoraFinal"), kInicio,
                                          kFim);
    QVariantMap p = janela(inicio, fim);
    p.insert(QStringLiteral("recurso"), codRecTecnico);
    return m_db.Scalar(sql, p).toInt() == 0;
}

QSet<int> ReservasDeRecursos::RecursosDeOutrosEventos(int codEvento, const QDateTime &inicio,
                                                      const QDateTime &fim) const
{
    static const QString sql =
        QStringLiteral("SELECT DISTINCT CodRecTecnico FROM RecursosReservados WHERE CodEvento Is Not Null AND "
                       "CodEvento <> :evento AND ")
        + JanelasDeTempo::SqlConflitaPeriodo(QStringLiteral("DataHoraInicio"), QStringLiteral("DataHoraFim"), kInicio,
                                             kFim);
    QVariantMap p = janela(inicio, fim);
    p.insert(QStringLiteral("evento"), codEvento);
    QSet<int> codigos;
    const JetRecordset rs = m_db.Query(sql, p);
    for (const QVector<QVariant> &linha : rs.rows())
        codigos.insert(linha.at(0).toInt());
    return codigos;
}

bool ReservasDeRecursos::conflitaComOutroEvento(int codRecTecnico, int codEvento, const QDateTime &inicio,
                                                const QDateTime &fim) const
{
    return RecursosDeOutrosEventos(codEvento, inicio, fim).contains(codRecTecnico);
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
    if (!r.inicio.isValid() || !r.fim.isValid() || (alocacao ? r.fim < r.inicio : r.fim <= r.inicio)) {
        resultado.recusa = Recusa::JanelaInvalida;
        return resultado;
    }
    // The outermost transaction takes the write lock before the checks read.
    JetTransaction transacao(m_db);
    const QVariant tipo = m_db.Scalar(QStringLiteral("SELECT CodTipo FROM RecursosTecnicos WHERE Codigo = :r"),
                                      {{QStringLiteral("r"), r.codRecTecnico}});
    if (!tipo.isValid()) {
        resultado.recusa = Recusa::RecursoInexistente;
        return resultado;
    }
    const bool conflito = alocacao ? conflitaComOutroEvento(r.codRecTecnico, r.codEvento.toInt(), r.inicio, r.fim)
                                   : RecursoJaFoiAlocadoNoPeriodo(r.codRecTecnico, r.inicio, r.fim, r.codigo);
    if (conflito) {
        resultado.recusa = Recusa::Conflito;
        return resultado;
    }
    if (ForaDoPeriodoDeUso(r.codRecTecnico, r.inicio, r.fim)) {
        resultado.recusa = Recusa::ForaDoPeriodoDeUso;
        return resultado;
    }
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
        resultado.codigo = int(m_db.LastInsertCode());
    }
    transacao.Commit();
    return resultado;
}

QString ReservasDeRecursos::Mensagem(Recusa recusa)
{
    switch (recusa) {
    case Recusa::Nenhuma:
        return QString();
    case Recusa::JanelaInvalida:
        return QStringLiteral("A data/hora final da reserva tem que ser maior que data/hora inicial!");
    case Recusa::RecursoInexistente:
        return QStringLiteral("Este recurso material foi alterado ou excluído por outro usuário!");
    case Recusa::Conflito:
        return QStringLiteral("Este recurso material já foi alocado em um período parcial ou totalmente coincidente!");
    case Recusa::ForaDoPeriodoDeUso:
        return QStringLiteral("É impossível reservar o recurso material selecionado para o período escolhido!"
                              "Verifique a(s) data(s) de empréstimo/aluguel para este recurso, avaliando quando ele "
                              "está disponível para utilização.");
    }
    return QString();
}
