#pragma once

#include <QString>
#include <QVector>

#include <optional>

class TSessao;

// The standard task types of an event type (what "Importar" makes tasks of
// in its events): the list with the types' names, a link added, changed to
// another type or removed, each checked and kept at once.
class TarefasDoTipoEvento
{
public:
    struct Ligacao
    {
        int codTipoTarefa = 0;
        QString nome;
    };

    explicit TarefasDoTipoEvento(TSessao &sessao) : m_sessao(sessao) {}

    QVector<Ligacao> Lista(int codTipoEvento) const;
    // The link of the type now (replacing `anterior` when given); false when
    // refused (no type chosen, or the type is listed already).
    bool Grava(int codTipoEvento, int codTipoTarefa, std::optional<int> anterior = std::nullopt);
    // After the user confirms.
    bool Exclui(int codTipoEvento, int codTipoTarefa);

private:
    TSessao &m_sessao;
};
