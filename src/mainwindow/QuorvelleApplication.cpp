#include "mainwindow/QuorvelleApplication.h"

#include "core/db/DbError.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/settings/IniFile.h"
#include "mainwindow/recordstate/SilentAbort.h"

#include <QLibraryInfo>

#include <stdexcept>

QuorvelleApplication::QuorvelleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Without the translation file Qt's widgets keep their English words; the
    // program still runs.
    if (m_traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_traducaoQt);
    installEventFilter(&m_digitacaoDeDatas);
}

void QuorvelleApplication::SetTratadorDeExcecoes(std::function<void(const QString &message)> handler)
{
    m_handler = std::move(handler);
}

QString QuorvelleApplication::MensagemDe(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return db->message();
    if (const auto *ini = dynamic_cast<const IniFileError *>(&error))
        return ini->message();
    if (const auto *settings = dynamic_cast<const MainSettingsError *>(&error))
        return settings->message();
    // Our own failures carry a sentence for the user; a fault in the program
    // itself carries words of the program, which the user never sees.
    if (dynamic_cast<const std::runtime_error *>(&error))
        return QString::fromUtf8(error.what());
    return QStringLiteral("Ocorreu um erro interno no QUORVELLE e a operação foi interrompida.");
}

bool QuorvelleApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const SilentAbort &) {
        // The command already told the user why it stopped.
    } catch (const std::exception &error) {
        if (m_handler)
            m_handler(MensagemDe(error));
    }
    return false;
}
