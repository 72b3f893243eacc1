#pragma once

#include <QApplication>
#include <QTranslator>

// The application object of the maintenance programs: its name is the
// caption of their message boxes, and Qt's own dialogs (the file and folder
// choosers) speak Brazilian Portuguese like the rest.
class AplicacaoDeManutencao : public QApplication
{
    Q_OBJECT

public:
    AplicacaoDeManutencao(int &argc, char **argv, const QString &titulo);

    // The program folder, ending with "/".
    static QString PastaDoPrograma();

private:
    QTranslator m_traducaoQt;
};
