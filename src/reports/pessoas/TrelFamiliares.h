#pragma once

#include "reports/CriteriosDePessoas.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// The families of the members: for each family leader (or the one person
// chosen) the living relatives, seen from the leader's side of each
// relationship, with the relation's name for the leader's sex, the
// relative's bond, birth date and age; the leader's age may narrow the
// families, which are counted as they are printed.
class TrelFamiliares
{
public:
    struct Escolhas
    {
        int lider = CriteriosDePessoas::kNenhum; // the person chosen in the person frame
        bool esposaEFilhos = true;               // relation types 1 and 8 only
        bool filtraIdadeDoLider = false;
        int idadeMinima = 0;
        int idadeMaxima = 150;
        QDate hoje = QDate::currentDate();
    };

    TrelFamiliares(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    // The statement over both sides of the relationships whose two people are alive.
    static CriteriosDePessoas::Sql CarragaAdsFamiliaresRel(const Escolhas &escolhas);
    // False when no relationship row exists at all (nothing to filter).
    bool Abre(const Escolhas &escolhas);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    int NumFamilias() const { return m_numFamilias; }

    Relatorio Layout() const;

private:
    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<QVariantMap> m_linhas;
    int m_numFamilias = 0;
};
