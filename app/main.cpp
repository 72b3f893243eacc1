/*
 * Constructs the application object first, since both install calls and ProgramBody::Run work with
 * it, then exits with Run's result.
 */
#include "ProgramBody.h"

#include "mainwindow/MapaDeControles.h"
#include "mainwindow/MapaDeMenus.h"
#include "mainwindow/QuorvelleApplication.h"

int main(int argc, char *argv[])
{
    QuorvelleApplication app(argc, argv);
    MapaDeMenus::InstalaSePedido(app);
    MapaDeControles::InstalaSePedido(app);
    return ProgramBody::Run();
}
