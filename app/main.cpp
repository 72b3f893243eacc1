#include "ProgramBody.h"

#include "mainwindow/QuorvelleApplication.h"

int main(int argc, char *argv[])
{
    QuorvelleApplication app(argc, argv);
    return ProgramBody::Run();
}
