#pragma once

#include "reports/recursos/RelatorioDeRecursos.h"

// Every reservation of the material resources, by resource type and
// resource: those made for an event show the event's name as their reason.
class TrelReservaRecurso : public RelatorioDeRecursos
{
public:
    explicit TrelReservaRecurso(JetConnection &db) : RelatorioDeRecursos(db) {}

    QString Titulo() const override;

protected:
    QString Comando() const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const override;
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;
};
