#pragma once

#include <QList>

// The team chooser "Escolha de Equipes" of the teams subsystem, for the
// subsystems that link teams to their own records (the events and their
// songs): it only chooses, the caller writes the links. The program body
// hands the teams subsystem's chooser to them.
class EscolhaDeEquipes
{
public:
    virtual ~EscolhaDeEquipes() = default;

    // Shows the chooser modally; the codes of the teams selected on "OK",
    // empty when cancelled. With `tiposQueSeApresentam` the chooser starts
    // on the teams that perform ("Coro", "Grupo de Dança", "Grupo de
    // Teatro", "Grupo Musical").
    virtual QList<int> Escolhe(bool tiposQueSeApresentam) = 0;
};
