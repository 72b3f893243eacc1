/*
 * Follows the local settings to the shared settings file and picks the splash picture from its
 * flag, falling back to the standard one when there is no such file.
 */
#include "core/startup/SplashPicture.h"

#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"

SplashPicture::Kind SplashPicture::Choose(const QString &programFolder)
{
    const ProgramFolder folder(programFolder);
    const QString sharedPath = folder.SharedSettingsPath(LocalSettings(folder));
    if (sharedPath.isEmpty())
        return Standard;
    const SharedSettings shared(sharedPath, folder);
    return shared.exists() && shared.ImportouInfoMusicasKTV() ? PartnerHymnal : Standard;
}
