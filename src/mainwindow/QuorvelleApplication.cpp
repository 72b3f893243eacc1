#include "mainwindow/QuorvelleApplication.h"

#include "core/db/DbError.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/settings/IniFile.h"

QuorvelleApplication::QuorvelleApplication(int &argc, char **argv) : QApplication(argc, argv) {}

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
    return QString::fromLocal8Bit(error.what());
}

bool QuorvelleApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        if (m_handler)
            m_handler(MensagemDe(error));
    }
    return false;
}
