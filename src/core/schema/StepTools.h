#pragma once

#include <QString>
#include <QStringList>

struct UpgradeContext;

// What the steps share: columns, tables and indexes made from the reference
// schema, and the two statement runners.
class StepTools
{
public:
    // How a step's statements run: an error ends the step (ExecutaConsulta),
    // or it is shown and the step goes on (ExecutaConsultaSemTransacao).
    enum class Runner { EndsStep, GoesOn };

    // Runs one statement; false when it failed and the step goes on.
    static bool Run(UpgradeContext &context, Runner runner, const QString &statement);
    static void RunAll(UpgradeContext &context, Runner runner, const QStringList &statements);

    // Adds the column at its reference type when it is missing; true when it
    // was added now (a step converts the data of a column only then, so that
    // a second run never overwrites what users entered since).
    static bool AddColumn(UpgradeContext &context, const QString &table, const QString &column);
    // Adds a column of the given type (the temporary columns of a rebuild).
    static bool AddColumn(UpgradeContext &context, const QString &table, const QString &column,
                          const QString &type, const QString &widthSuffix);
    static void DropColumnIfExists(UpgradeContext &context, Runner runner, const QString &table,
                                   const QString &column);

    // Creates the table with the columns, key and indexes the step gives it;
    // a table that already exists is left as it is.
    static bool CreateTableIfMissing(UpgradeContext &context, Runner runner, const QString &table,
                                     const QString &step);
    // Creates the index unless an index over that one column exists.
    static void EnsureIndex(UpgradeContext &context, Runner runner, const QString &table,
                            const QString &name, const QString &column);
    // Drops the index over that one column, whatever its name.
    static void DropIndexOver(UpgradeContext &context, Runner runner, const QString &table,
                              const QString &column);
    static bool HasIndexOver(UpgradeContext &context, const QString &table, const QString &column);
};
