#pragma once

#include "reports/eventos/RelatorioDeMusicas.h"

// The programme of each event: its items in order, with their songs (an
// item without a song prints its number alone).
class TrelEventosXMusicas : public RelatorioDeMusicas
{
public:
    explicit TrelEventosXMusicas(JetConnection &db) : RelatorioDeMusicas(db) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Eventos X Músicas") + m_periodo; }

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    QString m_periodo;
};
