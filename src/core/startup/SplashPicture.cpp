#include "startup/SplashPicture.h"

#include "settings/LocalSettings.h"
#include "settings/ProgramFolder.h"
#include "settings/SharedSettings.h"

SplashPicture::Kind SplashPicture::Choose(const QString &programFolder)
{
    const ProgramFolder folder(programFolder);
    const QString sharedPath = folder.SharedSettingsPath(LocalSettings(folder));
    if (sharedPath.isEmpty())
        return Standard;
    const SharedSettings shared(sharedPath, folder);
    return shared.exists() && shared.ImportouInfoMusicasKTV() ? PartnerHymnal : Standard;
}
