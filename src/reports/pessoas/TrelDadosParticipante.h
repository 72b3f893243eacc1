#pragma once

#include "reports/RelatorioDeLinhas.h"
#include "reports/pessoas/ParametrosRelatPessoas.h"
#include "reports/pessoas/SecaoDaFicha.h"

// The personal data sheet ("Ficha Pessoal"): a page for each person or
// organisation chosen, in name order, with the photo and the heading block
// (name, bond, sex, number, active, where the person congregates) and below
// them the lines of the ticked sections in one memo that runs on over as
// many pages as it needs. The people are those of the report-parameter
// window that congregate somewhere (locally, in a congregation or church of
// the register, or nowhere); people without that choice are not listed.
class TrelDadosParticipante : public RelatorioDeLinhas
{
public:
    TrelDadosParticipante(JetConnection &db, const TMainSettings &settings, const QString &usuario);

    QString Titulo() const override { return QStringLiteral("Ficha Pessoal"); }

    // The three selections by where the people congregate, each completed by
    // the people criteria, every value and configured name bound.
    CriteriosDePessoas::Sql SQLDosParticipantes(const CriteriosDePessoas &criterios) const;
    // The record test: the chosen person always; else the birthday period and
    // the age band, a birthday on 29 February taken as the 28th.
    static bool Aceita(const QVariantMap &pessoa, const ParametrosRelatPessoas &parametros);

    // Reads the people and builds their sheets (one row each).
    void Abre(const ParametrosRelatPessoas &parametros, const SecaoDaFicha::Marcadas &secoes);
    // Whether each person starts a page (so unless told otherwise).
    void SetQuebraPagina(bool quebra) { m_quebraPagina = quebra; }

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    const TMainSettings &m_settings;
    QString m_usuario;
    bool m_quebraPagina = true;
};
