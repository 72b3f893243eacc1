#pragma once

#include "reports/eventos/RelatorioDeMusicas.h"

// The songs of each theme, by song type, with their hymnal and number and
// the count of each type.
class TrelTemasXMusicas : public RelatorioDeMusicas
{
public:
    explicit TrelTemasXMusicas(JetConnection &db) : RelatorioDeMusicas(db) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Temas X Músicas"); }

protected:
    void Monta(Relatorio &relatorio) const override;
};
