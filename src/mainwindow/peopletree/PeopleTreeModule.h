#pragma once

#include "mainwindow/registry/Subsystem.h"

#include <memory>

class PeopleListCommands;
class PeopleTree;

// The people tree of the main window as one module: the tree's builder and
// guard, the home list of its root, the commands of the people menu and a
// placeholder of the person page, all through the registration points.
class PeopleTreeModule : public Subsystem
{
    Q_OBJECT

public:
    static constexpr const char *kPaginaParticipante = "Participante";

    explicit PeopleTreeModule(QObject *parent = nullptr);
    ~PeopleTreeModule() override;

    void Registra(RegistrationPoints &pontos) override;

    // Valid once registered.
    PeopleTree &Arvore() { return *m_arvore; }
    PeopleListCommands &Comandos() { return *m_comandos; }

private:
    std::unique_ptr<PeopleTree> m_arvore;
    std::unique_ptr<PeopleListCommands> m_comandos;
};
