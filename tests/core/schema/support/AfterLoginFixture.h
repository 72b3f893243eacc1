#pragma once

#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/schema/UpgradeStep.h"
#include "core/services/ClipboardService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

// A database as the steps after the login find it, in a folder of its own
// with a copy of the program folder's files and a shared settings file.
class AfterLoginFixture
{
public:
    AfterLoginFixture();

    // The tables and columns the steps before the login leave, with the
    // catalogue rows the later steps look for.
    void createStep20Schema();

    void exec(const QString &sql, const QVariantMap &params = {});
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    int count(const QString &sql, const QVariantMap &params = {});
    // The rows of a query, each row's values joined by "|".
    QStringList rows(const QString &sql, const QVariantMap &params = {});

    // Runs the step as the chain runs it: inside its transaction for the
    // transactional and silent shapes; an error rolls back and is rethrown.
    void run(const QString &id);
    // Every step after the login, in order, as far as the given one.
    void runUpTo(const QString &lastId = QString());
    // Every step that comes before the given one.
    void runBefore(const QString &id);
    static UpgradeStep step(const QString &id);
    // The steps of the list, in order: "203", "220" ...
    static QStringList ids();

    // The row count of every table, to compare before and after a second run.
    QStringList snapshot();
    QString declaredType(const QString &table, const QString &column);

    QTemporaryDir dir;
    JetConnection db;
    ScriptedMessageService messages;
    MemoryClipboard clipboard;
    std::unique_ptr<DdlRoutines> ddl;
    std::unique_ptr<IniFile> shared;
    std::unique_ptr<UpgradeContext> ctx;
};
