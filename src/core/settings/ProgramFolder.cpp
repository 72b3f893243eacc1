/*
 * Keeps one folder, ending in a slash, so that each path is a plain concatenation. For the shared
 * file, the station type and the principal station's folder decide which folder goes in front.
 */
#include "core/settings/ProgramFolder.h"

#include "core/settings/LocalSettings.h"

#include <QCoreApplication>

namespace {

// An empty folder would become "/", so the shared-file lookups test for a blank one before calling
// this.
QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

ProgramFolder::ProgramFolder()
    : ProgramFolder(QCoreApplication::applicationDirPath())
{
}

ProgramFolder::ProgramFolder(const QString &path)
    : m_path(withSlash(path))
{
}

QString ProgramFolder::SharedSettingsPath(const QString &tipoEstacao, const QString &caminhoPastaMaqPrincipal) const
{
    // The match is exact: "p" or an unset type falls through to the empty result.
    if (tipoEstacao == QLatin1String("P"))
        return filePath(SharedSettingsFileName());
    // A secondary station without the principal station's folder has no
    // shared file (not one at the root of the file system).
    if (tipoEstacao == QLatin1String("S") && !caminhoPastaMaqPrincipal.trimmed().isEmpty())
        return withSlash(caminhoPastaMaqPrincipal) + SharedSettingsFileName();
    return {};
}

QString ProgramFolder::SharedSettingsPath(const LocalSettings &local) const
{
    return SharedSettingsPath(local.TipoEstacao(), local.CaminhoPastaMaqPrincipal());
}

QString ProgramFolder::UpdaterSharedSettingsPath(const QString &caminhoPastaMaqPrincipal) const
{
    // Trimming serves only the blank test; the folder itself is joined untrimmed.
    if (caminhoPastaMaqPrincipal.trimmed().isEmpty())
        return filePath(SharedSettingsFileName());
    return withSlash(caminhoPastaMaqPrincipal) + SharedSettingsFileName();
}
