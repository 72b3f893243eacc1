#pragma once

#include "reports/recursos/ParametrosRelatRecursos.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// What every resource report holds: one statement (its values bound), the
// record filter over the rows it returns, and the rows that passed. Each
// opening reads the database again, so a reservation or allocation changed
// since the last printing is always seen by the next one.
class RelatorioDeRecursos
{
public:
    virtual ~RelatorioDeRecursos() = default;
    RelatorioDeRecursos(const RelatorioDeRecursos &) = delete;
    RelatorioDeRecursos &operator=(const RelatorioDeRecursos &) = delete;

    void Abre(const ParametrosRelatRecursos &parametros);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    // The title over the rows read.
    virtual QString Titulo() const = 0;
    // The rows read, laid out under the header every report shares (the
    // church's name and logo as the settings give them).
    Relatorio Layout(const TMainSettings &settings) const;

protected:
    explicit RelatorioDeRecursos(JetConnection &db) : m_db(db) {}

    virtual QString Comando() const = 0;
    virtual QVariantMap Valores(const ParametrosRelatRecursos &) const { return {}; }
    virtual bool Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const = 0;
    // Adds the calculated fields of a row that passed.
    virtual void Calcula(QVariantMap &) const {}
    // Called before the statement runs, for what the title needs.
    virtual void Prepara(const ParametrosRelatRecursos &) {}
    virtual bool Paisagem() const { return false; }
    // The report's groups and bands.
    virtual void Monta(Relatorio &relatorio) const = 0;

    JetConnection &m_db;

private:
    QVector<QVariantMap> m_linhas;
};
