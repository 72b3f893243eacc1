#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

// Who performs which function in which song of each event: the performers
// of each song, and those of the whole event (functions of kinds 1 to 3)
// under every song of its programme.
class TrelParticipantesXFuncoesNaMusica : public RelatorioDeEventos
{
public:
    explicit TrelParticipantesXFuncoesNaMusica(JetConnection &db) : RelatorioDeEventos(db) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Funções dos Participantes"); }

protected:
    void Monta(Relatorio &relatorio) const override;
};
