#pragma once

#include "reports/eventos/ParametrosRelatEventos.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class JetConnection;
class Relatorio;
class TMainSettings;

// What every event, team, song and agenda report holds: the rows it read
// (each opening reads the database again) and the layout that prints them
// under the header every report shares.
class RelatorioDeEventos
{
public:
    virtual ~RelatorioDeEventos() = default;
    RelatorioDeEventos(const RelatorioDeEventos &) = delete;
    RelatorioDeEventos &operator=(const RelatorioDeEventos &) = delete;

    virtual void Abre(const ParametrosRelatEventos &parametros) = 0;
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    virtual QString Titulo() const = 0;
    // The rows read, with the church's name and logo as the settings give them.
    Relatorio Layout(const TMainSettings &settings) const;

protected:
    explicit RelatorioDeEventos(JetConnection &db) : m_db(db) {}

    // Every row of a bound statement, by column name.
    QVector<QVariantMap> Le(const QString &sql, const QVariantMap &valores = {}) const;
    // A record-filter test: passes when the box is not ticked or the value is the code.
    static bool Igual(bool filtra, const QVariant &valor, int codigo)
    {
        return !filtra || (!valor.isNull() && valor.toInt() == codigo);
    }
    // The performers of each song, and those of the whole event (functions
    // of kinds 1 to 3) under every programme item of it: one selection made
    // over both sources (X the performer, A the item, E the event), united.
    using Selecao = std::function<QString(const QString &de, const QString &condicao)>;
    static QString ParticipantesDasMusicas(const Selecao &selecao);
    // The event-type and event tests, by the row's CodTipoEvento and Codigo.
    static bool DoEventoEscolhido(const QVariantMap &linha, const ParametrosRelatEventos &p)
    {
        return Igual(p.FiltraPorTipoEvento, linha.value(QStringLiteral("CodTipoEvento")), p.ParamCodTipoEvento)
               && Igual(p.FiltraPorEvento, linha.value(QStringLiteral("Codigo")), p.ParamCodEvento);
    }
    virtual bool Paisagem() const { return false; }
    virtual void Monta(Relatorio &relatorio) const = 0;

    JetConnection &m_db;
    QVector<QVariantMap> m_linhas;
};
