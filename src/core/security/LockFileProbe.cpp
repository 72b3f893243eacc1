/*
 * Answers both questions about a database's lock file through the open connection's own lock file
 * object when there is one, and otherwise through a temporary object built from the given path.
 */
#include "core/security/LockFileProbe.h"

#include "core/db/JetConnection.h"
#include "core/db/JetLockFile.h"

const JetLockFile *LockFileProbe::ownEntry() const
{
    return m_own.IsOpen() ? m_own.LockFile() : nullptr;
}

bool LockFileProbe::HeldElsewhere(const QString &databasePath)
{
    if (const JetLockFile *own = ownEntry())
        return own->HeldElsewhere();
    return JetLockFile(databasePath).HeldElsewhere();
}

bool LockFileProbe::CopyHolders(const QString &databasePath, const QString &copyPath)
{
    if (const JetLockFile *own = ownEntry())
        return own->WriteHoldersCopy(copyPath);
    return JetLockFile(databasePath).WriteHoldersCopy(copyPath);
}
