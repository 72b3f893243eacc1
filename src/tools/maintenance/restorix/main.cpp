#include "core/helpers/InstanciaDoPrograma.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/QtMessageService.h"
#include "tools/maintenance/AplicacaoDeManutencao.h"
#include "tools/maintenance/formRestorix.h"

// Restorix puts back a backup set of the main program; one at a time runs
// in a program folder, so that two restores never write the same files.
int main(int argc, char *argv[])
{
    AplicacaoDeManutencao app(argc, argv, QStringLiteral("Quorvelle - Restauração dos Dados"));
    const QString folder = AplicacaoDeManutencao::PastaDoPrograma();
    QtMessageService messages;
    InstanciaDoPrograma instancia(QStringLiteral("Restorix"), folder);
    if (!instancia.Trava()) {
        messages.ShowMessage(QStringLiteral("O programa de restauração já está aberto neste computador."));
        return 1;
    }
    DesktopProcessService processes;
    TfrmRestorix window(messages, processes, folder);
    messages.setParentWindow(&window);
    if (!window.FormCreate())
        return 1;
    window.show();
    return app.exec();
}
