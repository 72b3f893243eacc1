#pragma once

#include "reports/CriteriosDePessoas.h"

#include <QSet>

class JetRow;
class PeopleListCommands;
class PeopleTree;
class TfrmRelatParamVertical;
class TMainSettings;
class U_ChangeNode;
struct ParametrosDosRelatorios;

// "Filtragem de Pessoas" (kind 54): the people panel's choices narrow the
// people tree and the home list of the people root. "OK" builds the list's
// and the tree's statements from the criteria (every value bound), hands
// the age band and birthday period to their record filters, marks whether
// the result changed and shows the people again; the criteria also test the
// people listed under teams, functions and files while the filter is on.
// A cancel right after switching the filter on switches it off again.
class RamoFiltragemDePessoas
{
public:
    RamoFiltragemDePessoas(PeopleTree &arvore, PeopleListCommands &comandos, U_ChangeNode &nav,
                           const TMainSettings &settings, const ParametrosDosRelatorios &parametros);

    void Executa(TfrmRelatParamVertical &form);
    void Cancelou();

    struct Sql
    {
        QString texto;
        QVariantMap valores;
    };
    // The statement of the tree's filtered people.
    static Sql DaArvore(const CriteriosDePessoas &c, const TMainSettings &settings);
    // The statement of the home list: the people list of one person type, narrowed.
    Sql DaLista(const CriteriosDePessoas &c) const;

private:
    bool aceita(const JetRow &row) const;

    PeopleTree &m_arvore;
    PeopleListCommands &m_comandos;
    U_ChangeNode &m_nav;
    const TMainSettings &m_settings;
    const ParametrosDosRelatorios &m_parametros;
    CriteriosDePessoas m_criterios;
    QSet<int> m_membros; // of the team the criteria name
};
