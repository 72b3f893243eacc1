#pragma once

#include "reports/eventos/RelatorioDeMusicas.h"

// How often and in which events each song was performed (kind 10), and the
// songs each musical team performed (kind 11: teams of types "M", "L" and
// "D", of one song or of the whole event, counted under every song of it).
class TrelMusicasExecutadas : public RelatorioDeMusicas
{
public:
    enum class Por { Musica, Equipe };

    TrelMusicasExecutadas(JetConnection &db, Por por) : RelatorioDeMusicas(db), m_por(por) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Músicas Executadas") + m_periodo; }

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    QString comando() const;

    Por m_por;
    QString m_periodo;
};
