#pragma once

#include "core/settings/IniFile.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingKeys.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Typed reads and writes of the keys of one settings file. Each read sees the
// file as it is now, so a value written by another program or station
// meanwhile is seen; each write changes one key. A missing key reads as the
// default of the program the file was opened for; a read that needs another
// default passes its own.
class SettingsFile
{
public:
    SettingsFile(const QString &path, const ProgramFolder &folder, SettingsReader reader = SettingsReader::Main);

    IniFile &ini() { return m_ini; }
    const IniFile &ini() const { return m_ini; }
    const QString &path() const { return m_ini.path(); }
    const ProgramFolder &programFolder() const { return m_folder; }
    bool exists() const { return m_ini.exists(); }
    SettingsReader reader() const { return m_reader; }

    QString Read(const TextKey &key) const;
    QString Read(const TextKey &key, const QString &def) const;
    int Read(const IntKey &key) const { return Read(key, key.Default(m_reader)); }
    int Read(const IntKey &key, int def) const;
    bool Read(const BoolKey &key) const { return Read(key, key.Default(m_reader)); }
    bool Read(const BoolKey &key, bool def) const;
    QString Read(const PathKey &key) const { return Read(key, Default(key)); }
    QString Read(const PathKey &key, const QString &def) const;
    QDate Read(const DateKey &key, const QDate &def) const;
    QDateTime Read(const DateTimeKey &key) const;

    QString Default(const PathKey &key) const;
    static QDateTime Default(const DateTimeKey &key);

    void Write(const TextKey &key, const QString &value);
    void Write(const IntKey &key, int value);
    void Write(const BoolKey &key, bool value);
    void Write(const PathKey &key, const QString &value);
    void Write(const DateKey &key, const QDate &value);
    void Write(const DateTimeKey &key, const QDateTime &value);

private:
    IniFile m_ini;
    ProgramFolder m_folder;
    SettingsReader m_reader;
};
