#pragma once

#include "reports/RelatorioDeLinhas.h"

struct ParametrosDosRelatorios;

// The living people who hold each qualification, by qualification kind
// (each on its own pages) and by qualification, with their e-mail and
// telephones. The qualification and its kind chosen in the window narrow
// the rows; a ticked frame without a choice finds nobody.
class TrelFuncoesXParticipantes : public RelatorioDeLinhas
{
public:
    explicit TrelFuncoesXParticipantes(JetConnection &db) : RelatorioDeLinhas(db) {}

    void Abre(const ParametrosDosRelatorios &parametros);
    QString Titulo() const override { return QStringLiteral("Qualificações X Participantes"); }

protected:
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;
};
