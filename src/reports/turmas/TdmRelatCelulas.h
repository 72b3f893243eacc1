#pragma once

#include "reports/turmas/ParametrosRelatTurmas.h"

#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// The cell reports of their own layouts: the multiplication history (48)
// and the existing cells with where, when and with whom they meet (49).
class TdmRelatCelulas
{
public:
    TdmRelatCelulas(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    void HistoricoDeMultiplicacao(const ParametrosRelatTurmas &p);
    void CelulasExistentes(const ParametrosRelatTurmas &p);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    Relatorio LayoutDoHistorico() const;
    Relatorio LayoutDasCelulas() const;

private:
    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<QVariantMap> m_linhas;
};
