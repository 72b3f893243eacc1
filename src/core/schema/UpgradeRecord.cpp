/*
 * Keeps the state of an upgrade in three tables of the database: the flags of finished steps, a
 * marker for an upgrade under way, and the facts steps leave for each other. The marker and the
 * facts table are made when first needed and dropped together at the end. The flag table must be
 * made with Create before flags are read or written, since those methods do not check for it.
 */
#include "core/schema/UpgradeRecord.h"

#include "core/db/JetConnection.h"

// The record is one of the layer's own tables (its prefix keeps it out of the
// table lists that users and the steps see), so it is written in SQLite's
// dialect directly.

const QString &UpgradeRecord::TableName()
{
    static const QString name = QStringLiteral("qv_Correcoes");
    return name;
}

const QString &UpgradeRecord::UnfinishedTableName()
{
    static const QString name = QStringLiteral("qv_AtualizacaoEmAndamento");
    return name;
}

const QString &UpgradeRecord::FactsTableName()
{
    static const QString name = QStringLiteral("qv_FatosDaAtualizacao");
    return name;
}

namespace {

bool hasTable(JetConnection &db, const QString &name)
{
    return !db.QuerySqlite(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :n"),
                           {{QStringLiteral("n"), name}})
                .IsEmpty();
}

} // namespace

bool UpgradeRecord::Exists() const
{
    return hasTable(m_db, TableName());
}

// NOCASE makes "versao20" and "Versao20" the same key, for MarkDone and Forget alike. A second
// Create fails, so ask Exists first.
void UpgradeRecord::Create()
{
    m_db.ExecuteSqlite(QStringLiteral("CREATE TABLE %1 (Chave TEXT NOT NULL PRIMARY KEY COLLATE NOCASE)")
                           .arg(TableName()));
}

QStringList UpgradeRecord::DoneSteps() const
{
    QStringList steps;
    // The rowid order is the order of marking; a step forgotten and marked again moves to the end.
    const JetRecordset rs = m_db.QuerySqlite(QStringLiteral("SELECT Chave FROM %1 ORDER BY rowid").arg(TableName()));
    for (const auto &row : rs.rows())
        steps << row.at(0).toString();
    return steps;
}

bool UpgradeRecord::IsDone(const QString &flag) const
{
    // Ignores case, as the key of the table does.
    return DoneSteps().contains(flag, Qt::CaseInsensitive);
}

void UpgradeRecord::Forget(const QString &flag)
{
    m_db.ExecuteSqlite(QStringLiteral("DELETE FROM %1 WHERE Chave = :chave").arg(TableName()),
                       {{QStringLiteral("chave"), flag}});
}

bool UpgradeRecord::UpgradeUnfinished() const
{
    return hasTable(m_db, UnfinishedTableName());
}

void UpgradeRecord::MarkUpgradeStarted()
{
    // The table's existence is the marker, and no row is written. An interrupted upgrade can be
    // marked again without an error.
    m_db.ExecuteSqlite(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Inicio TEXT)").arg(UnfinishedTableName()));
}

void UpgradeRecord::MarkUpgradeFinished()
{
    m_db.ExecuteSqlite(QStringLiteral("DROP TABLE IF EXISTS %1").arg(UnfinishedTableName()));
    m_db.ExecuteSqlite(QStringLiteral("DROP TABLE IF EXISTS %1").arg(FactsTableName()));
}

QStringList UpgradeRecord::Facts() const
{
    QStringList facts;
    // No step has remembered anything yet, which is not an error.
    if (!hasTable(m_db, FactsTableName()))
        return facts;
    const JetRecordset rs = m_db.QuerySqlite(QStringLiteral("SELECT Fato FROM %1").arg(FactsTableName()));
    for (const auto &row : rs.rows())
        facts << row.at(0).toString();
    return facts;
}

void UpgradeRecord::RememberFact(const QString &fact)
{
    m_db.ExecuteSqlite(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Fato TEXT NOT NULL PRIMARY KEY)")
                           .arg(FactsTableName()));
    // A fact told twice is kept once; unlike flags, facts differ by case.
    m_db.ExecuteSqlite(QStringLiteral("INSERT OR IGNORE INTO %1 (Fato) VALUES (:fato)").arg(FactsTableName()),
                       {{QStringLiteral("fato"), fact}});
}

void UpgradeRecord::MarkDone(const QString &flag)
{
    m_db.ExecuteSqlite(QStringLiteral("INSERT OR IGNORE INTO %1 (Chave) VALUES (:chave)").arg(TableName()),
                       {{QStringLiteral("chave"), flag}});
}
