/*
 * Runs a people list in a fixed sequence whose steps the derived lists supply.
 */
#include "reports/pessoas/RelatorioDePessoas.h"

void RelatorioDePessoas::Abre(const ParametrosRelatPessoas &parametros)
{
    Prepara(parametros);
    CriteriosDePessoas::Sql sql = parametros.Criterios.MontaWhereSQLPessoas(Base(), Extra(), Ordem(parametros));
    // A value from ValoresExtra replaces a criteria value of the same name.
    sql.valores.insert(ValoresExtra(parametros));
    m_linhas = Le(m_db, sql, [&](const QVariantMap &linha) { return Aceita(linha, parametros); });
    // Only accepted rows are calculated, and before Ordena, so sorting can rely on the calculated
    // fields.
    for (QVariantMap &linha : m_linhas)
        Calcula(linha, parametros);
    Ordena(m_linhas, parametros);
}

bool RelatorioDePessoas::AceitaIdadeEPeriodo(const QVariantMap &linha, const ParametrosRelatPessoas &p)
{
    const QDate nascimento = linha.value(QStringLiteral("DataNasc")).toDate();
    const CriteriosDePessoas &c = p.Criterios;
    return CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, nascimento, c.IdadeInicial, c.IdadeFinal, p.Hoje)
           && CriteriosDePessoas::AceitaPeriodoAniv(p.FiltraPeriodo, nascimento, p.DataInicial, p.DataFinal);
}
