#pragma once

#include <QString>

// A settings file of the Windows profile kind (see IniFile.cpp for the rules).
// Every read opens the file; every write changes one key in the file.
class IniFile
{
public:
    explicit IniFile(const QString &path) : m_path(path) {}
    const QString &path() const { return m_path; }
    bool exists() const;

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    bool ValueExists(const QString &section, const QString &key) const;
    bool SectionExists(const QString &section) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void DeleteKey(const QString &section, const QString &key);
    void EraseSection(const QString &section);

private:
    QString m_path;
};
