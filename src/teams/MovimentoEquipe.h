#pragma once

#include <QString>

class HierarquiaEquipes;

// Whether a team dragged in the organisation chart may be dropped on
// another: never onto itself, its own parent or a team below it (the chart
// would loop), never onto a class group or a cell (they hold no teams), and
// never while a record is being edited.
class MovimentoEquipe
{
public:
    struct No
    {
        bool ehEquipe = false;
        int codigo = 0;
        QString legenda, tipo;
    };

    struct Arraste
    {
        No origem, destino;
        QString legendaPaiDaOrigem;
        int selecionados = 1;
        int formStatus = 0;
    };

    static bool Aceita(const Arraste &a, const HierarquiaEquipes &hierarquia);
    // The question before the move: of teams in the chart, of supplier
    // groups in the suppliers tree.
    static QString Pergunta(const QString &origem, const QString &destino, bool fornecedores);
};
