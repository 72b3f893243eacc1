#pragma once

#include "core/db/JetConnection.h"
#include "teams/HistoricoDeEquipes.h"

#include <QQueue>
#include <QStringList>

// The history dialog answered from a script; the items written as the real
// one writes them, so that a rollback takes them away too.
class HistoricoRoteirizado : public HistoricoDeEquipes
{
public:
    explicit HistoricoRoteirizado(JetConnection &db) : m_db(db) {}

    std::optional<Item> Escolhe(const QString &nomePessoa, const QString &tipoEquipe, bool entrada, bool comFuncao,
                                const QString &complemento, const QString &complemento2) override;
    void Inclui(int pessoa, const Item &item) override;
    QVector<Tipo> Tipos() override;
    QStringList Sugestoes(int tipo, int posicao) override;
    int itens() const;

    // A dialog shown while the database is locked for writing.
    int dialogosEmTransacao = 0;

    QQueue<bool> respostas;
    QStringList pedidos;
    int falhaEm = -1;

private:
    JetConnection &m_db;
};

