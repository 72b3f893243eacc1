#include "mainwindow/peopletree/PeopleTreeModule.h"

#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QWidget>

PeopleTreeModule::PeopleTreeModule(QObject *parent) : Subsystem(parent) {}

PeopleTreeModule::~PeopleTreeModule() = default;

void PeopleTreeModule::Registra(RegistrationPoints &pontos)
{
    m_arvore = std::make_unique<PeopleTree>(pontos.arvores, pontos.navegacao, pontos.estado, pontos.sessao,
                                            pontos.settings, pontos.clock);
    m_arvore->Registra();
    m_comandos = std::make_unique<PeopleListCommands>(*m_arvore, pontos.navegacao, pontos.settings);
    m_comandos->Registra(pontos.menus);
    // Expanding the people root lists the people as the people filter gives them.
    m_arvore->SetFiltraPessoas([this] { m_comandos->FiltraPessoas(); });
    // The person page is the people subsystem's; until it replaces this
    // placeholder a person node leaves the page as it is.
    pontos.paginas.RegistraProvisoria(QString::fromLatin1(kPaginaParticipante), [] { return new QWidget; });
}
