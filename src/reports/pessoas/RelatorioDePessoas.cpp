#include "reports/pessoas/RelatorioDePessoas.h"

#include "core/db/JetConnection.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

void RelatorioDePessoas::Abre(const ParametrosRelatPessoas &parametros)
{
    Prepara(parametros);
    const CriteriosDePessoas::Sql sql = parametros.Criterios.MontaWhereSQLPessoas(Base(), Extra(), Ordem(parametros));
    const JetRecordset rs = m_db.Query(sql.texto, sql.valores);
    const QStringList &colunas = rs.columns();
    m_linhas.clear();
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QVariantMap linha;
        for (int c = 0; c < colunas.size(); ++c)
            linha.insert(colunas.at(c), rs.value(i, c));
        if (!Aceita(linha, parametros))
            continue;
        Calcula(linha, parametros);
        m_linhas.append(linha);
    }
    Ordena(m_linhas, parametros);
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
