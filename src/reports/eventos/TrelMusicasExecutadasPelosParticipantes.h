#pragma once

#include "reports/eventos/RelatorioDeMusicas.h"

// The songs each person performed in each function: those of the songs'
// performers, and of the whole event's (functions of kinds 1 to 3) under
// every programme item of the event.
class TrelMusicasExecutadasPelosParticipantes : public RelatorioDeMusicas
{
public:
    explicit TrelMusicasExecutadasPelosParticipantes(JetConnection &db) : RelatorioDeMusicas(db) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Músicas Executadas") + m_periodo; }

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    QString m_periodo;
};
