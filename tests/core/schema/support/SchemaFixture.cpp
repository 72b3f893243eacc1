/*
 * Builds a throwaway program folder and database, and runs upgrade steps on it through
 * SchemaUpgrader. The constructor prepares the folder once. open() and Close() then make and drop
 * the connection, the DDL helper and the context, while the folder, the settings file and the
 * recorded messages live on across Reopen().
 */
#include "SchemaFixture.h"

#include "ShippedFiles.h"

#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/schema/UpgradeRecord.h"

#include <QDir>
#include <QFileInfo>


namespace {


} // namespace

SchemaFixture::SchemaFixture()
{
    // The steps load files of the program folder (saved queries, templates).
    CopyShippedFiles(m_dir.path());
    BaseSchema::CreateDatabase(databasePath());
    m_ini = std::make_unique<IniFile>(m_dir.filePath(QStringLiteral("QuorvelleRemoto.ini")));
    open();
}

void SchemaFixture::open()
{
    m_db = std::make_unique<JetConnection>();
    m_db->Open(databasePath());
    // A test database need not survive a power cut; the steps commit often.
    m_db->ExecuteSqlite(QStringLiteral("PRAGMA synchronous = OFF"));
    m_ddl = std::make_unique<DdlRoutines>(*m_db, m_messages);
    m_context.reset(new UpgradeContext{*m_db, *m_ddl, *m_ini, m_messages, m_dir.path()});
}

void SchemaFixture::Reopen()
{
    Close();
    open();
}

void SchemaFixture::Close()
{
    // The context and the DDL helper were built on the connection, so they go first, in the
    // reverse order of open(). Until Reopen(), db(), context() and the query helpers have no
    // object behind them.
    m_context.reset();
    m_ddl.reset();
    m_db.reset();
}

UpgradeSteps SchemaFixture::WholeChain()
{
    return StepsBeforeLogin() + StepsAfterLogin();
}

UpgradeSteps SchemaFixture::Chain(const QStringList &flags)
{
    UpgradeSteps chosen;
    for (const UpgradeStep &step : WholeChain()) {
        if (flags.contains(step.flag))
            chosen << step;
    }
    return chosen;
}

bool SchemaFixture::Run(const UpgradeSteps &steps)
{
    UpgradeSteps before;
    UpgradeSteps after;
    // The first six flags of Keys(), BD1 to BD5 and Versao20, belong before the login; Versao203,
    // at index 6, is the first one after it.
    for (const UpgradeStep &step : steps)
        (SchemaUpgrader::Keys().indexOf(step.flag) < 6 ? before : after) << step;
    // Facts an earlier run left on the context, such as rebuiltSongNameIndex, must not reach this
    // one.
    m_context.reset(new UpgradeContext{*m_db, *m_ddl, *m_ini, m_messages, m_dir.path()});
    SchemaUpgrader upgrader(before, after);
    return upgrader.RunBeforeLogin(*m_context) && upgrader.RunAfterLogin(*m_context);
}

int SchemaFixture::Execute(const QString &sql, const QVariantMap &params)
{
    return m_db->Execute(sql, params);
}

QVariant SchemaFixture::Value(const QString &sql, const QVariantMap &params)
{
    return m_db->Scalar(sql, params);
}

bool SchemaFixture::HasColumn(const QString &table, const QString &column)
{
    return m_ddl->ExisteCampoNaTabela(table, column);
}

void SchemaFixture::SetFlag(const QString &flag, bool value)
{
    // Clearing removes the key, as in a settings file that lost it.
    if (value)
        m_ini->WriteBool(QStringLiteral("Correcoes"), flag, true);
    else
        m_ini->DeleteKey(QStringLiteral("Correcoes"), flag);
}

void SchemaFixture::ForgetRecord()
{
    m_db->ExecuteSqlite(QStringLiteral("DROP TABLE %1").arg(UpgradeRecord::TableName()));
}
