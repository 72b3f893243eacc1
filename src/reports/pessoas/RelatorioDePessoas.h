#pragma once

#include "reports/pessoas/ParametrosRelatPessoas.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class JetConnection;
class Relatorio;
class TMainSettings;

// What every people list holds: its statement over Participantes, completed
// by the people criteria with every value bound, the record filter over the
// rows it returns (ages and birthdays) and the rows that passed. Each
// opening reads the database again.
class RelatorioDePessoas
{
public:
    virtual ~RelatorioDePessoas() = default;
    RelatorioDePessoas(const RelatorioDePessoas &) = delete;
    RelatorioDePessoas &operator=(const RelatorioDePessoas &) = delete;

    void Abre(const ParametrosRelatPessoas &parametros);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    virtual QString Titulo() const = 0;
    // The rows read, laid out under the header every report shares.
    virtual Relatorio Layout(const TMainSettings &settings) const;

    // The rows of a statement that pass the test (every row without one).
    using Teste = std::function<bool(const QVariantMap &)>;
    static QVector<QVariantMap> Le(JetConnection &db, const CriteriosDePessoas::Sql &sql, const Teste &aceita = {});

protected:
    explicit RelatorioDePessoas(JetConnection &db) : m_db(db) {}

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
    virtual bool Paisagem() const { return true; }
    virtual void Monta(Relatorio &relatorio) const = 0;

    // The age band and the birthday period as every list but the address ones test them.
    static bool AceitaIdadeEPeriodo(const QVariantMap &linha, const ParametrosRelatPessoas &parametros);

private:
    JetConnection &m_db;
    QVector<QVariantMap> m_linhas;
};
