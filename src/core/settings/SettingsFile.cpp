/*
 * Translates typed keys into section and name lookups on the ini object, which does the parsing
 * and storing. A read without an explicit default first works one out, from the key and m_reader,
 * from the program folder or from the key's calendar day, and the ini object returns it when it
 * has no value. Writes pass straight through, and no value is cached here.
 */
#include "core/settings/SettingsFile.h"

#include <QDir>

namespace {

QString name(const char *ascii)
{
    return QString::fromLatin1(ascii);
}

} // namespace

SettingsFile::SettingsFile(const QString &path, const ProgramFolder &folder, SettingsReader reader)
    : m_ini(path), m_folder(folder), m_reader(reader)
{
}

QString SettingsFile::Read(const TextKey &key) const
{
    // Defaults may hold accented letters, so they are decoded as UTF-8, unlike the ASCII names
    // that name() handles.
    return Read(key, QString::fromUtf8(key.Default(m_reader)));
}

QString SettingsFile::Read(const TextKey &key, const QString &def) const
{
    return m_ini.ReadString(name(key.section), name(key.key), def);
}

int SettingsFile::Read(const IntKey &key, int def) const
{
    return m_ini.ReadInteger(name(key.section), name(key.key), def);
}

bool SettingsFile::Read(const BoolKey &key, bool def) const
{
    return m_ini.ReadBool(name(key.section), name(key.key), def);
}

QString SettingsFile::Read(const PathKey &key, const QString &def) const
{
    // A relative path is read against the program folder, as its default is:
    // the working folder is wherever the program happened to be started from.
    const QString path = m_ini.ReadString(name(key.section), name(key.key), def);
    // An empty value stays empty, since joining it would yield the program folder itself. With the
    // folder "/opt/q/", "Arquivos" becomes "/opt/q/Arquivos", while "/mnt/x" is returned as it is.
    return path.isEmpty() || QDir::isAbsolutePath(path) ? path : m_folder.filePath(path);
}

QDate SettingsFile::Read(const DateKey &key, const QDate &def) const
{
    return m_ini.ReadDate(name(key.section), name(key.key), def);
}

QDateTime SettingsFile::Read(const DateTimeKey &key) const
{
    return m_ini.ReadDateTime(name(key.section), name(key.key), Default(key));
}

QString SettingsFile::Default(const PathKey &key) const
{
    return m_folder.filePath(QString::fromUtf8(key.underProgramFolder));
}

QDateTime SettingsFile::Default(const DateTimeKey &key)
{
    // No time zone is given, so this is midnight local time: 2000, 1, 2 gives 2 January 2000,
    // 00:00.
    return QDateTime(QDate(key.year, key.month, key.day), QTime(0, 0));
}

void SettingsFile::Write(const TextKey &key, const QString &value)
{
    m_ini.WriteString(name(key.section), name(key.key), value);
}

void SettingsFile::Write(const IntKey &key, int value)
{
    m_ini.WriteInteger(name(key.section), name(key.key), value);
}

void SettingsFile::Write(const BoolKey &key, bool value)
{
    m_ini.WriteBool(name(key.section), name(key.key), value);
}

void SettingsFile::Write(const PathKey &key, const QString &value)
{
    // The path is stored as given, and a relative one is resolved only on reading. Writing back
    // what Read returned therefore stores the resolved path.
    m_ini.WriteString(name(key.section), name(key.key), value);
}

void SettingsFile::Write(const DateKey &key, const QDate &value)
{
    m_ini.WriteDate(name(key.section), name(key.key), value);
}

void SettingsFile::Write(const DateTimeKey &key, const QDateTime &value)
{
    m_ini.WriteDateTime(name(key.section), name(key.key), value);
}
