#include "core/helpers/InstanciaDoPrograma.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/QtMessageService.h"
#include "tools/settings/formLocsetter.h"

#include <QApplication>

// The local settings editor of this computer's program folder.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Configurações Locais"));
    QtMessageService mensagens;
    DesktopProcessService processos;
    const ProgramFolder pasta;
    // Held while the editor runs: Launchpick tells by it that it is open.
    InstanciaDoPrograma instancia(InstanciaDoPrograma::Locsetter(), pasta.path());
    instancia.Trava();
    const QString erro = TfrmLocsetter::VerificaArquivo(pasta);
    if (!erro.isEmpty()) {
        mensagens.ShowMessage(erro);
        return 1;
    }
    TfrmLocsetter janela(pasta, mensagens, processos);
    mensagens.setParentWindow(&janela);
    janela.exec();
    return 0;
}
