#pragma once

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class JetConnection;
class Relatorio;
class TMainSettings;

// What every report of rows holds: the rows it read (each opening reads the
// database again, so what another station changed is seen by the next
// printing) and the layout that prints them on an A4 page under the header
// and footer every report shares, with the church's name and logo as the
// settings give them.
class RelatorioDeLinhas
{
public:
    virtual ~RelatorioDeLinhas() = default;
    RelatorioDeLinhas(const RelatorioDeLinhas &) = delete;
    RelatorioDeLinhas &operator=(const RelatorioDeLinhas &) = delete;

    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    virtual QString Titulo() const = 0;
    virtual Relatorio Layout(const TMainSettings &settings) const;

protected:
    explicit RelatorioDeLinhas(JetConnection &db) : m_db(db) {}

    using Teste = std::function<bool(const QVariantMap &)>;
    // The rows of a bound statement, by column name, that pass the test (all without one).
    static QVector<QVariantMap> Le(JetConnection &db, const QString &sql, const QVariantMap &valores,
                                   const Teste &aceita = {});
    QVector<QVariantMap> Le(const QString &sql, const QVariantMap &valores = {}) const
    {
        return Le(m_db, sql, valores);
    }

    virtual bool Paisagem() const { return false; }
    // The footer's "1/3" instead of "Página 1".
    virtual bool ContaPaginas() const { return false; }
    // The report's groups and bands.
    virtual void Monta(Relatorio &relatorio) const = 0;

    JetConnection &m_db;
    QVector<QVariantMap> m_linhas;
};
