#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

class TMainSettings;

// The members of a branch of the tree of teams, team by team: each with the
// function held (or none), e-mail, telephones, identification number and
// the configured name of the bond, under the team's leader, with the number
// of people of each team in its footer.
class TrelParticipantesDaEquipe : public RelatorioDeEventos
{
public:
    TrelParticipantesDaEquipe(JetConnection &db, const TMainSettings &settings) : RelatorioDeEventos(db), m_settings(settings) {}

    // The team is ParamCodEquipe; with IncluiEquipesFilhas the teams below it too.
    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Participantes das Equipes"); }

    // The teams whose members are listed: the team alone, or, with the teams
    // below, the team and every team below it, leaving out the root of the
    // tree (parent code 0). Empty when nothing is left.
    QVector<int> EquipesListadas(int equipe, bool incluiFilhas) const;

protected:
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;

private:
    const TMainSettings &m_settings;
};
