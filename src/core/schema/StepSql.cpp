/*
 * Gives an upgrade step its statements, checks and schema changes over the context it holds by
 * reference, which must outlive it. The schema methods look at the database first and change it
 * only when needed, so a step can be repeated. Changes written as SQL here go through Run, where
 * the mode decides how a failure is handled; adding a column or dropping an index goes straight to
 * the DDL routines. Reads go through Scalar, on which Count and Code are built.
 */
#include "core/schema/StepSql.h"

#include "core/db/DdlRoutines.h"
#include "core/db/JetCatalogue.h"
#include "core/db/JetConnection.h"
#include "core/schema/UpgradeStep.h"
#include "core/settings/IniFile.h"

#include <QRegularExpression>

namespace {

// The text RetornaNomeIndiceParaOCampo is compared with to tell that no index covers the column;
// it must match the routine's own word exactly.
const QString kMissingIndex = QStringLiteral("Inexistente");

// "Nome (Coluna)" or "unique Nome (Coluna)" -> its parts.
struct IndexSpec
{
    QString name;
    QString column;
    bool unique = false;
};

// "unique IdxNome (Nome)" gives the name IdxNome, the column Nome and unique true. Without the
// leading word the first group is empty and unique is false. Text that does not fit the pattern
// gives an empty name and column.
IndexSpec parseIndex(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(^(unique\s+)?(\S+)\s*\((.+)\)$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text.trimmed());
    return {m.captured(2), m.captured(3), !m.captured(1).isEmpty()};
}

} // namespace

// In Strict mode a failure leaves through Must, so false is returned only in Reporting mode.
bool StepSql::Run(const QString &statement, const QVariantMap &params)
{
    if (m_mode == Mode::Strict) {
        Must(statement, params);
        return true;
    }
    return m_ctx.ddl.ExecutaConsultaSemTransacao(statement, params);
}

void StepSql::Must(const QString &statement, const QVariantMap &params)
{
    m_ctx.db.Execute(statement, params);
}

QVariant StepSql::Scalar(const QString &statement, const QVariantMap &params)
{
    return m_ctx.db.Scalar(statement, params);
}

// A Null or missing result converts to 0; use Code where that must be told apart from a real 0.
int StepSql::Count(const QString &statement, const QVariantMap &params)
{
    return Scalar(statement, params).toInt();
}

std::optional<int> StepSql::Code(const QString &statement, const QVariantMap &params)
{
    const QVariant value = Scalar(statement, params);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toInt();
}

bool StepSql::HasTable(const QString &table) const
{
    return m_ctx.ddl.ExisteTabela(table);
}

bool StepSql::HasColumn(const QString &table, const QString &column) const
{
    return m_ctx.ddl.ExisteCampoNaTabela(table, column);
}

bool StepSql::AddColumn(const QString &table, const QString &column, const QString &type)
{
    if (HasColumn(table, column))
        return false;
    // The DDL routine takes the type and its width apart: "Text(40)" has the parenthesis at 4 and
    // splits into "Text" and "(40)", while "Memo" has none and goes with an empty width.
    const qsizetype paren = type.indexOf(u'(');
    if (paren < 0)
        m_ctx.ddl.CriaCampoNaTabela(table, column, type, QString());
    else
        m_ctx.ddl.CriaCampoNaTabela(table, column, type.left(paren), type.mid(paren));
    return true;
}

void StepSql::AddIndexedColumn(const QString &table, const QString &column, const QString &type,
                               const QString &indexName)
{
    // The column has to come first, since the index is created over it. Each call has its own
    // check, so a column left without its index by an earlier run still gets one.
    AddColumn(table, column, type);
    AddIndex(table, indexName, column);
}

void StepSql::DropColumn(const QString &table, const QString &column)
{
    if (!HasColumn(table, column))
        return;
    // Jet refuses to drop a column that an index still uses, so the index goes first.
    m_ctx.ddl.ExcluiIndiceSeExistir(table, column);
    Run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
}

void StepSql::AddIndex(const QString &table, const QString &indexName, const QString &column,
                       bool unique)
{
    // Only the column is looked up. An index under another name, or one that differs in
    // uniqueness, is kept; RebuildIndex is the way to replace it.
    if (m_ctx.ddl.RetornaNomeIndiceParaOCampo(table, column) != kMissingIndex)
        return;
    Run(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
            .arg(unique ? QStringLiteral("UNIQUE ") : QString(), indexName, table, column));
}

