#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// The living people whose birthday falls in the period: the full list
// (landscape: identification number, e-mail, telephones) or the summary
// (portrait: name and date). Ordem 0 sorts by month and day, then name;
// 1 by name.
class TrelAniversariantes : public RelatorioDePessoas
{
public:
    TrelAniversariantes(JetConnection &db, bool resumido) : RelatorioDePessoas(db), m_resumido(resumido) {}

    QString Titulo() const override { return m_titulo; }

    // The day a birth date counts on in the period: 29 February as 28 February.
    static QDate DiaDoAniversario(const QDate &nascimento);

protected:
    QString Base() const override;
    QString Extra() const override;
    QString Ordem(const ParametrosRelatPessoas &) const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Calcula(QVariantMap &linha, const ParametrosRelatPessoas &) const override;
    void Ordena(QVector<QVariantMap> &linhas, const ParametrosRelatPessoas &parametros) const override;
    void Prepara(const ParametrosRelatPessoas &parametros) override;
    bool Paisagem() const override { return !m_resumido; }
    void Monta(Relatorio &relatorio) const override;

private:
    bool m_resumido;
    QString m_titulo;
};
