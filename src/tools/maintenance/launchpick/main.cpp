#include "core/helpers/InstanciaDoPrograma.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/QtMessageService.h"
#include "tools/maintenance/AplicacaoDeManutencao.h"
#include "tools/maintenance/Form4.h"

// Launchpick, shown at the end of an installation: it starts the main
// program or the local settings editor and ends.
int main(int argc, char *argv[])
{
    AplicacaoDeManutencao app(argc, argv, QStringLiteral("QUORVELLE 3.0 - Instalação"));
    const QString folder = AplicacaoDeManutencao::PastaDoPrograma();
    QtMessageService messages;
    DesktopProcessService processes;
    EscolhaDaInstalacao::Contexto contexto;
    contexto.messages = &messages;
    contexto.processes = &processes;
    contexto.programFolder = folder;
    contexto.emExecucao = [folder](const QString &programa) {
        return InstanciaDoPrograma(programa, folder).EmExecucao();
    };
    TForm4 window(contexto);
    messages.setParentWindow(&window);
    window.show();
    return app.exec();
}
