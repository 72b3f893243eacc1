#pragma once

#include "reports/recursos/ParametrosRelatRecursos.h"

#include <QVariantMap>

// The record filters of the resource reports: a row passes when it meets
// every condition whose box is ticked (the resource states always count).
class FiltroRelatRecursos
{
public:
    // The reservations: event type and event, resource group, type and
    // resource, the state, and the period (the whole reservation inside it).
    static bool AceitaReserva(const QVariantMap &linha, const ParametrosRelatRecursos &p);
    // The allocations to the songs of events: event type, event, resource type.
    static bool AceitaAlocacao(const QVariantMap &linha, const ParametrosRelatRecursos &p);
    // The inventory: resource type and group, use and maintenance states.
    static bool AceitaRecurso(const QVariantMap &linha, const ParametrosRelatRecursos &p);

    // The period's bounds: its first day at 00:00 and its last at 23:59:59.099.
    static QDateTime InicioDoPeriodo(const ParametrosRelatRecursos &p);
    static QDateTime FimDoPeriodo(const ParametrosRelatRecursos &p);

private:
    static bool Igual(bool filtra, const QVariant &valor, int codigo);
    static bool LetraEm(const QVariant &letra, const QString &conjunto);
    static bool DentroDoPeriodo(const QVariantMap &linha, const ParametrosRelatRecursos &p);
};
