#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// Identification number, contributor code, e-mails and telephones of the
// people chosen. Ordem 0 sorts by name, 1 by identification number, 2 by
// contributor code; any other leaves the database's order.
class TrelInfoContato : public RelatorioDePessoas
{
public:
    explicit TrelInfoContato(JetConnection &db) : RelatorioDePessoas(db) {}

    QString Titulo() const override { return QStringLiteral("Informações de Contato"); }

protected:
    QString Base() const override;
    QString Ordem(const ParametrosRelatPessoas &parametros) const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Monta(Relatorio &relatorio) const override;
};
