#pragma once

#include "core/security/DatabaseLockProbe.h"
#include "core/security/PasswordDigest.h"
#include "core/security/FileServerClock.h"
#include "core/security/UpgradeRunner.h"
#include "core/services/AppServices.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

class TdmSeguranca;

// Two steps stand for the chain: one before the login, one after it.
class FakeUpgradeRunner : public UpgradeRunner
{
public:
    QStringList FlagKeys() const override { return {QStringLiteral("BD1"), QStringLiteral("Versao203")}; }
    bool RunBeforeLogin(UpgradeContext &context) override;
    bool RunAfterLogin(UpgradeContext &context) override;
    bool PendingInDatabase(JetConnection &, const IniFile &) override { return recordPending; }

    QStringList ran;          // "before"/"after", in order
    bool failBefore = false;  // the step before the login fails and ends the program
    bool sawUpgradingMark = false;
    bool recordPending = false; // the database's own record names a step not done
};

class FakeLockProbe : public DatabaseLockProbe
{
public:
    bool HeldElsewhere(const QString &) override { return held; }
    bool CopyHolders(const QString &databasePath, const QString &copyPath) override;

    bool held = false;
    bool copyWorks = true;
};

class FakeServerClock : public FileServerClock
{
public:
    bool IsNetworkFolder(const QString &) const override { return network; }
    QDateTime ServerNow(const QString &) const override { ++probes; return serverNow; }

    bool network = false;
    QDateTime serverNow;
    mutable int probes = 0;
};

// A program folder in a temporary place, with its settings files, a small
// database of the security tables and the scripted services.
class SecurityFixture
{
public:
    explicit SecurityFixture(const QString &folderName = QStringLiteral("Quorvelle"));
    ~SecurityFixture();

    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    QString folder() const { return m_folder; }
    QString dbPath() const { return m_folder + QStringLiteral("Quorvelle.mdb"); }
    QString localIni() const { return m_folder + QStringLiteral("Quorvelle.ini"); }
    QString sharedIni() const { return m_folder + QStringLiteral("QuorvelleRemoto.ini"); }

    void writeLocal(const QString &section, const QString &key, const QString &value);
    void writeShared(const QString &section, const QString &key, const QString &value);
    // Marks every step of the fake chain done (or pending).
    void setStepsDone(bool done);

    // The database with the security tables; the tables exist, rows do not.
    static void createDatabase(const QString &path);
    void exec(const QString &sql, const QVariantList &values = {}) const;
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;
    void addPermission(int code, const QString &name, const QString &aPartirDe = QString());
    // A person and a user with that password; returns the person's code.
    int addUser(const QString &userName, const QString &password, bool blocked = false);
    // Stores the user's password in the form digests had before they were
    // made per user and installation.
    void setFormerDigest(const QString &userName, const QString &password);
    // The digest of this installation (its shared file holds a fixed salt).
    static PasswordDigest digest();
    static const QString kSalInstalacao;
    void addTeam(int code, const QString &name, int parent);
    // Grants a permission to the user through a group of his own.
    void grant(int userCode, int permission, const QVariant &aPartirDe = QVariant());

    AppServices services();
    // A module wired to the fakes; the caller runs DataModuleCreate.
    std::unique_ptr<TdmSeguranca> module();
    // A secondary station's program folder beside the principal's one, whose
    // local file points at this folder (already copied once unless told).
    QString makeSecondary(bool alreadyCopied = true);
    std::unique_ptr<TdmSeguranca> module(const QString &programFolder);
    // A module through its start-up, logged in as the user, with the
    // messages of the start-up cleared.
    std::unique_ptr<TdmSeguranca> loggedModule(const QString &userName, const QString &password);

    ScriptedMessageService messages;
    RecordingProcessService processes;
    FixedClock clock;
    MemoryClipboard clipboard;
    FakeUpgradeRunner upgrades;
    FakeLockProbe lock;
    FakeServerClock serverClock;

private:
    QTemporaryDir m_dir;
    QString m_folder;
};
