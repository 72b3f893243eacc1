#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

// The summary of each event: its songs in programme order, each with the
// teams and then the performers (functions of kinds 1 to 3) that take part
// in it; a team or performer of the whole event is listed under every song.
class TrelResumoEvento : public RelatorioDeEventos
{
public:
    explicit TrelResumoEvento(JetConnection &db) : RelatorioDeEventos(db) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Resumo do Evento"); }

protected:
    void Monta(Relatorio &relatorio) const override;
};
