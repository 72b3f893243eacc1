#pragma once

#include "reports/recursos/RelatorioDeRecursos.h"

// The resources allocated to the performers for the songs of events, one
// event a page, ordered by performer. Only allocations that name an event,
// a song and a person are listed.
class TrelRecursosAlocadosPorParticipante : public RelatorioDeRecursos
{
public:
    explicit TrelRecursosAlocadosPorParticipante(JetConnection &db) : RelatorioDeRecursos(db) {}

    QString Titulo() const override;

protected:
    QString Comando() const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const override;
    // What orders the rows inside one event.
    virtual QString Ordem() const;
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;

    struct Coluna
    {
        QString legenda;
        QString campo;
    };
    // The detail's columns, left to right.
    virtual QVector<Coluna> Colunas() const;
};
