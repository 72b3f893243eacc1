#pragma once

#include "reports/recursos/TrelRecursosAlocadosPorParticipante.h"

// The same allocations, ordered by resource inside each event.
class TrelRecursosAlocadosPorRecurso : public TrelRecursosAlocadosPorParticipante
{
public:
    explicit TrelRecursosAlocadosPorRecurso(JetConnection &db) : TrelRecursosAlocadosPorParticipante(db) {}

protected:
    QString Ordem() const override;
    QVector<Coluna> Colunas() const override;
};
