#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

// The performers of one event and of its direct sub-events, for the whole
// event or for its songs, each person and function once per event: as
// person / function (kind 18) or as function / person (kind 20).
class TrelParticXFuncoesNoEvento : public RelatorioDeEventos
{
public:
    enum class Ordem { PorParticipante, PorFuncao };

    TrelParticXFuncoesNoEvento(JetConnection &db, Ordem ordem) : RelatorioDeEventos(db), m_ordem(ordem) {}

    // The event is ParamCodEvento; its name in the title is NomeDoEvento.
    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override;

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    Ordem m_ordem;
    QString m_nomeDoEvento;
};
