#pragma once

#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/schema/UpgradeStep.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

// A new database at the schema before the first step, with its shared
// settings file, ready for the upgrade steps.
class SchemaFixture
{
public:
    SchemaFixture();

    QString databasePath() const { return m_dir.filePath(QStringLiteral("Quorvelle.mdb")); }
    JetConnection &db() { return *m_db; }
    IniFile &shared() { return *m_ini; }
    ScriptedMessageService &messages() { return m_messages; }
    UpgradeContext &context() { return *m_context; }

    // The steps of the chain whose flags are named, in chain order.
    static UpgradeSteps Chain(const QStringList &flags);
    static UpgradeSteps WholeChain();
    // Runs the steps as the start-up does (both phases), with a fresh context.
    bool Run(const UpgradeSteps &steps);
    void Reopen();
    void Close();

    int Execute(const QString &sql, const QVariantMap &params = {});
    QVariant Value(const QString &sql, const QVariantMap &params = {});
    bool HasColumn(const QString &table, const QString &column);
    void SetFlag(const QString &flag, bool value);
    // Makes the database one that never kept its own record of the steps.
    void ForgetRecord();

private:
    void open();

    QTemporaryDir m_dir;
    std::unique_ptr<JetConnection> m_db;
    ScriptedMessageService m_messages;
    std::unique_ptr<DdlRoutines> m_ddl;
    std::unique_ptr<IniFile> m_ini;
    std::unique_ptr<UpgradeContext> m_context;
};
