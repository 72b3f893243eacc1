/*
 * Builds a temporary database and runs the upgrade steps of StepsAfterLogin() on it, alone or in
 * list order. The constructor ties the connection, the DDL routines, the settings file and the
 * messages into one UpgradeContext, which run() hands to each step, so what one step changes is
 * there for the next. The tables come from createStep20Schema(), which a test calls itself before
 * the steps that need them.
 */
#include "support/AfterLoginFixture.h"

#include "ShippedFiles.h"

#include "support/AfterLoginStep20Schema.h"
#include "core/db/DbError.h"
#include "core/db/JetTransaction.h"
#include "core/schema/StepsAfterLogin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>

#include <sqlite3.h>

namespace {


} // namespace

AfterLoginFixture::AfterLoginFixture()
{
    const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(path);
    db.Open(path);
    // A test database needs no protection against a power cut.
    sqlite3_exec(db.handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    ddl = std::make_unique<DdlRoutines>(db, messages);
    shared = std::make_unique<IniFile>(dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
    CopyShippedFiles(dir.path());
    // Dereferences ddl and shared, so both must be created before this line.
    ctx = std::make_unique<UpgradeContext>(UpgradeContext{db, *ddl, *shared, messages, dir.path()});
    ctx->userName = QStringLiteral("admin");
    ctx->clipboard = &clipboard;
}

void AfterLoginFixture::createStep20Schema()
{
    for (const QString &statement : AfterLoginStep20Schema::Statements())
        db.Execute(statement);
}

void AfterLoginFixture::exec(const QString &sql, const QVariantMap &params)
{
    db.Execute(sql, params);
}

QVariant AfterLoginFixture::scalar(const QString &sql, const QVariantMap &params)
{
    return db.Scalar(sql, params);
}

int AfterLoginFixture::count(const QString &sql, const QVariantMap &params)
{
    return scalar(sql, params).toInt();
}

QStringList AfterLoginFixture::rows(const QString &sql, const QVariantMap &params)
{
    QStringList out;
    const JetRecordset r = db.Query(sql, params);
    for (const QVector<QVariant> &row : r.rows()) {
        QStringList values;
        for (const QVariant &v : row)
            values << (v.isNull()                             ? QStringLiteral("<null>")
                       : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss")
                                                            : v.toString());
        out << values.join(u'|');
    }
    return out;
}

UpgradeStep AfterLoginFixture::step(const QString &id)
{
    for (const UpgradeStep &s : StepsAfterLogin()) {
        if (s.flag == QStringLiteral("Versao") + id)
            return s;
    }
    // A mistyped id ends the test with an error instead of running nothing.
    throw DbError(QStringLiteral("no step ") + id);
}

QStringList AfterLoginFixture::ids()
{
    QStringList out;
    // Drops the six letters of "Versao", so the flag Versao203 gives "203", the form that step()
    // takes.
    for (const UpgradeStep &s : StepsAfterLogin())
        out << s.flag.mid(6);
    return out;
}

void AfterLoginFixture::run(const QString &id)
{
    const UpgradeStep s = step(id);
    if (s.shape == UpgradeStep::Shape::WithoutTransaction) {
        s.run(*ctx);
    } else {
        JetTransaction::Run(db, [&] { s.run(*ctx); });
    }
    // Reached after the transaction has returned; when the step throws, this part is left out.
    if (s.afterCommit)
        s.afterCommit(*ctx);
}

void AfterLoginFixture::runUpTo(const QString &lastId)
{
    // Includes the given step, while runBefore() stops ahead of it: with 203 and 220 in the list,
    // "220" runs both here but 203 alone there. An id that is not in the list never matches, so
    // the whole list runs.
    for (const QString &id : ids()) {
        run(id);
        if (id == lastId)
            return;
    }
}

void AfterLoginFixture::runBefore(const QString &id)
{
    for (const QString &other : ids()) {
        if (other == id)
            return;
        run(other);
    }
}

QStringList AfterLoginFixture::snapshot()
{
    QStringList out;
    for (const QString &table : db.TableNames())
        out << table + u'=' + QString::number(count(QStringLiteral("SELECT Count(*) FROM [%1]").arg(table)));
    return out;
}

QString AfterLoginFixture::declaredType(const QString &table, const QString &column)
{
    const char *type = nullptr;
    int autoinc = 0;
    if (sqlite3_table_column_metadata(db.handle(), "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                      &type, nullptr, nullptr, nullptr, &autoinc)
        != SQLITE_OK)
        return QString();
    // SQLite owns the type text and may reuse it on its next call, so it is copied here at once.
    return QString::fromUtf8(type) + (autoinc ? QStringLiteral(" AUTOINCREMENT") : QString());
}
