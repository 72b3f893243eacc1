#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The column types of the database, by their Jet names.
enum class JetType { AutoIncrement, Integer, SmallInt, Single, Double, Currency, DateTime, Text, Memo, YesNo };

struct ReferenceTable
{
    const char *name;
    const char *step;        // the step that creates it; "" before the first step
    const char *primaryKey;  // columns, ", " between them; "" for a table without key
};

struct ReferenceColumn
{
    const char *table;
    const char *name;
    JetType type;
    int width;               // Text only
    bool notNull;
    const char *step;        // the step that adds it; "" before the first step
};

struct ReferenceIndex
{
    const char *table;
    const char *name;
    const char *columns;     // ", " between them
    bool unique;
};

// The schema a database holds after every upgrade step: each table, column,
// key and index with the step that makes it. The steps take their column
// types and widths from here, so that a column is made at its one width.
class SchemaReference
{
public:
    static std::span<const ReferenceTable> Tables();
    static std::span<const ReferenceColumn> Columns();
    static std::span<const ReferenceIndex> Indexes();

    static const ReferenceTable *Table(const QString &table);
    // Fails loudly (std::logic_error) for a column the schema does not hold:
    // a typo in a step must not add a column of a guessed type.
    static const ReferenceColumn &Column(const QString &table, const QString &column);
    static QList<const ReferenceColumn *> ColumnsOf(const QString &table);
    static QList<const ReferenceIndex *> IndexesOf(const QString &table);
    static QStringList KeyColumns(const ReferenceTable &table);

    // "Text(50)", "Integer", "Memo" ...: the type as DDL writes it.
    static QString TypeText(JetType type, int width);
    static QString TypeName(JetType type);
    static QString WidthSuffix(JetType type, int width);
    static QString ColumnDefinition(const ReferenceColumn &column);
};
