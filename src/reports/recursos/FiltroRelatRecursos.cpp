/*
 * Decides which reservation, allocation and resource rows enter the reports on resources. Each
 * Aceita method joins its tests with AND, and a code filter that is off lets every row through.
 * The three kinds of row name the same codes differently, so each method looks up its own columns
 * before handing the values to the shared tests Igual and LetraEm.
 */
#include "reports/recursos/FiltroRelatRecursos.h"

#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"

bool FiltroRelatRecursos::AceitaReserva(const QVariantMap &linha, const ParametrosRelatRecursos &p)
{
    return Igual(p.FiltraPorTipoEvento, linha.value(QStringLiteral("CodTipoEvento")), p.ParamCodTipoEvento)
           && Igual(p.FiltraPorEvento, linha.value(QStringLiteral("CodEvento")), p.ParamCodEvento)
           && Igual(p.FiltraPorGrupoRecTec, linha.value(QStringLiteral("CodGrupoRecurso")), p.ParamCodGrupoRecTec)
           && Igual(p.FiltraPorTipoRecTec, linha.value(QStringLiteral("CodTipoRecTec")), p.ParamCodTipoRecTec)
           && Igual(p.FiltraPorRecTec, linha.value(QStringLiteral("CodRecTec")), p.ParamCodRecTecnico)
           && LetraEm(linha.value(QStringLiteral("ForaDeUso")), p.EstadosDoRecurso)
           && (!p.FiltraPorPeriodo || DentroDoPeriodo(linha, p));
}

bool FiltroRelatRecursos::AceitaAlocacao(const QVariantMap &linha, const ParametrosRelatRecursos &p)
{
    // In these rows the event's own code is in Codigo and the resource type in CodTipo. Group,
    // state and period are not tested.
    return Igual(p.FiltraPorTipoEvento, linha.value(QStringLiteral("CodTipoEvento")), p.ParamCodTipoEvento)
           && Igual(p.FiltraPorEvento, linha.value(QStringLiteral("Codigo")), p.ParamCodEvento)
           && Igual(p.FiltraPorTipoRecTec, linha.value(QStringLiteral("CodTipo")), p.ParamCodTipoRecTec);
}

bool FiltroRelatRecursos::AceitaRecurso(const QVariantMap &linha, const ParametrosRelatRecursos &p)
{
    // The letter sets have no switch of their own: an empty EstadosDoRecurso or Manutencao refuses
    // every resource.
    return Igual(p.FiltraPorTipoRecTec, linha.value(QStringLiteral("CodTipoRecTecnico")), p.ParamCodTipoRecTec)
           && Igual(p.FiltraPorGrupoRecTec, linha.value(QStringLiteral("CodGrupoRecurso")), p.ParamCodGrupoRecTec)
           && LetraEm(linha.value(QStringLiteral("ForaDeUso")), p.EstadosDoRecurso)
           && LetraEm(linha.value(QStringLiteral("NecessitaManutencao")), p.Manutencao);
}

QDateTime FiltroRelatRecursos::InicioDoPeriodo(const ParametrosRelatRecursos &p)
{
    return StoredDate::wallClock(p.DataInicial);
}

QDateTime FiltroRelatRecursos::FimDoPeriodo(const ParametrosRelatRecursos &p)
{
    return PeriodoDeAniversario::FimDoDia(p.DataFinal);
}

bool FiltroRelatRecursos::Igual(bool filtra, const QVariant &valor, int codigo)
{
    // Null is refused explicitly because toInt() turns it into 0, which would match a filter on
    // code 0.
    return !filtra || (!valor.isNull() && valor.toInt() == codigo);
}

bool FiltroRelatRecursos::LetraEm(const QVariant &letra, const QString &conjunto)
{
    const QString texto = letra.toString();
    // The empty test is needed because contains() is true for an empty string, which would let a
    // row without a letter pass.
    return !texto.isEmpty() && conjunto.contains(texto);
}

bool FiltroRelatRecursos::DentroDoPeriodo(const QVariantMap &linha, const ParametrosRelatRecursos &p)
{
    // An open start or end reaches beyond any period.
    const QDateTime inicio = StoredDate::wallClock(linha.value(QStringLiteral("DataHoraInicio")));
    const QDateTime fim = StoredDate::wallClock(linha.value(QStringLiteral("DataHoraFim")));
    // The whole reservation must fit in the period. For 1 to 10 March, one running from the 9th to
    // the 11th is refused although it overlaps.
    return inicio.isValid() && fim.isValid() && inicio >= InicioDoPeriodo(p) && fim <= FimDoPeriodo(p);
}
