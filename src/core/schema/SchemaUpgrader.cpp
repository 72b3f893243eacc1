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

#include <QRegularExpression>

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
    if (!runPhase(m_afterLogin, context))
        return false;
    try {
        markFinishedWhenAllDone(context.db);
    } catch (const std::exception &error) {
        // The copies from before the upgrade are kept one start longer.
        context.messages.ShowMessage(errorText(error));
    }
    return true;
}

const QString &SchemaUpgrader::RedoKey()
{
    static const QString key = QStringLiteral("Refazer");
    return key;
}

QStringList SchemaUpgrader::RedoRequested(const IniFile &shared)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QStringList flags;
    for (const QString &name : shared.ReadString(Section(), RedoKey(), QString()).split(separators, Qt::SkipEmptyParts)) {
        for (const QString &key : Keys()) {
            if (key.compare(name, Qt::CaseInsensitive) == 0 || StepId(key).compare(name, Qt::CaseInsensitive) == 0)
                flags << key;
        }
    }
    return flags;
}

bool SchemaUpgrader::HasPendingSteps(JetConnection &db, const IniFile &shared)
{
    if (!shared.ReadString(Section(), RedoKey(), QString()).trimmed().isEmpty())
        return true;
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

bool SchemaUpgrader::PendingInDatabase(JetConnection &db, const IniFile &shared)
{
    if (HasPendingSteps(db, shared))
        return true;
    if (!db.IsReadOnly()) {
        try {
            markFinishedWhenAllDone(db);
        } catch (const DbError &) {
            // Another station holds the database: the next start clears it.
        }
    }
    return false;
}

bool SchemaUpgrader::UpgradeUnfinished(JetConnection &db)
{
    return UpgradeRecord(db).UpgradeUnfinished();
}

void SchemaUpgrader::prepareRecord(UpgradeContext &context)
{
    UpgradeRecord record(context.db);
    if (!record.Exists()) {
        // A database that never kept the record: what its settings file says
        // it went through is taken as done.
        JetTransaction transaction(context.db);
        record.Create();
        for (const QString &key : Keys()) {
            if (context.shared.ReadBool(Section(), key, false))
                record.MarkDone(key);
        }
        transaction.Commit();
    }
    redoRequested(context);
    readFacts(context);
}

namespace {

const QString kRebuiltSongNameIndex = QStringLiteral("IndiceNomeDasMusicasRefeito");
const QString kCreatedCaminhoFoto = QStringLiteral("CaminhoFotoCriado");

} // namespace

void SchemaUpgrader::rememberFacts(const UpgradeContext &context)
{
    UpgradeRecord record(context.db);
    if (context.rebuiltSongNameIndex)
        record.RememberFact(kRebuiltSongNameIndex);
    if (context.createdCaminhoFoto)
        record.RememberFact(kCreatedCaminhoFoto);
}

// The facts are what the database holds: a step rolled back leaves none.
void SchemaUpgrader::readFacts(UpgradeContext &context)
{
    const QStringList facts = UpgradeRecord(context.db).Facts();
    context.rebuiltSongNameIndex = facts.contains(kRebuiltSongNameIndex);
    context.createdCaminhoFoto = facts.contains(kCreatedCaminhoFoto);
}

// The database's record wins over the flags, so a step runs again only when
// the administrator names it in [Correcoes] Refazer: its record is dropped,
// its flag cleared, and the request taken away before any step runs.
void SchemaUpgrader::redoRequested(UpgradeContext &context)
{
    if (!context.shared.ValueExists(Section(), RedoKey()))
        return;
    const QStringList flags = RedoRequested(context.shared);
    JetTransaction::Run(context.db, [&] {
        UpgradeRecord record(context.db);
        for (const QString &flag : flags)
            record.Forget(flag);
    });
    for (const QString &flag : flags)
        context.shared.WriteBool(Section(), flag, false);
    context.shared.DeleteKey(Section(), RedoKey());
}

void SchemaUpgrader::markFinishedWhenAllDone(JetConnection &db)
{
    UpgradeRecord record(db);
    if (!record.UpgradeUnfinished())
        return;
    const QStringList done = record.DoneSteps();
    for (const QString &key : Keys()) {
        if (!done.contains(key, Qt::CaseInsensitive))
            return;
    }
    JetTransaction::Run(db, [&] { record.MarkUpgradeFinished(); });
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
    const Outcome outcome = runInTransaction(step, context);
    if (outcome == Outcome::Done) {
        m_ran << step.flag;
        runAfterCommit(step, context);
        writeFlag(step, context);
    }
    return outcome;
}

// Every step is one transaction, with its record: a step interrupted or
// failed leaves nothing of itself, and the next start runs it whole. A
// statement whose failure the step reports and goes past has a savepoint of
// its own (ExecutaConsultaSemTransacao), so it costs that statement only.
SchemaUpgrader::Outcome SchemaUpgrader::runInTransaction(const UpgradeStep &step, UpgradeContext &context)
{
    try {
        JetTransaction::Run(context.db, [&] {
            UpgradeRecord record(context.db);
            // With the first change the upgrade is under way: from here on a
            // restart keeps the copies taken before it.
            record.MarkUpgradeStarted();
            step.run(context);
            rememberFacts(context);
            record.MarkDone(step.flag);
        });
        return Outcome::Done;
    } catch (const std::exception &error) {
        reportFailure(step, context, errorText(error));
        forgetFactsOfFailedStep(context);
        return step.fatal ? Outcome::Fatal : Outcome::Failed;
    }
}

void SchemaUpgrader::forgetFactsOfFailedStep(UpgradeContext &context)
{
    try {
        readFacts(context);
    } catch (const std::exception &) {
        // What the database cannot tell now, the next start reads.
    }
}

void SchemaUpgrader::reportFailure(const UpgradeStep &step, UpgradeContext &context, const QString &error)
{
    switch (step.shape) {
    case UpgradeStep::Shape::Silent:
        return;
    case UpgradeStep::Shape::WithoutTransaction:
        context.messages.ShowMessage(
            (step.errorMessage.isEmpty() ? ConversionErrorMessage(StepId(step.flag)) : step.errorMessage) + error);
        return;
    case UpgradeStep::Shape::Transactional:
        context.messages.ShowMessage(step.showErrorText ? step.errorMessage + error : step.errorMessage);
        return;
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
