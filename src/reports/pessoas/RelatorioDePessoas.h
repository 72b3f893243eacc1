#pragma once

#include "reports/RelatorioDeLinhas.h"
#include "reports/pessoas/ParametrosRelatPessoas.h"

// What every people list holds: its statement over Participantes, completed
// by the people criteria with every value bound, the record filter over the
// rows it returns (ages and birthdays) and the rows that passed.
class RelatorioDePessoas : public RelatorioDeLinhas
{
public:
    void Abre(const ParametrosRelatPessoas &parametros);

    // The rows of a statement that pass the test (every row without one).
    using RelatorioDeLinhas::Teste;
    static QVector<QVariantMap> Le(JetConnection &db, const CriteriosDePessoas::Sql &sql, const Teste &aceita = {})
    {
        return RelatorioDeLinhas::Le(db, sql.texto, sql.valores, aceita);
    }

protected:
    using RelatorioDeLinhas::RelatorioDeLinhas;

    // The SELECT and FROM over Participantes, the extra condition and the ORDER BY.
    virtual QString Base() const = 0;
    virtual QString Extra() const { return {}; }
    // The values Extra names, bound with those of the criteria.
    virtual QVariantMap ValoresExtra(const ParametrosRelatPessoas &) const { return {}; }
    virtual QString Ordem(const ParametrosRelatPessoas &parametros) const = 0;
    virtual bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const = 0;
    virtual void Calcula(QVariantMap &, const ParametrosRelatPessoas &) const {}
    // After the record filter, for an order the statement cannot give.
    virtual void Ordena(QVector<QVariantMap> &, const ParametrosRelatPessoas &) const {}
    virtual void Prepara(const ParametrosRelatPessoas &) {}
    bool Paisagem() const override { return true; }

    // The age band and the birthday period as every list but the address ones test them.
    static bool AceitaIdadeEPeriodo(const QVariantMap &linha, const ParametrosRelatPessoas &parametros);
};
