#include "core/services/DesktopProcessService.h"
#include "core/services/QtMessageService.h"
#include "tools/maintenance/AplicacaoDeManutencao.h"
#include "tools/maintenance/formAtualizar.h"

#include <QTimer>

#include <curl/curl.h>

// Upfetcher, started instead of the main program: it fetches and installs a
// newer version when there is one and starts the main program otherwise.
int main(int argc, char *argv[])
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    AplicacaoDeManutencao app(argc, argv, QStringLiteral("QUORVELLE 3.0 - Gerenciador de Atualizações"));
    // The run ends the program by itself, not the closing of its last message.
    app.setQuitOnLastWindowClosed(false);
    QtMessageService messages;
    DesktopProcessService processes;
    TFrmAtualizar window(messages, processes, AplicacaoDeManutencao::PastaDoPrograma());
    messages.setParentWindow(&window);
    QTimer::singleShot(0, &window, [&] {
        window.FormCreate();
        QCoreApplication::quit();
    });
    const int rc = app.exec();
    curl_global_cleanup();
    return rc;
}
