#pragma once

#include <QStringList>

class IniFile;
class JetConnection;
struct UpgradeContext;

// The upgrade chain as the start-up sees it: the flag keys of [Correcoes]
// in their order, and the two phases around the login. Each phase runs only
// the steps whose flag is still false.
class UpgradeRunner
{
public:
    virtual ~UpgradeRunner() = default;
    virtual QStringList FlagKeys() const = 0;
    // Both return false when a failed step ends the program (its message
    // has been shown).
    virtual bool RunBeforeLogin(UpgradeContext &context) = 0;
    virtual bool RunAfterLogin(UpgradeContext &context) = 0;
    // Whether the open database says a step is pending although the flags
    // say every step is done (an older copy was put back).
    virtual bool PendingInDatabase(JetConnection &, const IniFile &) { return false; }
    // Whether an upgrade of the open database was begun and has not come to
    // its end: the copies taken before it must then be kept as they are.
    virtual bool UpgradeUnfinished(JetConnection &) { return false; }
};
