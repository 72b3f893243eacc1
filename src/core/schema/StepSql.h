#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

#include "core/db/JetColumnType.h"
#include "core/settings/SettingKeys.h"

struct UpgradeContext;

// The statements of one upgrade step, on the step's connection. Two ways to
// run a statement: Run reports a failure ("Erro na instrução: ...") and lets
// the step go on; Must lets the error reach the step runner, which rolls the
// step back. Every value is bound, never written into the statement.
class StepSql
{
public:
    // Strict: every failure reaches the runner, as the silent steps want
    // (they roll back without a word instead of reporting each statement).
    enum class Mode { Reporting, Strict };

    explicit StepSql(UpgradeContext &ctx, Mode mode = Mode::Reporting) : m_ctx(ctx), m_mode(mode) {}

    bool Run(const QString &statement, const QVariantMap &params = {});
    void Must(const QString &statement, const QVariantMap &params = {});
    QVariant Scalar(const QString &statement, const QVariantMap &params = {});
    int Count(const QString &statement, const QVariantMap &params = {});
    // The first column as an integer, or nothing for Null / no row.
    std::optional<int> Code(const QString &statement, const QVariantMap &params = {});

    bool HasTable(const QString &table) const;
    bool HasColumn(const QString &table, const QString &column) const;

    // Adds the column when it is missing ("Text(40)", "Integer", "Memo" ...);
    // true when it was added now.
    bool AddColumn(const QString &table, const QString &column, const QString &type);
    // Adds the column and an index over it under the given name, each when missing.
    void AddIndexedColumn(const QString &table, const QString &column, const QString &type,
                          const QString &indexName);
    // Drops the column (and the index over it first) when present.
    void DropColumn(const QString &table, const QString &column);
    // Creates the index when the table has none over that column.
    void AddIndex(const QString &table, const QString &indexName, const QString &column,
                  bool unique = false);
    // Drops whatever index covers the column and creates it under the given name.
    void RebuildIndex(const QString &table, const QString &column, const QString &indexName,
                      bool unique = false);
    // Alters a text column to the width, never narrowing one that is wider
    // already (a second run of an older step must not cut data).
    void WidenText(const QString &table, const QString &column, int width);
    // Alters the column to a plain Integer when it is still auto-numbered.
    void MakePlainInteger(const QString &table, const QString &column);
    // Creates the table when it is missing, then each "Name (Column)" index.
    // Returns true when the table was created now.
    bool CreateTable(const QString &table, const QString &columns,
                     const QStringList &indexes = {});

    // The code of the root team (CodEquipePai 0), when there is one.
    std::optional<int> RootTeam();
    // The table's largest Codigo, 0 for an empty table.
    int MaxCode(const QString &table);
    // Adds the counter row of ValoresChave when the table has none yet.
    void AddCounter(const QString &table, int lastCode);

    // Writes a shared setting unless the church has already set it: the
    // step's own text, or the setting's default when the step gives none.
    void WriteSharedIfMissing(const TextKey &key, const QString &value = {});
    // A shared setting, or its default.
    QString ReadShared(const TextKey &key) const;

    UpgradeContext &context() { return m_ctx; }

private:
    std::optional<int> textWidth(const QString &table, const QString &column) const;
    std::optional<JetColumnType> columnType(const QString &table, const QString &column) const;
    bool isAutoIncrement(const QString &table, const QString &column) const;

    UpgradeContext &m_ctx;
    Mode m_mode;
};
