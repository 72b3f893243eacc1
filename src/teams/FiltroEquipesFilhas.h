#pragma once

#include <QString>
#include <QVariantMap>

class HierarquiaEquipes;

// The condition a team report adds to its statement to keep the people of a
// team (and, when asked, of the teams below it), with or without a function.
// Values are bound: the fragment names them ":eqFiltro0", ":eqFiltro1"...
class FiltroEquipesFilhas
{
public:
    enum class Tabela { Participantes, EquipesXParticipantes };

    // The three boxes of the report's parameter form.
    struct Caixas
    {
        bool incluiFilhas = false;
        bool funcoesVisiveis = true;  // both function boxes are shown
        bool semFuncao = false;
        bool comFuncao = false;
    };

    struct Fragmento
    {
        QString sql;
        QVariantMap valores;
    };

    static Fragmento GeraWhereEquipesFilhas(const HierarquiaEquipes &hierarquia, int codEquipe, Tabela tabela,
                                            const Caixas &caixas);
};
