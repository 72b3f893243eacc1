#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

// The sound notes the music ministry keeps per performer and musical
// function, under each team the person belongs to: the mixing-desk settings
// (kind 32) or the stage set-up (kind 33). A function without a note for
// the person is left out.
class TrelAjusteSom : public RelatorioDeEventos
{
public:
    enum class Nota { Mesa, Palco };

    TrelAjusteSom(JetConnection &db, Nota nota) : RelatorioDeEventos(db), m_nota(nota) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override;

protected:
    bool Paisagem() const override { return m_nota == Nota::Palco; }
    void Monta(Relatorio &relatorio) const override;

private:
    QString coluna() const;

    Nota m_nota;
};
