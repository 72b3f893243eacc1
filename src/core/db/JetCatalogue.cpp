#include "core/db/JetCatalogue.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTranslator.h"

namespace {

QString collate()
{
    // The leading space is needed, because the text is put straight after NOT NULL in the
    // statements below.
    return QStringLiteral(" COLLATE ") + QString::fromLatin1(JetTranslator::kCollation);
}

QVariantMap tableParam(const QString &table)
{
    return {{QStringLiteral("t"), table}};
}

} // namespace

QStringList JetCatalogue::createStatements()
{
    // A single arg call replaces every %1 in a statement, so each marked column gets the same
    // collation. MSysRelationships has no key: one relationship name may stand on several rows. IF
    // NOT EXISTS lets the statements run again on a database that already has the tables.
    const QString c = collate();
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS MSysIndexes (szObject TEXT NOT NULL%1, szIndex TEXT NOT NULL%1, "
                       "szSqliteIndex TEXT NOT NULL, bPrimary INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (szObject, szIndex))").arg(c),
        QStringLiteral("CREATE TABLE IF NOT EXISTS MSysRelationships (szRelationship TEXT NOT NULL%1, "
                       "szObject TEXT NOT NULL%1, szColumn TEXT NOT NULL%1, szReferencedObject TEXT NOT NULL%1, "
                       "szReferencedColumn TEXT NOT NULL%1, icolumn INTEGER NOT NULL DEFAULT 0)").arg(c),
    };
}

bool JetCatalogue::isInternalTable(const QString &name)
{
    return name.startsWith(u"MSys", Qt::CaseInsensitive) || name.startsWith(u"sqlite_", Qt::CaseInsensitive)
           || name.startsWith(u"qv_", Qt::CaseInsensitive);
}

QString JetCatalogue::sqliteIndexName(const QString &table, const QString &index)
{
    // SQLite index names are shared by the whole database while Jet's belong to a table, so the
    // table goes in front: index Nome on Pessoas becomes Pessoas.Nome, and another table can have
    // its own Nome.
    return table + QLatin1Char('.') + index;
}

bool JetCatalogue::tableExists(const QString &table) const
{
    // NOCASE folds ASCII letters only: PESSOAS finds Pessoas, but Á and á stay different. Internal
    // tables are found here too.
    return m_db.QuerySqlite(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :t COLLATE NOCASE"),
                            tableParam(table)).RecordCount() > 0;
}

QString JetCatalogue::tableName(const QString &table) const
{
    const JetRecordset rs = m_db.QuerySqlite(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :t COLLATE NOCASE"),
        tableParam(table));
    if (rs.IsEmpty())
        throw DbError(QStringLiteral("A tabela \"%1\" não existe.").arg(table));
    return rs.value(0, 0).toString();
}

