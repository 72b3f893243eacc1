#pragma once

#include "teams/HistoricoDeEquipes.h"

class AcoesFamilia;
class JetConnection;

// The person's history as team membership asks for it: the history-entry
// dialog of the people subsystem with the type the team's type proposes,
// the item written through the people data module, and the types and
// complement suggestions of the history tab.
class HistoricoDasEquipes : public HistoricoDeEquipes
{
public:
    HistoricoDasEquipes(AcoesFamilia &familia, JetConnection &db) : m_familia(familia), m_db(db) {}

    std::optional<Item> Escolhe(const QString &nomePessoa, const QString &tipoEquipe, bool entrada, bool comFuncao,
                                const QString &complemento, const QString &complemento2) override;
    void Inclui(int pessoa, const Item &item) override;
    QVector<Tipo> Tipos() override;
    QStringList Sugestoes(int tipo, int posicao) override;

private:
    AcoesFamilia &m_familia;
    JetConnection &m_db;
};
