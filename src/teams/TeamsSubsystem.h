#pragma once

#include "mainwindow/registry/Subsystem.h"

// The teams subsystem in the main window: for now the placeholder of the
// team page, which the team editor will replace.
class TeamsSubsystem : public Subsystem
{
    Q_OBJECT

public:
    static constexpr const char *kPaginaEquipe = "Equipe";

    using Subsystem::Subsystem;

    void Registra(RegistrationPoints &pontos) override;
};
