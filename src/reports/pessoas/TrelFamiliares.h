#pragma once

#include "reports/CriteriosDePessoas.h"
#include "reports/RelatorioDeLinhas.h"

#include <QDate>

// The families of the members: for each family leader (or the one person
// chosen) the living relatives, seen from the leader's side of each
// relationship, with the relation's name for the leader's sex, the
// relative's bond, birth date and age; the leader's age may narrow the
// families, which are counted as they are printed.
class TrelFamiliares : public RelatorioDeLinhas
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

    TrelFamiliares(JetConnection &db, const TMainSettings &settings) : RelatorioDeLinhas(db), m_settings(settings) {}

    // The statement over both sides of the relationships whose two people are alive.
    static CriteriosDePessoas::Sql CarragaAdsFamiliaresRel(const Escolhas &escolhas);
    // False when no relationship row exists at all (nothing to filter).
    bool Abre(const Escolhas &escolhas);
    int NumFamilias() const { return m_numFamilias; }
    QString Titulo() const override { return QStringLiteral("Relatório de Familiares de Membros"); }

protected:
    bool ContaPaginas() const override { return true; }
    void Monta(Relatorio &relatorio) const override;

private:
    const TMainSettings &m_settings;
    int m_numFamilias = 0;
};