void StepSql::RebuildIndex(const QString &table, const QString &column, const QString &indexName,
                           bool unique)
{
    // The drop must come first, or AddIndex would find the old index and return without creating
    // the new one.
    m_ctx.ddl.ExcluiIndiceSeExistir(table, column);
    AddIndex(table, indexName, column, unique);
}

void StepSql::WidenText(const QString &table, const QString &column, int width)
{
    // For a column of width 50, a request for 40 or 50 returns here and one for 100 goes on to the
    // ALTER.
    const std::optional<int> current = textWidth(table, column);
    if (current && *current >= width)
        return;
    Run(QStringLiteral("ALTER TABLE %1 ALTER COLUMN [%2] Text(%3)").arg(table, column).arg(width));
}

void StepSql::MakePlainInteger(const QString &table, const QString &column)
{
    if (!isAutoIncrement(table, column))
        return;
    Run(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 Integer").arg(table, column));
}

// False means either that the table was there or that its creation failed in Reporting mode; in
// both cases the indexes are not touched.
bool StepSql::CreateTable(const QString &table, const QString &columns, const QStringList &indexes)
{
    if (HasTable(table))
        return false;
    if (!Run(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns)))
        return false;
    for (const QString &text : indexes) {
        const IndexSpec index = parseIndex(text);
        AddIndex(table, index.name, index.column, index.unique);
    }
    return true;
}

std::optional<int> StepSql::RootTeam()
{
    return Code(QStringLiteral("SELECT Codigo FROM Equipes WHERE CodEquipePai = 0"));
}

// Max over an empty table yields one row holding Null, which Code reports as nothing and value_or
// turns into 0.
int StepSql::MaxCode(const QString &table)
{
    return Code(QStringLiteral("SELECT Max(Codigo) FROM %1").arg(table)).value_or(0);
}

// An existing counter is kept even when lastCode is higher.
void StepSql::AddCounter(const QString &table, int lastCode)
{
    const QVariantMap row{{QStringLiteral("tabela"), table}, {QStringLiteral("ultimo"), lastCode}};
    if (Count(QStringLiteral("SELECT Count(*) FROM ValoresChave WHERE Tabela = :tabela"), row) > 0)
        return;
    Run(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES (:tabela, :ultimo)"),
        row);
}

void StepSql::WriteSharedIfMissing(const TextKey &key, const QString &value)
{
    // Section and key names are read as Latin-1, but the default text as UTF-8, so accented
    // defaults come out right.
    const QString section = QString::fromLatin1(key.section), name = QString::fromLatin1(key.key);
    if (!m_ctx.shared.ValueExists(section, name))
        m_ctx.shared.WriteString(section, name, value.isEmpty() ? QString::fromUtf8(key.def) : value);
}

QString StepSql::ReadShared(const TextKey &key) const
{
    return m_ctx.shared.ReadString(QString::fromLatin1(key.section), QString::fromLatin1(key.key),
                                   QString::fromUtf8(key.def));
}

std::optional<JetColumnType> StepSql::columnType(const QString &table, const QString &column) const
{
    if (!HasColumn(table, column))
        return std::nullopt;
    for (const JetField &field : JetCatalogue(m_ctx.db).fields(table)) {
        // Jet names ignore case, so the catalogue's spelling may differ from the one the step
        // uses.
        if (field.name.compare(column, Qt::CaseInsensitive) == 0)
            return field.type;
    }
    return std::nullopt;
}

bool StepSql::isAutoIncrement(const QString &table, const QString &column) const
{
    const std::optional<JetColumnType> type = columnType(table, column);
    return type && type->kind() == JetColumnType::Kind::AutoIncrement;
}

// Nothing is returned for a missing column and for one that is not of the Text kind, so a caller
// cannot tell the two apart.
std::optional<int> StepSql::textWidth(const QString &table, const QString &column) const
{
    const std::optional<JetColumnType> type = columnType(table, column);
    if (!type || type->kind() != JetColumnType::Kind::Text)
        return std::nullopt;
    return type->width();
}
