#pragma once

#include "core/security/DatabaseLockProbe.h"

class JetConnection;
class JetLockFile;

// The lock file as the database layer keeps it: only stations that are alive
// count, and this station's own entry (held while its connection is open)
// never does.
class LockFileProbe : public DatabaseLockProbe
{
public:
    explicit LockFileProbe(const JetConnection &own) : m_own(own) {}
    bool HeldElsewhere(const QString &databasePath) override;
    bool CopyHolders(const QString &databasePath, const QString &copyPath) override;

private:
    // This station's entry, when its connection holds one.
    const JetLockFile *ownEntry() const;

    const JetConnection &m_own;
};
