#pragma once

#include "core/schema/UpgradeStep.h"
#include "core/security/UpgradeRunner.h"

#include <QStringList>

class JetConnection;
class IniFile;

// Runs the upgrade chain: the steps before the login, then, after it, the
// others, each only when it is still pending. A step is done when its flag
// in [Correcoes] of the shared settings file is true and, for a database that
// keeps its own record of the steps, when that record names it; the record
// wins: a step the database has been through is never run again (its flag is
// written back), and a step the database has not been through runs although
// the flag says otherwise (an older copy was restored).
//
// The one context must serve both phases of a start: the markers of step 20
// live in it.
class SchemaUpgrader : public UpgradeRunner
{
public:
    static const QString &Section();
    // The 34 keys in the order the steps run.
    static const QStringList &Keys();
    // "BD1" for BD1, "220" for Versao220.
    static QString StepId(const QString &flag);
    static QString ConversionErrorMessage(const QString &id);

    SchemaUpgrader(UpgradeSteps beforeLogin, UpgradeSteps afterLogin);

    // Both return false when a failed step ends the program: its message has
    // been shown and the caller sets the abort flag.
    QStringList FlagKeys() const override { return Keys(); }
    bool RunBeforeLogin(UpgradeContext &context) override;
    bool RunAfterLogin(UpgradeContext &context) override;
    // Asked at every start: once no step is pending, what an upgrade killed
    // after its last step left behind is cleared, so that the next upgrade
    // takes its copies again.
    bool PendingInDatabase(JetConnection &db, const IniFile &shared) override;

    // True when a step is pending by the flags or by the database's record,
    // or an administrator asked for a step to run again.
    static bool HasPendingSteps(JetConnection &db, const IniFile &shared);
    bool UpgradeUnfinished(JetConnection &db) override;

    // [Correcoes] Refazer: the steps an administrator wants run again, by
    // flag or by id ("Versao220" or "220"), separated by commas or blanks.
    static const QString &RedoKey();
    static QStringList RedoRequested(const IniFile &shared);

    // The flags this run wrote, in order (for the caller's log and the tests).
    const QStringList &ranSteps() const { return m_ran; }

private:
    enum class Outcome { Done, Failed, Fatal };

    bool runPhase(const UpgradeSteps &steps, UpgradeContext &context);
    Outcome runStep(const UpgradeStep &step, int index, int total, UpgradeContext &context);
    Outcome runInTransaction(const UpgradeStep &step, UpgradeContext &context);
    static void reportFailure(const UpgradeStep &step, UpgradeContext &context, const QString &error);
    static void prepareRecord(UpgradeContext &context);
    static void redoRequested(UpgradeContext &context);
    static void markFinishedWhenAllDone(JetConnection &db);
    static void rememberFacts(const UpgradeContext &context);
    static void readFacts(UpgradeContext &context);
    static void forgetFactsOfFailedStep(UpgradeContext &context);
    static void runAfterCommit(const UpgradeStep &step, UpgradeContext &context);
    static void writeFlag(const UpgradeStep &step, UpgradeContext &context);

    UpgradeSteps m_beforeLogin;
    UpgradeSteps m_afterLogin;
    QStringList m_ran;
};
