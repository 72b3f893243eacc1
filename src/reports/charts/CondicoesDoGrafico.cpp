#include "reports/charts/CondicoesDoGrafico.h"

#include "core/db/StoredDate.h"

#include <QStringList>

QString CondicoesDoGrafico::CalculaVinculos(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    QVariantList codigos{QStringLiteral(">")};
    for (const QString &codigo : FiltrosDoGrafico::CodigosDeVinculo()) {
        if (f.vinculos.contains(codigo))
            codigos << codigo;
    }
    return c.Em(QStringLiteral("P.CodVinculo"), codigos);
}

QString CondicoesDoGrafico::CalculaAtividade(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    QVariantList letras;
    if (f.ativo)
        letras << QStringLiteral("S");
    if (f.inativo)
        letras << QStringLiteral("N");
    if (letras.isEmpty())
        letras << QStringLiteral("X");
    return c.Em(QStringLiteral("P.Ativo"), letras);
}

QString CondicoesDoGrafico::RetornaSQLCongrega(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    const FiltrosDoGrafico::Congregacao &g = f.congrega;
    if (g.todos)
        return {};
    QStringList alternativas;
    const auto local = [&](const char *letra) {
        alternativas << QStringLiteral("P.Congrega = ") + c.Parametro(QString::fromLatin1(letra));
    };
    const auto naOrganizacao = [&](const char *letra) {
        alternativas << u'(' + QStringLiteral("P.Congrega = ") + c.Parametro(QString::fromLatin1(letra))
                            + QStringLiteral(" AND P.CodIgreja = ") + c.Parametro(g.codIgreja) + u')';
    };
    if (g.localmente)
        local("L");
    if (g.nenhumLocal)
        local("N");
    if (g.emQualquer)
        local("I");
    if (g.naIgreja && g.codIgreja != 0)
        naOrganizacao("J");
    if (g.naCongregacao && g.codIgreja != 0)
        naOrganizacao("I");
    if (alternativas.isEmpty())
        return {};
    return u'(' + alternativas.join(QStringLiteral(" OR ")) + u')';
}

QDateTime CondicoesDoGrafico::InicioDoPeriodo(const FiltrosDoGrafico &f)
{
    return StoredDate::wallClock(QDate(f.anoInicial, f.mesInicial, 1));
}

QDateTime CondicoesDoGrafico::FimDoPeriodo(const FiltrosDoGrafico &f)
{
    const QDate primeiro(f.anoFinal, f.mesFinal, 1);
    return StoredDate::wallClock(QDate(f.anoFinal, f.mesFinal, primeiro.daysInMonth()), QTime(23, 59, 59));
}

QString CondicoesDoGrafico::RetornaSQLEntreDatasDeJvSpEdt(const QString &coluna, const FiltrosDoGrafico &f,
                                                          ConsultaDoGrafico &c)
{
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
    return cheias.join(QStringLiteral(" AND "));
}
