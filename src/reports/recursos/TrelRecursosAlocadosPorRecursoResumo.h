#pragma once

#include "reports/recursos/RelatorioDeRecursos.h"

// The resources reserved for each event, once per event and reservation
// type however often each is reserved, one event a page.
class TrelRecursosAlocadosPorRecursoResumo : public RelatorioDeRecursos
{
public:
    explicit TrelRecursosAlocadosPorRecursoResumo(JetConnection &db) : RelatorioDeRecursos(db) {}

    QString Titulo() const override;

protected:
    QString Comando() const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const override;
    void Monta(Relatorio &relatorio) const override;
};
