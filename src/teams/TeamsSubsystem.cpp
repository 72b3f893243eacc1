#include "teams/TeamsSubsystem.h"

#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QWidget>

void TeamsSubsystem::Registra(RegistrationPoints &pontos)
{
    pontos.paginas.RegistraProvisoria(QString::fromLatin1(kPaginaEquipe), [] { return new QWidget; });
}
