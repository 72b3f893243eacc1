/*
 * Locates the shared settings file and runs the editor window on it until it is closed. When the
 * search returns an error text, that is shown and the program ends with 1, before a window exists.
 */
#include "core/services/DesktopProcessService.h"
#include "core/services/QtMessageService.h"
#include "tools/settings/TdmGensetter.h"
#include "tools/settings/formGensetterQuorvelle.h"

#include <QApplication>

// The shared settings editor of the installation this computer belongs to.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Configurações Gerais"));
    QtMessageService mensagens;
    DesktopProcessService processos;
    const ProgramFolder pasta;
    const TdmGensetter::Localizacao arquivo = TdmGensetter::Localiza(pasta);
    if (!arquivo.erro.isEmpty()) {
        mensagens.ShowMessage(arquivo.erro);
        return 1;
    }
    TfrmGensetterQuorvelle janela(arquivo.caminho, pasta, mensagens, processos);
    mensagens.setParentWindow(&janela);
    janela.exec();
    return 0;
}
