#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

// The teams that serve in events, for the whole event or for one of its
// songs (each team once per event): the schedule of each team (kind 4,
// "Escalas das Equipes") or the teams of each event (kind 5, "Eventos X
// Equipes"). Only the team types ticked count.
class TrelEquipesNosEventos : public RelatorioDeEventos
{
public:
    enum class Visao { PorEquipe, PorEvento };

    TrelEquipesNosEventos(JetConnection &db, Visao visao) : RelatorioDeEventos(db), m_visao(visao) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override;

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    bool aceita(const QVariantMap &linha, const ParametrosRelatEventos &p) const;

    Visao m_visao;
    QString m_periodo;
};
