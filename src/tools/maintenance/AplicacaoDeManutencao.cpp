#include "tools/maintenance/AplicacaoDeManutencao.h"

#include <QLibraryInfo>

AplicacaoDeManutencao::AplicacaoDeManutencao(int &argc, char **argv, const QString &titulo) : QApplication(argc, argv)
{
    setApplicationName(titulo);
    // Without the translation file Qt's dialogs keep their English words.
    if (m_traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_traducaoQt);
}

QString AplicacaoDeManutencao::PastaDoPrograma()
{
    return applicationDirPath() + QLatin1Char('/');
}
