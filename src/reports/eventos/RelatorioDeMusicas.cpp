/*
 * Static helpers for song reports that test one row against the chosen filters or build a piece of
 * title, keeping no state between calls.
 */
#include "reports/eventos/RelatorioDeMusicas.h"

#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"

QString RelatorioDeMusicas::NomeDoTipo(const QString &tipo)
{
    if (tipo == QLatin1String("C"))
        return QStringLiteral("Cânticos");
    return tipo == QLatin1String("H") ? QStringLiteral("Hinos") : QString();
}

bool RelatorioDeMusicas::TipoAceito(const QVariantMap &linha, const ParametrosRelatEventos &p)
{
    // A null or missing Tipo reads as empty text and is refused before the list of chosen types is
    // looked at.
    const QString tipo = linha.value(QStringLiteral("Tipo")).toString();
    return !tipo.isEmpty() && p.TiposMusica.contains(tipo);
}

bool RelatorioDeMusicas::EventoNoPeriodo(const QVariantMap &linha, const ParametrosRelatEventos &p)
{
    if (!p.FiltraPorPeriodo)
        return true;
    // Both dates must be valid and inside: for a period of 1 to 31 May, an event from 30 May to 1
    // June is refused.
    const QDateTime inicio = StoredDate::wallClock(linha.value(QStringLiteral("DataInicial")));
    const QDateTime fim = StoredDate::wallClock(linha.value(QStringLiteral("DataFinal")));
    return inicio.isValid() && fim.isValid() && inicio >= StoredDate::wallClock(p.DataInicial)
           && fim <= PeriodoDeAniversario::FimDoDia(p.DataFinal);
}

QString RelatorioDeMusicas::NoPeriodo(const ParametrosRelatEventos &p)
{
    return p.FiltraPorPeriodo ? QStringLiteral(" no Período de ") + PeriodoDeAniversario::Texto(p.DataInicial, p.DataFinal)
                              : QString();
}
