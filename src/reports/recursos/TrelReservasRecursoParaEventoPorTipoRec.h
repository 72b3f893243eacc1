#pragma once

#include "reports/recursos/TrelReservasRecursoParaEventoPorEvento.h"

// The same reservations, one resource type a page, by resource and start.
class TrelReservasRecursoParaEventoPorTipoRec : public TrelReservasRecursoParaEventoPorEvento
{
public:
    explicit TrelReservasRecursoParaEventoPorTipoRec(JetConnection &db) : TrelReservasRecursoParaEventoPorEvento(db) {}

    // Names the chosen event, on every page: a page that starts with a
    // sub-event's reservation is still the chosen event's report.
    QString Titulo() const override;

protected:
    QString Ordem() const override;
    void Monta(Relatorio &relatorio) const override;
};
