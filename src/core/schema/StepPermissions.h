#pragma once

#include "core/schema/SeedPermissoesAfterLogin.h"

class StepSql;

// How the steps change the permission catalogue: rows are added once, with a
// refusal placeholder ("N", by "sistema") for every group that exists now;
// renames and deletions address the row by its current name.
class StepPermissions
{
public:
    static void Add(StepSql &sql, const QVector<SeedPermissoesAfterLogin::Row> &rows);
    static void Rename(StepSql &sql, const QVector<SeedPermissoesAfterLogin::Rename> &renames);
    static void Delete(StepSql &sql, const QStringList &names);
    // A grant of the permission to the group, unless the group has one already.
    static void Grant(StepSql &sql, int permission, int group, const QString &permite,
                      const QVariant &aPartirDe);
    static void Placeholders(StepSql &sql, int permission);
};
