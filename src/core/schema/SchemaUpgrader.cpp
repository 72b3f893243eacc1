#include "core/schema/SchemaUpgrader.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/schema/UpgradeRecord.h"
#include "core/services/MessageService.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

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
    static const QString section = QString::fromLatin1(SharedKeys::Correcoes);
    return section;
}

const QStringList &SchemaUpgrader::Keys()
{
    // The flags are the steps' own names, in the order the two lists run them.
    static const QStringList keys = [] {
        QStringList flags;
        for (const UpgradeSteps &phase : {StepsBeforeLogin(), StepsAfterLogin()}) {
            for (const UpgradeStep &step : phase)
                flags << step.flag;
        }
        return flags;
    }();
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
    JetTransaction transaction(context.db);
    record.Create();
    for (const QString &key : Keys()) {
        if (context.shared.ReadBool(Section(), key, false))
            record.MarkDone(key);
    }
    transaction.Commit();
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
    try {
        JetTransaction::Run(context.db, [&] {
            step.run(context);
            UpgradeRecord(context.db).MarkDone(step.flag);
        });
        return Outcome::Done;
    } catch (const std::exception &error) {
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
