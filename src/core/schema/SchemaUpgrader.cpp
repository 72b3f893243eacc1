#include "core/schema/SchemaUpgrader.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/schema/UpgradeRecord.h"
#include "core/services/MessageService.h"
#include "core/settings/IniFile.h"

#include <exception>

namespace {

QString errorText(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return db->message();
    if (const auto *ini = dynamic_cast<const IniFileError *>(&error))
        return ini->message();
    return QString::fromUtf8(error.what());
}

} // namespace

const QString &SchemaUpgrader::Section()
{
    static const QString section = QStringLiteral("Correcoes");
    return section;
}

const QStringList &SchemaUpgrader::Keys()
{
    static const QStringList keys = {
        QStringLiteral("BD1"), QStringLiteral("BD2"), QStringLiteral("BD3"), QStringLiteral("BD4"),
        QStringLiteral("BD5"), QStringLiteral("Versao20"),
        QStringLiteral("Versao203"), QStringLiteral("Versao220"), QStringLiteral("Versao231"),
        QStringLiteral("Versao240"), QStringLiteral("Versao250"), QStringLiteral("Versao270"),
        QStringLiteral("Versao280"), QStringLiteral("Versao290"),
        QStringLiteral("Versao2100"), QStringLiteral("Versao2110"), QStringLiteral("Versao2116"),
        QStringLiteral("Versao21110"), QStringLiteral("Versao21115"), QStringLiteral("Versao21118"),
        QStringLiteral("Versao30"), QStringLiteral("Versao303"), QStringLiteral("Versao304"),
        QStringLiteral("Versao305"), QStringLiteral("Versao307"),
        QStringLiteral("Versao3071"), QStringLiteral("Versao3072"), QStringLiteral("Versao308"),
        QStringLiteral("Versao3081"), QStringLiteral("Versao3085"), QStringLiteral("Versao309"),
        QStringLiteral("Versao3010"), QStringLiteral("Versao3012"), QStringLiteral("Versao3013"),
    };
    return keys;
}

QString SchemaUpgrader::StepId(const QString &flag)
{
    static const QString prefix = QStringLiteral("Versao");
    return flag.startsWith(prefix) ? flag.mid(prefix.size()) : flag;
}

QString SchemaUpgrader::ConversionErrorMessage(const QString &id)
{
    return QStringLiteral("Erro na conversão do banco de dados(%1). As alterações não puderam ser realizadas: ")
        .arg(id);
}

SchemaUpgrader::SchemaUpgrader(UpgradeSteps beforeLogin, UpgradeSteps afterLogin)
    : m_beforeLogin(std::move(beforeLogin)), m_afterLogin(std::move(afterLogin))
{
}

bool SchemaUpgrader::RunBeforeLogin(UpgradeContext &context)
{
    return runPhase(m_beforeLogin, context);
}

bool SchemaUpgrader::RunAfterLogin(UpgradeContext &context)
{
    return runPhase(m_afterLogin, context);
}

bool SchemaUpgrader::HasPendingSteps(JetConnection &db, const IniFile &shared)
{
    const UpgradeRecord record(db);
    const QStringList done = record.Exists() ? record.DoneSteps() : QStringList();
    for (const QString &key : Keys()) {
        if (!shared.ReadBool(Section(), key, false))
            return true;
        if (record.Exists() && !done.contains(key, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void SchemaUpgrader::prepareRecord(UpgradeContext &context)
{
    UpgradeRecord record(context.db);
    if (record.Exists())
        return;
    // A database that never kept the record: what its settings file says it
    // went through is taken as done.
    context.db.BeginTrans();
    try {
        record.Create();
        for (const QString &key : Keys()) {
            if (context.shared.ReadBool(Section(), key, false))
                record.MarkDone(key);
        }
        context.db.CommitTrans();
    } catch (...) {
        context.db.RollbackTrans();
        throw;
    }
}

bool SchemaUpgrader::runPhase(const UpgradeSteps &steps, UpgradeContext &context)
{
    try {
        prepareRecord(context);
    } catch (const std::exception &error) {
        context.messages.ShowMessage(errorText(error));
        return false;
    }
    for (int i = 0; i < steps.size(); ++i) {
        if (runStep(steps.at(i), i + 1, int(steps.size()), context) == Outcome::Fatal)
            return false;
    }
    return true;
}

SchemaUpgrader::Outcome SchemaUpgrader::runStep(const UpgradeStep &step, int index, int total,
                                                UpgradeContext &context)
{
    const UpgradeRecord record(context.db);
    if (record.IsDone(step.flag)) {
        if (!context.shared.ReadBool(Section(), step.flag, false))
            writeFlag(step, context);
        return Outcome::Done;
    }
    if (context.progress)
        context.progress(step.flag, index, total);
    const Outcome outcome = step.shape == UpgradeStep::Shape::WithoutTransaction
                                ? runWithoutTransaction(step, context)
                                : runTransactional(step, context);
    if (outcome == Outcome::Done) {
        m_ran << step.flag;
        runAfterCommit(step, context);
        writeFlag(step, context);
    }
    return outcome;
}

SchemaUpgrader::Outcome SchemaUpgrader::runTransactional(const UpgradeStep &step,
                                                         UpgradeContext &context)
{
    const int level = context.db.TransLevel();
    try {
        context.db.BeginTrans();
        step.run(context);
        UpgradeRecord(context.db).MarkDone(step.flag);
        context.db.CommitTrans();
        return Outcome::Done;
    } catch (const std::exception &error) {
        rollbackTo(context.db, level);
        if (step.shape == UpgradeStep::Shape::Silent)
            return Outcome::Failed;
        context.messages.ShowMessage(step.showErrorText ? step.errorMessage + errorText(error)
                                                        : step.errorMessage);
        return step.fatal ? Outcome::Fatal : Outcome::Failed;
    }
}

SchemaUpgrader::Outcome SchemaUpgrader::runWithoutTransaction(const UpgradeStep &step,
                                                              UpgradeContext &context)
{
    try {
        step.run(context);
        UpgradeRecord(context.db).MarkDone(step.flag);
        return Outcome::Done;
    } catch (const std::exception &error) {
        // The step stays pending; what it did so far stays, as it would
        // without a transaction, and the next start goes on from there.
        rollbackTo(context.db, 0);
        const QString message = step.errorMessage.isEmpty()
                                    ? ConversionErrorMessage(StepId(step.flag))
                                    : step.errorMessage;
        context.messages.ShowMessage(message + errorText(error));
        return step.fatal ? Outcome::Fatal : Outcome::Failed;
    }
}

void SchemaUpgrader::runAfterCommit(const UpgradeStep &step, UpgradeContext &context)
{
    if (!step.afterCommit)
        return;
    // The step is done and recorded: what follows its commit cannot undo it.
    try {
        step.afterCommit(context);
    } catch (const std::exception &error) {
        context.messages.ShowMessage(errorText(error));
    }
}

void SchemaUpgrader::writeFlag(const UpgradeStep &step, UpgradeContext &context)
{
    try {
        context.shared.WriteBool(Section(), step.flag, true);
    } catch (const IniFileError &error) {
        // The database's record holds the step; the flag is written back at
        // the next start.
        context.messages.ShowMessage(error.message());
    }
}

void SchemaUpgrader::rollbackTo(JetConnection &db, int level)
{
    while (db.TransLevel() > level) {
        try {
            db.RollbackTrans();
        } catch (const DbError &) {
            return;
        }
    }
}
