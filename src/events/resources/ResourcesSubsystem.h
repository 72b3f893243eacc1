#pragma once

#include "mainwindow/registry/Subsystem.h"

#include <memory>

class AcoesRecursos;
class ArvoreRecursos;
class TdmRecursosTecnicos;

// The material resources in the main window: the inventory tree and an
// event's reservations in the agenda, the actions of their menus, and the
// resource-type, resource and reservation pages.
class ResourcesSubsystem : public Subsystem
{
    Q_OBJECT

public:
    ResourcesSubsystem();
    ~ResourcesSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;

    // Present once registered.
    TdmRecursosTecnicos *Recursos() const { return m_dm.get(); }

private:
    void registraAcoes(RegistrationPoints &pontos);
    void registraPaginas(RegistrationPoints &pontos);

    std::unique_ptr<TdmRecursosTecnicos> m_dm;
    std::unique_ptr<ArvoreRecursos> m_arvore;
    std::unique_ptr<AcoesRecursos> m_acoes;
};
