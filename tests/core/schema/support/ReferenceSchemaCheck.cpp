/*
 * Compares an open database with SchemaReference and returns the differences as readable lines; an
 * empty list means that they agree. The check goes both ways: each reference table is looked up
 * with its columns, key and indexes, and whatever the database has beyond that is reported as left
 * over. Columns and indexes are taken out of the actual list as they are matched, so the rest is
 * the surplus.
 */
#include "ReferenceSchemaCheck.h"

#include "core/db/JetConnection.h"
#include "core/schema/SchemaReference.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// For these columns Not Null is accepted but not demanded. The lookup is case-sensitive, so write
// them as Table.Column just as the reference spells them.
const QStringList kFormerKeyColumns = {QStringLiteral("EquipesXParticipantes.CodEquipe"),
                                       QStringLiteral("EquipesXParticipantes.CodParticipante"),
                                       QStringLiteral("FaixasEtarias.Nome")};

} // namespace

QStringList ReferenceSchemaCheck::Problems(JetConnection &db, const QString &songNameIndex)
{
    QStringList problems;
    for (const ReferenceTable &table : SchemaReference::Tables())
        problems << tableProblems(db, table.name, songNameIndex);
    for (const QString &table : db.TableNames()) {
        if (!SchemaReference::Table(table))
            problems << QStringLiteral("table %1 left over").arg(table);
    }
    return problems;
}

QStringList ReferenceSchemaCheck::tableProblems(JetConnection &db, const char *table, const QString &songNameIndex)
{
    const QString name = QString::fromUtf8(table);
    // Stops here, so a missing table gives one line and not one more for each of its columns and
    // indexes.
    if (!db.TableNames().contains(name, Qt::CaseInsensitive))
        return {QStringLiteral("missing table %1").arg(name)};
    QStringList problems = columnProblems(db, name);
    QStringList actualKey;
    QStringList indexes;
    for (const JetIndex &index : db.IndexList(name)) {
        if (index.primary)
            actualKey = index.columns;
        else
            indexes << indexText(index.name, index.columns.join(QStringLiteral(", ")), index.unique);
    }
    // The table pointer is dereferenced without a test, so the name must be one that the reference
    // knows.
    const QStringList key = SchemaReference::KeyColumns(*SchemaReference::Table(name));
    // The order of the key columns counts but their letter case does not: (A, B) against (B, A) is
    // a problem, (a, b) is not.
    if (actualKey.join(QLatin1Char(',')).compare(key.join(QLatin1Char(',')), Qt::CaseInsensitive) != 0)
        problems << QStringLiteral("key of %1 is (%2), not (%3)")
                        .arg(name, actualKey.join(QStringLiteral(", ")), key.join(QStringLiteral(", ")));
    for (const ReferenceIndex *index : SchemaReference::IndexesOf(name)) {
        QString indexName = QString::fromUtf8(index->name);
        // The caller decides which name this one index should have; the others keep the
        // reference's name.
        if (name == QLatin1String("Musicas") && indexName == QLatin1String("NomeMusica"))
            indexName = songNameIndex;
        const QString text = indexText(indexName, QString::fromUtf8(index->columns), index->unique);
        // The pattern has to match the whole entry, and escaping is needed because the text holds
        // parentheses. Column names are compared as text, so the reference must separate them with
        // ", " as the join above does.
        const qsizetype at = indexes.indexOf(QRegularExpression(
            QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
        if (at < 0)
            problems << QStringLiteral("missing index %1: %2").arg(name, text);
        else
            indexes.removeAt(at);
    }
    for (const QString &extra : std::as_const(indexes))
        problems << QStringLiteral("index %1: %2 left over").arg(name, extra);
    return problems;
}

QStringList ReferenceSchemaCheck::columnProblems(JetConnection &db, const QString &name)
{
    QHash<QString, JetField> fields;
    for (const JetField &field : db.Fields(name))
        fields.insert(field.name.toLower(), field);
    const QStringList key = SchemaReference::KeyColumns(*SchemaReference::Table(name));
    QStringList problems;
    for (const ReferenceColumn *column : SchemaReference::ColumnsOf(name)) {
        const QString columnName = QString::fromUtf8(column->name);
        const QString expected = SchemaReference::TypeText(column->type, column->width);
        // Taking a column that is not there gives a default field, whose empty name marks it as
        // missing below.
        const JetField field = fields.take(columnName.toLower());
        // Key columns are required (AutoIncrement ones are by their nature), and
        // the columns of an older key stay so.
        const bool keyColumn = key.contains(columnName, Qt::CaseInsensitive) && column->type != JetType::AutoIncrement;
        const bool formerKey = kFormerKeyColumns.contains(name + QLatin1Char('.') + columnName);
        // A former key column takes over the state it is found in, so both forms pass. An
        // AutoIncrement key column is not counted in keyColumn, so for it the reference's notNull
        // decides.
        const bool required = column->notNull || keyColumn || (formerKey && field.required());
        if (field.name.isEmpty())
            problems << QStringLiteral("missing column %1.%2").arg(name, columnName);
        else if (field.type.jetName() != expected || field.required() != required)
            problems << QStringLiteral("%1.%2 is %3%4, not %5%6")
                            .arg(name, columnName, field.type.jetName(),
                                 field.required() ? QStringLiteral(" Not Null") : QString(), expected,
                                 required ? QStringLiteral(" Not Null") : QString());
    }
    // The fields come from a QHash, so the order of these lines is not fixed.
    for (const JetField &extra : std::as_const(fields))
        problems << QStringLiteral("column %1.%2 left over").arg(name, extra.name);
    return problems;
}

// Used for both the actual and the expected index, so the two can be compared as text. An index
// that differs just in being unique shows up twice, as missing and as left over.
QString ReferenceSchemaCheck::indexText(const QString &name, const QString &columns, bool unique)
{
    return QStringLiteral("%1%2 (%3)").arg(unique ? QStringLiteral("unique ") : QString(), name, columns);
}
