#pragma once

#include "mainwindow/registry/Subsystem.h"

// The people subsystem in the main window: for now the person page, which
// takes the place of the people tree's placeholder and shows the selected
// person's name.
class PeopleSubsystem : public Subsystem
{
    Q_OBJECT

public:
    using Subsystem::Subsystem;

    void Registra(RegistrationPoints &pontos) override;
};
