#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// The contribution statements of the chosen people, as the finance tables
// hold them (read only): each contributor on pages of their own, the
// movements of the accounts shown in contribution reports, an entry ("E")
// as stored and anything else as its negative, in date order (kind 51) or
// subtotalled by account (kind 52), with the sums in reais. A contributor
// chosen by name is listed whatever the age band says; the period's last
// day counts whole.
class TrelContribuicoes : public RelatorioDePessoas
{
public:
    TrelContribuicoes(JetConnection &db, bool porTipo) : RelatorioDePessoas(db), m_porTipo(porTipo) {}

    QString Titulo() const override { return m_titulo; }

    // "1.234,56", after the prefix ("R$" gives "R$1.234,56").
    static QString Valor(double valor, const QString &prefixo = QString());

protected:
    QString Base() const override;
    QString Extra() const override;
    QVariantMap ValoresExtra(const ParametrosRelatPessoas &parametros) const override;
    QString Ordem(const ParametrosRelatPessoas &parametros) const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Calcula(QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Ordena(QVector<QVariantMap> &linhas, const ParametrosRelatPessoas &parametros) const override;
    void Prepara(const ParametrosRelatPessoas &parametros) override;
    bool Paisagem() const override { return false; }
    void Monta(Relatorio &relatorio) const override;

private:
    bool m_porTipo;
    bool m_filtraPeriodo = false;
    QString m_titulo;
};
