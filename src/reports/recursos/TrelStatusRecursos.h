#pragma once

#include "reports/recursos/TrelRecursosExistentes.h"

// The use and maintenance state of every resource, by type, from the
// inventory's rows and filter.
class TrelStatusRecursos : public TrelRecursosExistentes
{
public:
    explicit TrelStatusRecursos(JetConnection &db) : TrelRecursosExistentes(db) {}

    QString Titulo() const override;

protected:
    void Monta(Relatorio &relatorio) const override;
};
