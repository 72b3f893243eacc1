#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What putting people into teams and taking them out asks of a person's
// history: the history-entry dialog with the type proposed for the team's
// type and the complements proposed (the dialog keeps the last choice for
// the run), the write of the item chosen, and for the transfer window's own
// history boxes the types with their complements and what each complement
// suggests. The people subsystem gives the real one; the write runs inside
// the caller's transaction.
class HistoricoDeEquipes
{
public:
    struct Item
    {
        int tipo = 0;
        QDate data;
        QString complemento, complemento2;
    };
    // A history type as a type box lists it; a complement whose kind has no
    // complement is not shown.
    struct Tipo
    {
        int codigo = 0;
        QString nome;
        QString rotulo1, rotulo2;
        bool visivel1 = false, visivel2 = false;
    };

    virtual ~HistoricoDeEquipes() = default;

    // Empty when the user cancelled the dialog. `entrada`: the start in the
    // team, whose proposed complements fill only the remembered ones that are
    // empty (so the second person of a batch sees what the first confirmed);
    // on an exit they replace them.
    virtual std::optional<Item> Escolhe(const QString &nomePessoa, const QString &tipoEquipe, bool entrada,
                                        bool comFuncao, const QString &complemento, const QString &complemento2) = 0;
    virtual void Inclui(int pessoa, const Item &item) = 0;

    virtual QVector<Tipo> Tipos() = 0;
    // The suggestions of complement 1 or 2 of a type.
    virtual QStringList Sugestoes(int tipo, int posicao) = 0;
};
