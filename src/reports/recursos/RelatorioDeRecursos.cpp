#include "reports/recursos/RelatorioDeRecursos.h"

#include "core/db/JetConnection.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

void RelatorioDeRecursos::Abre(const ParametrosRelatRecursos &parametros)
{
    Prepara(parametros);
    const JetRecordset rs = m_db.Query(Comando(), Valores(parametros));
    const QStringList &colunas = rs.columns();
    m_linhas.clear();
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QVariantMap linha;
        for (int c = 0; c < colunas.size(); ++c)
            linha.insert(colunas.at(c), rs.value(i, c));
        if (!Aceita(linha, parametros))
            continue;
        Calcula(linha);
        m_linhas.append(linha);
    }
}

Relatorio RelatorioDeRecursos::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, Titulo(), Paisagem());
    Monta(relatorio);
    relatorio.linhas = m_linhas;
    return relatorio;
}
