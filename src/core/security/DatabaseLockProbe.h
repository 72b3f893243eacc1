#pragma once

#include <QString>

// Who else holds the database open, as the lock file beside it tells.
class DatabaseLockProbe
{
public:
    virtual ~DatabaseLockProbe() = default;
    // True when another station that is still alive holds the database;
    // entries of stations that died do not count.
    virtual bool HeldElsewhere(const QString &databasePath) = 0;
    // Writes the holders' list where the user can read it; false on failure.
    virtual bool CopyHolders(const QString &databasePath, const QString &copyPath) = 0;
};
