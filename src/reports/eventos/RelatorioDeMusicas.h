#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

#include <QDate>

// What the song reports share: the song-type test, the whole-event period
// (the event must start and end inside it) and the title that names it.
class RelatorioDeMusicas : public RelatorioDeEventos
{
protected:
    using RelatorioDeEventos::RelatorioDeEventos;

    // "Hinos", "Cânticos" or nothing.
    static QString NomeDoTipo(const QString &tipo);
    static bool TipoAceito(const QVariantMap &linha, const ParametrosRelatEventos &p);
    static bool EventoNoPeriodo(const QVariantMap &linha, const ParametrosRelatEventos &p);
    // " no Período de dd/MM/yyyy a dd/MM/yyyy", or nothing without a period.
    static QString NoPeriodo(const ParametrosRelatEventos &p);
};
