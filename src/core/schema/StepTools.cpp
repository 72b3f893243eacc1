/*
 * Builds columns, tables and indexes for the upgrade steps, taking types and definitions from
 * SchemaReference and SchemaDdl so that a step need only name them. Each method checks the
 * database through context.ddl before it changes anything. SQL statements then go through Run,
 * where the caller's Runner decides what an error does, while columns are added by the DDL
 * routines directly and take no Runner. The class keeps no state of its own.
 */
#include "core/schema/StepTools.h"

#include "core/db/DdlRoutines.h"
#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaReference.h"
#include "core/schema/UpgradeStep.h"

namespace {

const QString kNoIndex = QStringLiteral("Inexistente");

} // namespace

// With EndsStep an error leaves through ExecutaConsulta, so the true at the end is reached only
// after success.
bool StepTools::Run(UpgradeContext &context, Runner runner, const QString &statement)
{
    if (runner == Runner::GoesOn)
        return context.ddl.ExecutaConsultaSemTransacao(statement);
    context.ddl.ExecutaConsulta(statement);
    return true;
}

void StepTools::RunAll(UpgradeContext &context, Runner runner, const QStringList &statements)
{
    // The results are not looked at: with GoesOn the statements after a failed one still run, with
    // EndsStep the first error stops the list.
    for (const QString &statement : statements)
        Run(context, runner, statement);
}

bool StepTools::AddColumn(UpgradeContext &context, const QString &table, const QString &column)
{
    // The reference is read before the existence check, so the column must be known to the schema
    // reference even when the table already has it.
    const ReferenceColumn &c = SchemaReference::Column(table, column);
    if (context.ddl.ExisteCampoNaTabela(table, column))
        return false;
    const QString type = SchemaReference::TypeName(c.type);
    const QString suffix = SchemaReference::WidthSuffix(c.type, c.width);
    // NOT NULL columns have a DDL routine of their own; the type and width are passed alike to
    // both.
    if (c.notNull)
        context.ddl.CriaCampoNotNullNaTabela(table, column, type, suffix);
    else
        context.ddl.CriaCampoNaTabela(table, column, type, suffix);
    return true;
}

bool StepTools::AddColumn(UpgradeContext &context, const QString &table, const QString &column,
                          const QString &type, const QString &widthSuffix)
{
    if (context.ddl.ExisteCampoNaTabela(table, column))
        return false;
    context.ddl.CriaCampoNaTabela(table, column, type, widthSuffix);
    return true;
}

void StepTools::DropColumnIfExists(UpgradeContext &context, Runner runner, const QString &table,
                                   const QString &column)
{
    if (context.ddl.ExisteCampoNaTabela(table, column))
        Run(context, runner, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
}

bool StepTools::CreateTableIfMissing(UpgradeContext &context, Runner runner, const QString &table,
                                     const QString &step)
{
    if (context.ddl.ExisteTabela(table))
        return false;
    // The step name is passed on because the definition of a table depends on the step that
    // creates it. True says that the table was missing before this call.
    RunAll(context, runner, SchemaDdl::CreateReferenceTable(table, step));
    return true;
}

bool StepTools::HasIndexOver(UpgradeContext &context, const QString &table, const QString &column)
{
    return context.ddl.RetornaNomeIndiceParaOCampo(table, column) != kNoIndex;
}

void StepTools::EnsureIndex(UpgradeContext &context, Runner runner, const QString &table,
                            const QString &name, const QString &column)
{
    // The name is used only for creating; an index over the column under another name is enough to
    // skip it.
    if (!HasIndexOver(context, table, column))
        Run(context, runner, SchemaDdl::CreateIndex(table, name, {column}));
}

void StepTools::DropIndexOver(UpgradeContext &context, Runner runner, const QString &table,
                              const QString &column)
{
    // DROP INDEX needs the index name, so it is looked up from the column. The name comes from the
    // database and may hold characters that need brackets in SQL.
    const QString name = context.ddl.RetornaNomeIndiceParaOCampo(table, column);
    if (name != kNoIndex)
        Run(context, runner, QStringLiteral("DROP INDEX %1 ON %2").arg(SchemaDdl::Bracketed(name), table));
}