QVector<JetField> JetCatalogue::fields(const QString &table) const
{
    // The queries below compare sqlite_master names with a plain =, which is case-sensitive, so
    // they need the stored spelling.
    const QString name = tableName(table);
    const QString sql = m_db.QuerySqlite(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :t"),
                                         tableParam(name)).value(0, 0).toString();
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY column, so the word in the
    // table's SQL together with the key test below points to the one column.
    const bool autoIncrement = sql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    const JetRecordset triggers = m_db.QuerySqlite(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = :t"), tableParam(name));
    QStringList triggerNames;
    for (const auto &row : triggers.rows())
        triggerNames << row.at(0).toString();
    QVector<JetField> result;
    const JetRecordset rs = m_db.QuerySqlite(
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(:t)"), tableParam(name));
    for (const auto &row : rs.rows()) {
        JetField field;
        field.name = row.at(0).toString();
        // pk is the column's position in the primary key counted from 1, and 0 for a column
        // outside it.
        const bool key = row.at(4).toInt() > 0 && row.at(1).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
        field.type = JetColumnType::fromDeclared(row.at(1).toString(), key && autoIncrement);
        field.notNull = row.at(2).toInt() != 0;
        field.defaultSql = row.at(3).toString();
        // A column that is required for new values only has no NOT NULL in SQLite; the sign of it
        // is an insert trigger with this name, such as qv_required:Pessoas:Nome:insert. Renaming
        // those triggers would make the field look optional.
        field.requiredForNew = triggerNames.contains(QStringLiteral("qv_required:%1:%2:insert").arg(name, field.name),
                                                     Qt::CaseInsensitive);
        result.append(field);
    }
    return result;
}

QVector<JetIndex> JetCatalogue::indexes(const QString &table) const
{
    const QString name = tableName(table);
    const JetRecordset catalogue = m_db.QuerySqlite(
        QStringLiteral("SELECT szIndex, szSqliteIndex, bPrimary FROM MSysIndexes WHERE szObject = :t"), tableParam(name));
    QVector<JetIndex> result;
    // Origin 'c' keeps the indexes made by CREATE INDEX and leaves out those SQLite builds itself
    // for UNIQUE and PRIMARY KEY clauses.
    const JetRecordset list = m_db.QuerySqlite(
        QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(:t) WHERE origin = 'c' ORDER BY name"),
        tableParam(name));
    for (const auto &row : list.rows()) {
        JetIndex index;
        index.sqliteName = row.at(0).toString();
        // An index without a row in MSysIndexes keeps its SQLite name and is not primary.
        index.name = index.sqliteName;
        index.unique = row.at(1).toInt() != 0;
        for (const auto &entry : catalogue.rows()) {
            if (entry.at(1).toString().compare(index.sqliteName, Qt::CaseInsensitive) == 0) {
                index.name = entry.at(0).toString();
                index.primary = entry.at(2).toInt() != 0;
            }
        }
        // seqno is the column's place within the index, so the list keeps the order in which the
        // index sorts.
        const JetRecordset columns = m_db.QuerySqlite(
            QStringLiteral("SELECT name FROM pragma_index_info(:i) ORDER BY seqno"), {{QStringLiteral("i"), index.sqliteName}});
        for (const auto &column : columns.rows())
            index.columns << column.at(0).toString();
        result.append(index);
    }
    return result;
}

bool JetCatalogue::hasRows(const QString &table) const
{
    // A table name cannot be a bound parameter, so the stored name is quoted into the text. LIMIT
    // 1 stops at the first row, which spares a full count.
    return m_db.QuerySqlite(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(JetTranslator::quoteName(tableName(table))))
               .RecordCount() > 0;
}

// The table's primary key refuses a second row for the same table and Jet name.
void JetCatalogue::addIndex(const QString &table, const QString &name, const QString &sqliteName, bool primary)
{
    m_db.ExecuteSqlite(QStringLiteral("INSERT INTO MSysIndexes (szObject, szIndex, szSqliteIndex, bPrimary) VALUES (:t, :n, :s, :p)"),
                       {{QStringLiteral("t"), table}, {QStringLiteral("n"), name},
                        {QStringLiteral("s"), sqliteName}, {QStringLiteral("p"), primary ? 1 : 0}});
}

void JetCatalogue::removeIndex(const QString &table, const QString &name)
{
    m_db.ExecuteSqlite(QStringLiteral("DELETE FROM MSysIndexes WHERE szObject = :t AND szIndex = :n"),
                       {{QStringLiteral("t"), table}, {QStringLiteral("n"), name}});
}

void JetCatalogue::removeTable(const QString &table)
{
    m_db.ExecuteSqlite(QStringLiteral("DELETE FROM MSysIndexes WHERE szObject = :t"), tableParam(table));
    // Relationships go whether the table is on the referring or the referenced side; the single :t
    // serves both places.
    m_db.ExecuteSqlite(QStringLiteral("DELETE FROM MSysRelationships WHERE szObject = :t OR szReferencedObject = :t"),
                       tableParam(table));
}
