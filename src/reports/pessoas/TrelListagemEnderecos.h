#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// The address list, or the address and telephone list. Ordem 0 sorts by
// the address (country, state, city, district, street, number,
// complement, then name), 1 by name. The composed address joins only the
// parts that are filled in, so an empty number or complement leaves no
// stray separator and never hides the street.
class TrelListagemEnderecos : public RelatorioDePessoas
{
public:
    TrelListagemEnderecos(JetConnection &db, bool comTelefone) : RelatorioDePessoas(db), m_comTelefone(comTelefone) {}

    QString Titulo() const override;

    // Each part joined only when it is there; the number after `antesDoNumero`.
    static QString Endereco(const QString &logradouro, const QString &numero, const QString &separador,
                            const QString &complemento, const QString &antesDoNumero = QStringLiteral(" "));

    // The record test of the address lists and of the letters' recipients:
    // the age band for physical persons only, the birthday period for all
    // (a period whose start year lies after its end year refuses nobody).
    static bool AceitaIdade(bool filtra, const QString &tipoPessoa, const QDate &nascimento, int de, int ate,
                            const QDate &hoje);
    static bool AceitaPeriodo(bool filtra, const QDate &nascimento, const QDateTime &inicio, const QDateTime &fim);

protected:
    QString Base() const override;
    QString Ordem(const ParametrosRelatPessoas &parametros) const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Calcula(QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Monta(Relatorio &relatorio) const override;

private:
    bool m_comTelefone;
};
