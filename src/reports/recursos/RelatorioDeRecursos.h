#pragma once

#include "reports/RelatorioDeLinhas.h"
#include "reports/recursos/ParametrosRelatRecursos.h"

// What every resource report holds: one statement (its values bound), the
// record filter over the rows it returns, and the rows that passed.
class RelatorioDeRecursos : public RelatorioDeLinhas
{
public:
    void Abre(const ParametrosRelatRecursos &parametros);

protected:
    using RelatorioDeLinhas::RelatorioDeLinhas;

    virtual QString Comando() const = 0;
    virtual QVariantMap Valores(const ParametrosRelatRecursos &) const { return {}; }
    virtual bool Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const = 0;
    // Adds the calculated fields of a row that passed.
    virtual void Calcula(QVariantMap &) const {}
    // Called before the statement runs, for what the title needs.
    virtual void Prepara(const ParametrosRelatRecursos &) {}
};
