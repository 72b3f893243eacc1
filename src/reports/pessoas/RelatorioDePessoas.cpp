#include "reports/pessoas/RelatorioDePessoas.h"

#include "core/db/JetConnection.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

void RelatorioDePessoas::Abre(const ParametrosRelatPessoas &parametros)
{
    Prepara(parametros);
    CriteriosDePessoas::Sql sql = parametros.Criterios.MontaWhereSQLPessoas(Base(), Extra(), Ordem(parametros));
    sql.valores.insert(ValoresExtra(parametros));
    m_linhas = Le(m_db, sql, [&](const QVariantMap &linha) { return Aceita(linha, parametros); });
    for (QVariantMap &linha : m_linhas)
        Calcula(linha, parametros);
    Ordena(m_linhas, parametros);
}

QVector<QVariantMap> RelatorioDePessoas::Le(JetConnection &db, const CriteriosDePessoas::Sql &sql, const Teste &aceita)
{
    const JetRecordset rs = db.Query(sql.texto, sql.valores);
    const QStringList &colunas = rs.columns();
    QVector<QVariantMap> linhas;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QVariantMap linha;
        for (int c = 0; c < colunas.size(); ++c)
            linha.insert(colunas.at(c), rs.value(i, c));
        if (!aceita || aceita(linha))
            linhas.append(linha);
    }
    return linhas;
}

Relatorio RelatorioDePessoas::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, Titulo(), Paisagem());
    Monta(relatorio);
    relatorio.linhas = m_linhas;
    return relatorio;
}

bool RelatorioDePessoas::AceitaIdadeEPeriodo(const QVariantMap &linha, const ParametrosRelatPessoas &p)
{
    const QDate nascimento = linha.value(QStringLiteral("DataNasc")).toDate();
    const CriteriosDePessoas &c = p.Criterios;
    return CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, nascimento, c.IdadeInicial, c.IdadeFinal, p.Hoje)
           && CriteriosDePessoas::AceitaPeriodoAniv(p.FiltraPeriodo, nascimento, p.DataInicial, p.DataFinal);
}
