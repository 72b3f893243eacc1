#pragma once

#include "reports/recursos/RelatorioDeRecursos.h"

// The reservations of one event and of its direct sub-events (one level
// down), each with the person responsible, grouped by (sub-)event and
// resource type. The event is required.
class TrelReservasRecursoParaEventoPorEvento : public RelatorioDeRecursos
{
public:
    explicit TrelReservasRecursoParaEventoPorEvento(JetConnection &db) : RelatorioDeRecursos(db) {}

    QString Titulo() const override;
    // The chosen event's name, read when the report was opened.
    const QString &NomeDoEvento() const { return m_nomeDoEvento; }

protected:
    QString Comando() const override;
    QVariantMap Valores(const ParametrosRelatRecursos &parametros) const override;
    bool Aceita(const QVariantMap &, const ParametrosRelatRecursos &) const override { return true; }
    void Prepara(const ParametrosRelatRecursos &parametros) override;
    virtual QString Ordem() const;
    void Monta(Relatorio &relatorio) const override;

private:
    QString m_nomeDoEvento;
};
