/*
 * Translates the chart window's choices into SQL conditions, with the values bound into the
 * statement passed along. Bonds, activity and congregation go through the people criteria; the
 * period is built here from its first and last moments. Callers join the pieces with E, which is
 * why a choice that restricts nothing can simply come back empty.
 */
#include "reports/charts/CondicoesDoGrafico.h"

#include "core/db/StoredDate.h"

#include <QStringList>

// The charts' conditions are the people criteria's, over the people table P
// and bound into the chart's statement.
CondicoesDePessoas CondicoesDoGrafico::DasPessoas(ConsultaDoGrafico &c)
{
    return CondicoesDePessoas(c.params, QStringLiteral("P"));
}

QString CondicoesDoGrafico::CalculaVinculos(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    QString letras;
    // Goes by the known codes, not by the ticked set: the letters come in a fixed order and a code
    // outside the list is ignored.
    for (const QString &codigo : FiltrosDoGrafico::CodigosDeVinculo()) {
        if (f.vinculos.contains(codigo))
            letras += codigo;
    }
    return DasPessoas(c).Letras("CodVinculo", letras);
}

QString CondicoesDoGrafico::CalculaAtividade(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    QString letras;
    if (f.ativo)
        letras += u'S';
    if (f.inativo)
        letras += u'N';
    // Both boxes give "SN". Empty letters are still passed on, since no tick must select nobody
    // rather than drop the condition.
    return DasPessoas(c).Letras("Ativo", letras);
}

QString CondicoesDoGrafico::RetornaSQLCongrega(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    const FiltrosDoGrafico::Congregacao &g = f.congrega;
    if (g.todos)
        return {};
    // The values are given by position, so their order must match the criteria's structure. Code 0
    // means no organisation chosen and is passed as kNenhum.
    return DasPessoas(c).Congrega({g.localmente, g.nenhumLocal, g.emQualquer, g.naIgreja, g.naCongregacao,
                                   g.codIgreja == 0 ? CondicoesDePessoas::kNenhum : g.codIgreja});
}

QDateTime CondicoesDoGrafico::InicioDoPeriodo(const FiltrosDoGrafico &f)
{
    return StoredDate::wallClock(QDate(f.anoInicial, f.mesInicial, 1));
}

QDateTime CondicoesDoGrafico::FimDoPeriodo(const FiltrosDoGrafico &f)
{
    const QDate primeiro(f.anoFinal, f.mesFinal, 1);
    // The month's length comes from its first day: February 2024 ends on the 29th at 23:59:59.
    return StoredDate::wallClock(QDate(f.anoFinal, f.mesFinal, primeiro.daysInMonth()), QTime(23, 59, 59));
}

QString CondicoesDoGrafico::RetornaSQLEntreDatasDeJvSpEdt(const QString &coluna, const FiltrosDoGrafico &f,
                                                          ConsultaDoGrafico &c)
{
    // Gives, for instance, "(Data >= :g0 AND Data <= :g1)", both ends included. The column is
    // written into the SQL as it is; only the dates are bound.
    return u'(' + coluna + QStringLiteral(" >= ") + c.Parametro(InicioDoPeriodo(f)) + QStringLiteral(" AND ")
           + coluna + QStringLiteral(" <= ") + c.Parametro(FimDoPeriodo(f)) + u')';
}

QString CondicoesDoGrafico::MesCom2Digitos(int mes)
{
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

QString CondicoesDoGrafico::E(const QStringList &condicoes)
{
    QStringList cheias;
    for (const QString &cond : condicoes) {
        if (!cond.isEmpty())
            cheias << cond;
    }
    // With nothing but empty conditions the result is empty, so a caller cannot count on having
    // text after WHERE. The conditions get no parentheses here: one with an OR must bring its own.
    return cheias.join(QStringLiteral(" AND "));
}
