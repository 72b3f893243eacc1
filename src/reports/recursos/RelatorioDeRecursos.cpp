/*
 * Runs a report's steps in fixed order: prepare, read, filter, then calculate on the kept rows.
 */
#include "reports/recursos/RelatorioDeRecursos.h"

void RelatorioDeRecursos::Abre(const ParametrosRelatRecursos &parametros)
{
    Prepara(parametros);
    m_linhas = Le(m_db, Comando(), Valores(parametros),
                  [&](const QVariantMap &linha) { return Aceita(linha, parametros); });
    for (QVariantMap &linha : m_linhas)
        Calcula(linha);
}
