#pragma once

#include "security/DatabaseLockProbe.h"

// The plain reading of the lock file: any ".ldb" beside the database means
// that it is open elsewhere.
class LockFileProbe : public DatabaseLockProbe
{
public:
    static QString LockPath(const QString &databasePath);
    bool HeldElsewhere(const QString &databasePath) override;
    bool CopyHolders(const QString &databasePath, const QString &copyPath) override;
};
