#pragma once

#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;
struct ParametrosDosRelatorios;

// The living people who hold each qualification, by qualification kind
// (each on its own pages) and by qualification, with their e-mail and
// telephones. The qualification and its kind chosen in the window narrow
// the rows; a ticked frame without a choice finds nobody.
class TrelFuncoesXParticipantes
{
public:
    TrelFuncoesXParticipantes(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    void Abre(const ParametrosDosRelatorios &parametros);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    Relatorio Layout() const;

private:
    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<QVariantMap> m_linhas;
};
