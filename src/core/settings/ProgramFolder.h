#pragma once

#include <QString>

class LocalSettings;

// The folder of the program's executables, where "Quorvelle.ini", the database
// and the "Arquivos" and "Help" folders live. Tests give a folder of their own.
class ProgramFolder
{
public:
    ProgramFolder(); // the folder of the running program
    explicit ProgramFolder(const QString &path);

    // Ends with "/".
    const QString &path() const { return m_path; }
    QString filePath(const QString &relative) const { return m_path + relative; }

    static QString LocalSettingsFileName() { return QStringLiteral("Quorvelle.ini"); }
    static QString SharedSettingsFileName() { return QStringLiteral("QuorvelleRemoto.ini"); }
    QString LocalSettingsPath() const { return filePath(LocalSettingsFileName()); }

    // The shared settings file: in this folder on the principal station ("P"),
    // in the principal station's folder on a secondary station ("S"), none
    // (empty) for a secondary station without that folder and for any other
    // station type.
    QString SharedSettingsPath(const QString &tipoEstacao, const QString &caminhoPastaMaqPrincipal) const;
    QString SharedSettingsPath(const LocalSettings &local) const;
    // The updater's rule: the principal station's folder whenever one is set,
    // this folder otherwise.
    QString UpdaterSharedSettingsPath(const QString &caminhoPastaMaqPrincipal) const;

private:
    QString m_path;
};
