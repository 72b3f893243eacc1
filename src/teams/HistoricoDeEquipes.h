#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What putting people into teams and taking them out asks of a person's
// history: the history-entry dialog with the type proposed for the team's
// type and the complements proposed (the dialog keeps the last choice for
// the run), and the write of the item chosen. The people subsystem gives
// the real one; the write runs inside the caller's transaction.
class HistoricoDeEquipes
{
public:
    struct Item
    {
        int tipo = 0;
        QDate data;
        QString complemento, complemento2;
    };

    virtual ~HistoricoDeEquipes() = default;

    // Empty when the user cancelled the dialog. `entrada`: the start in the
    // team (else the exit); a proposed complement is used only where the
    // remembered one is empty.
    virtual std::optional<Item> Escolhe(const QString &nomePessoa, const QString &tipoEquipe, bool entrada,
                                        bool comFuncao, const QString &complemento, const QString &complemento2) = 0;
    virtual void Inclui(int pessoa, const Item &item) = 0;
};
