/*
 * Turns one Jet DDL statement into SQLite statements and keeps the catalogue in step with them.
 * The text becomes a cursor over tokens, and execute passes that one cursor by reference to the
 * handler for CREATE, ALTER or DROP, so a handler starts where the last read stopped. Column and
 * table clauses are first parsed into small structs and only then turned into SQL. Keys and unique
 * constraints become SQLite indexes registered in the catalogue, while relationships become rows
 * of MSysRelationships. Changes that SQLite's own ALTER TABLE can't make go through rebuild, which
 * copies the rows into a new table and puts it in the old one's place. Errors leave as DbError
 * from inside the transaction that execute opens.
 */
#include "core/db/JetDdl.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetLexer.h"
#include "core/db/JetTranslator.h"
#include "core/db/JetTransaction.h"

namespace {

// Marked noreturn, so the cursor methods can call it on a mismatch and carry on below without an
// else or a dummy return value.
[[noreturn]] void syntax(const QString &near)
{
    throw DbError(QStringLiteral("Erro de sintaxe na instrução DDL perto de \"%1\".").arg(near));
}

QString q(const QString &name)
{
    return JetTranslator::quoteName(name);
}

QString fieldMissing(const QString &field, const QString &table)
{
    return QStringLiteral("O campo \"%1\" não existe na tabela \"%2\".").arg(field, table);
}

} // namespace

// The significant tokens of one DDL statement, read left to right.
class DdlCursor
{
public:
    // Blank tokens are dropped here, so the parsing code can compare neighbouring tokens directly.
    // One closing semicolon is removed as well; a second one stays in the list and makes expectEnd
    // throw.
    explicit DdlCursor(const QString &sql)
    {
        for (const JetToken &token : JetLexer::tokenize(sql)) {
            if (!token.isBlank())
                m_tokens.append(token);
        }
        if (!m_tokens.isEmpty() && m_tokens.last().isSymbol(QLatin1StringView(";")))
            m_tokens.removeLast();
    }

    bool atEnd() const { return m_at >= m_tokens.size(); }
    const JetToken &peek() const
    {
        static const JetToken end{JetToken::Type::Space, QString()};
        return atEnd() ? end : m_tokens.at(m_at);
    }
    bool peekWord(QLatin1StringView word) const { return peek().isWord(word); }
    // The accept methods move forward only on a match. A false result leaves the cursor where it
    // was, which is what lets the parsers try one alternative after another.
    bool acceptWord(QLatin1StringView word)
    {
        if (!peekWord(word))
            return false;
        ++m_at;
        return true;
    }
    void expectWord(QLatin1StringView word)
    {
        // At the end of the statement there is no text to quote, so the message names the word
        // that was expected: "CREATE TABLE T (A PRIMARY" reports KEY.
        if (!acceptWord(word))
            syntax(peek().text.isEmpty() ? QString(word) : peek().text);
    }
    bool acceptSymbol(QLatin1StringView symbol)
    {
        if (!peek().isSymbol(symbol))
            return false;
        ++m_at;
        return true;
    }
    void expectSymbol(QLatin1StringView symbol)
    {
        if (!acceptSymbol(symbol))
            syntax(peek().text.isEmpty() ? QString(symbol) : peek().text);
    }
    void expectEnd() const
    {
        if (!atEnd())
            syntax(peek().text);
    }
    QString name()
    {
        const JetToken &token = peek();
        // Only the token type is tested, so a plain word that is also a keyword is taken as a
        // name. Callers must therefore try their optional keywords, such as COLUMN or CONSTRAINT,
        // before they ask for a name.
        if (token.type != JetToken::Type::Word && token.type != JetToken::Type::Bracket)
            syntax(token.text);
        ++m_at;
        return token.name();
    }
    QString word()
    {
        if (peek().type != JetToken::Type::Word)
            syntax(peek().text);
        return m_tokens.at(m_at++).text;
    }
    int number()
    {
        if (peek().type != JetToken::Type::Number)
            syntax(peek().text);
        return m_tokens.at(m_at++).text.toInt();
    }
    const JetToken &next() { return m_tokens.at(m_at++); }

    // ( name [ASC|DESC], ... ): the names, and their SQL in sqlParts.
    QStringList nameList(QStringList *sqlParts = nullptr)
    {
        QStringList names;
        expectSymbol(QLatin1StringView("("));
        // The body runs before the first comma test, so a list holds at least one name and "()" is
        // a syntax error raised by name().
        do {
            const QString column = name();
            QString part = q(column);
            if (acceptWord(QLatin1StringView("DESC")))
                part += QStringLiteral(" DESC");
            else
                acceptWord(QLatin1StringView("ASC"));
            names << column;
            if (sqlParts)
                *sqlParts << part;
        } while (acceptSymbol(QLatin1StringView(",")));
        expectSymbol(QLatin1StringView(")"));
        return names;
    }

private:
    JetTokens m_tokens;
    qsizetype m_at = 0;
};

// What one column definition says: the field itself, plus the constraints written beside it. The
// constraints are kept apart because they are applied by columnConstraints after the column
// exists, not inside the column's SQL.
struct JetDdl::ColumnDef
{
    JetField field;
    // The first number an AutoIncrement column hands out; it stays 1 for other types.
    int seed = 1;
    bool primary = false;
    // Empty when the clause had no CONSTRAINT name; columnConstraints then picks the default. The
    // same holds for uniqueName.
    QString primaryName;
    bool unique = false;
    QString uniqueName;
    // Empty means the column has no REFERENCES clause.
    QString referenced;
    // Empty when REFERENCES names just the table; addRelationship then takes the columns of that
    // table's primary key.
    QStringList referencedColumns;
    QString relationshipName;
};

// One column of the table that rebuild creates. The order of these in the vector is the column
// order of the new table, and an old column left out of the vector is lost along with its values.
struct JetDdl::RebuildColumn
{
    JetField field;
    QString source; // the column the rows come from; empty for a new column
};

namespace {

// A table-level CONSTRAINT clause.
struct TableConstraint
{
    enum class Kind { Primary, Unique, Foreign } kind;
    QString name;
    QStringList columns;
    QString referenced;
    QStringList referencedColumns;
};

// Shared by the column form and the FOREIGN KEY form. It fills table and, if a list is given,
// columns; without a list columns is left untouched.
void references(DdlCursor &c, QString &table, QStringList &columns)
{
    c.expectWord(QLatin1StringView("REFERENCES"));
    table = c.name();
    if (c.peek().isSymbol(QLatin1StringView("(")))
        columns = c.nameList();
    // A loop, so ON UPDATE and ON DELETE may come in either order or be absent. Each must be
    // followed by CASCADE, SET NULL or NO ACTION, and what was chosen isn't handed back to the
    // caller.
    while (c.acceptWord(QLatin1StringView("ON"))) {
        if (!c.acceptWord(QLatin1StringView("UPDATE")))
            c.expectWord(QLatin1StringView("DELETE"));
        if (c.acceptWord(QLatin1StringView("SET")))
            c.expectWord(QLatin1StringView("NULL"));
        else if (c.acceptWord(QLatin1StringView("NO")))
            c.expectWord(QLatin1StringView("ACTION"));
        else
            c.expectWord(QLatin1StringView("CASCADE"));
    }
}

// Peeks without consuming, so that tableConstraint or parseColumn still sees the deciding word.
bool startsTableConstraint(const DdlCursor &c)
{
    return c.peekWord(QLatin1StringView("CONSTRAINT")) || c.peekWord(QLatin1StringView("PRIMARY"))
           || c.peekWord(QLatin1StringView("UNIQUE")) || c.peekWord(QLatin1StringView("FOREIGN"));
}

// The name argument serves ALTER TABLE, where the caller has already consumed CONSTRAINT and the
// name. In CREATE TABLE the clause still begins with CONSTRAINT, and the name read here replaces
// the empty default.
TableConstraint tableConstraint(DdlCursor &c, QString name = QString())
{
    if (c.acceptWord(QLatin1StringView("CONSTRAINT")))
        name = c.name();
    TableConstraint constraint{TableConstraint::Kind::Primary, name, {}, {}, {}};
    if (c.acceptWord(QLatin1StringView("PRIMARY"))) {
        c.expectWord(QLatin1StringView("KEY"));
        constraint.columns = c.nameList();
    } else if (c.acceptWord(QLatin1StringView("UNIQUE"))) {
        constraint.kind = TableConstraint::Kind::Unique;
        constraint.columns = c.nameList();
    } else {
        c.expectWord(QLatin1StringView("FOREIGN"));
        c.expectWord(QLatin1StringView("KEY"));
        constraint.kind = TableConstraint::Kind::Foreign;
        constraint.columns = c.nameList();
        references(c, constraint.referenced, constraint.referencedColumns);
    }
    return constraint;
}

// Gives the default as SQLite text ready to stand after DEFAULT. Strings and dates are quoted
// again, numbers pass as written, and whatever has no translation here throws instead of reaching
// the schema.
QString defaultValue(DdlCursor &c)
{
    const JetToken token = c.next();
    switch (token.type) {
    case JetToken::Type::String:
        return JetTranslator::quoteText(token.stringValue());
    case JetToken::Type::Number:
        return token.text;
    case JetToken::Type::Date:
        return JetTranslator::quoteText(JetTranslator::dateLiteral(token.text));
    case JetToken::Type::Symbol:
        // The minus sign is a token of its own, so -5 arrives as "-" and "5" and is joined again
        // here. A minus before anything but a number falls through to the error.
        if (token.text == u"-" && c.peek().type == JetToken::Type::Number)
            return QStringLiteral("-") + c.next().text;
        break;
    case JetToken::Type::Word:
        // True is stored as -1, the value Jet uses for it, so a default compares equal to a value
        // written as True by Jet convention.
        if (token.isWord(QLatin1StringView("True")))
            return QStringLiteral("-1");
        if (token.isWord(QLatin1StringView("False")))
            return QStringLiteral("0");
        if (token.isWord(QLatin1StringView("Null")))
            return QStringLiteral("NULL");
        if (token.isWord(QLatin1StringView("Now")) || token.isWord(QLatin1StringView("Date"))) {
            c.expectSymbol(QLatin1StringView("("));
            c.expectSymbol(QLatin1StringView(")"));
            // SQLite accepts a function call as a default only inside parentheses, so Now()
            // becomes (jet_now()) and Date() becomes (jet_date()). Neither is built into SQLite:
            // the connection that inserts rows has to have them registered.
            return QStringLiteral("(jet_%1())").arg(token.text.toLower());
        }
        break;
    default:
        break;
    }
    throw DbError(QStringLiteral("Valor padrão não suportado: %1").arg(token.text));
}

} // namespace

void JetDdl::execute(const QString &jetSql)
{
    DdlCursor c(jetSql);
    // The whole statement runs in one transaction because a single DDL statement can issue many
    // SQLite ones: a rebuild drops the original table halfway through, and an error after that
    // must not leave it gone.
    JetTransaction::Run(m_db, [&] {
        if (c.acceptWord(QLatin1StringView("CREATE"))) {
            if (c.acceptWord(QLatin1StringView("TABLE"))) {
                createTable(c);
            } else {
                const bool unique = c.acceptWord(QLatin1StringView("UNIQUE"));
                c.expectWord(QLatin1StringView("INDEX"));
                createIndex(c, unique);
            }
        } else if (c.acceptWord(QLatin1StringView("ALTER"))) {
            c.expectWord(QLatin1StringView("TABLE"));
            alterTable(c);
        } else if (c.acceptWord(QLatin1StringView("DROP"))) {
            if (c.acceptWord(QLatin1StringView("TABLE"))) {
                dropTable(c);
            } else {
                c.expectWord(QLatin1StringView("INDEX"));
                dropIndex(c);
            }
        } else {
            syntax(c.peek().text);
        }
        // Checked after the handler has already run its SQL. Leftover words therefore throw when
        // the changes are made but still inside the transaction, so this call must not move out of
        // the lambda.
        c.expectEnd();
    });
}

// Builds the column definition used by CREATE TABLE, ADD COLUMN and rebuild alike, so a column
// comes out the same by each route. Unique, key and relationship clauses aren't written here; they
// are applied separately.
QString JetDdl::columnSql(const JetField &field)
{
    const JetColumnType &type = field.type;
    QString sql = q(field.name) + QLatin1Char(' ') + type.declared();
    // SQLite takes AUTOINCREMENT only as part of a column's PRIMARY KEY clause, so the column is
    // SQLite's primary key even if the Jet statement declared no key or put it on another field.
    // NOT NULL is left out for it, since SQLite replaces a Null there with the next number.
    if (type.kind() == JetColumnType::Kind::AutoIncrement)
        sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    else if (field.notNull)
        sql += QStringLiteral(" NOT NULL");
    if (!field.defaultSql.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + field.defaultSql;
    if (type.isText())
        sql += QStringLiteral(" COLLATE ") + QString::fromLatin1(JetTranslator::kCollation);
    // SQLite doesn't enforce a declared text length, so the width becomes a named CHECK. For a
    // field Nome of width 50 the name is qv_width_50_Nome and the test is length <= 50. A Null
    // passes, because a CHECK fails only when its result is false.
    if (type.kind() == JetColumnType::Kind::Text) {
        sql += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                   .arg(q(QStringLiteral("qv_width_%1_%2").arg(type.width()).arg(field.name)), q(field.name))
                   .arg(type.width());
    }
    return sql;
}

namespace {

JetDdl::ColumnDef parseColumn(DdlCursor &c)
{
    JetDdl::ColumnDef def;
    def.field.name = c.name();
    const QString typeName = c.word();
    // The same two numbers serve different types: in TEXT(50) the first is the width, while in an
    // AutoIncrement written with (100, 1) it is the seed and the second the increment. The second
    // number is looked at only for AutoIncrement.
    int width = 0;
    int increment = 1;
    if (c.acceptSymbol(QLatin1StringView("("))) {
        width = c.number();
        if (c.acceptSymbol(QLatin1StringView(",")))
            increment = c.number();
        c.expectSymbol(QLatin1StringView(")"));
    }
    def.field.type = JetColumnType::fromJet(typeName, width);
    if (def.field.type.kind() == JetColumnType::Kind::AutoIncrement) {
        if (increment != 1)
            throw DbError(QStringLiteral("AutoIncrement com incremento diferente de 1 não é suportado."));
        // Without a number, or with 0, counting starts at 1.
        def.seed = width > 0 ? width : 1;
    }
    // Stops before a comma or closing parenthesis without consuming it, because createTable needs
    // that token to decide whether another definition follows. In ALTER TABLE the end of the
    // statement closes the loop.
    while (!c.atEnd() && !c.peek().isSymbol(QLatin1StringView(",")) && !c.peek().isSymbol(QLatin1StringView(")"))) {
        // Declared inside the loop, so a CONSTRAINT name belongs only to the clause right after it
        // and can't leak into the next one. It is kept for PRIMARY KEY, UNIQUE and REFERENCES.
        QString name;
        if (c.acceptWord(QLatin1StringView("CONSTRAINT")))
            name = c.name();
        if (c.acceptWord(QLatin1StringView("NOT"))) {
            c.expectWord(QLatin1StringView("NULL"));
            def.field.notNull = true;
        } else if (c.acceptWord(QLatin1StringView("NULL"))) {
        } else if (c.acceptWord(QLatin1StringView("DEFAULT"))) {
            def.field.defaultSql = defaultValue(c);
        } else if (c.acceptWord(QLatin1StringView("WITH"))) {
            if (!c.acceptWord(QLatin1StringView("COMPRESSION")))
                c.expectWord(QLatin1StringView("COMP"));
        } else if (c.acceptWord(QLatin1StringView("PRIMARY"))) {
            c.expectWord(QLatin1StringView("KEY"));
            def.primary = true;
            def.primaryName = name;
        } else if (c.acceptWord(QLatin1StringView("UNIQUE"))) {
            def.unique = true;
            def.uniqueName = name;
        } else if (c.peekWord(QLatin1StringView("REFERENCES"))) {
            references(c, def.referenced, def.referencedColumns);
            def.relationshipName = name;
        } else {
            syntax(c.peek().text);
        }
    }
    return def;
}

} // namespace

void JetDdl::createTable(DdlCursor &c)
{
    const QString table = c.name();
    if (m_catalogue.tableExists(table))
        throw DbError(QStringLiteral("A tabela \"%1\" já existe.").arg(table));
    if (JetCatalogue::isInternalTable(table))
        throw DbError(QStringLiteral("Nome de tabela reservado: %1").arg(table));
    QVector<ColumnDef> columns;
    QVector<TableConstraint> constraints;
    c.expectSymbol(QLatin1StringView("("));
    do {
        if (startsTableConstraint(c))
            constraints.append(tableConstraint(c));
        else
            columns.append(parseColumn(c));
    } while (c.acceptSymbol(QLatin1StringView(",")));
    c.expectSymbol(QLatin1StringView(")"));

    // Key columns are collected from both forms before any column SQL is written, since a
    // table-level PRIMARY KEY may come after the columns it names. In (A LONG, B LONG, PRIMARY KEY
    // (A, B)) both A and B are found here and get NOT NULL below.
    QStringList keyColumns;
    for (const ColumnDef &def : columns) {
        if (def.primary)
            keyColumns << def.field.name;
    }
    for (const TableConstraint &constraint : constraints) {
        if (constraint.kind == TableConstraint::Kind::Primary)
            keyColumns << constraint.columns;
    }
    QStringList sql;
    int autoIncrements = 0;
    int seed = 1;
    for (ColumnDef &def : columns) {
        // The columns of the primary key are required, as in Jet.
        if (keyColumns.contains(def.field.name, Qt::CaseInsensitive))
            def.field.notNull = true;
        if (def.field.type.kind() == JetColumnType::Kind::AutoIncrement) {
            ++autoIncrements;
            seed = def.seed;
        }
        sql << columnSql(def.field);
    }
    if (autoIncrements > 1)
        throw DbError(QStringLiteral("Uma tabela só pode ter um campo AutoIncrement."));
    m_db.ExecuteSqlite(QStringLiteral("CREATE TABLE %1 (%2)").arg(q(table), sql.join(QStringLiteral(", "))));
    // SQLite hands out the stored seq plus one, so the row holds seed - 1: a seed of 100 stores 99
    // and the first record gets 100. This must follow CREATE TABLE, as SQLite makes
    // sqlite_sequence when the first AUTOINCREMENT table is created.
    if (seed > 1)
        m_db.ExecuteSqlite(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:t, :s)"),
                           {{QStringLiteral("t"), table}, {QStringLiteral("s"), seed - 1}});
    // Constraints wait until the table exists, because makeIndex looks its columns up in the
    // catalogue. That also lets a relationship point back to the table being created.
    for (const ColumnDef &def : columns)
        columnConstraints(table, def);
    for (const TableConstraint &constraint : constraints) {
        switch (constraint.kind) {
        case TableConstraint::Kind::Primary:
            // The four flags are unique, primary, ignoreNulls and disallowNulls, in that order. A
            // second primary key in the same statement, whether on a column or at table level, is
            // refused by makeIndex.
            makeIndex(table, constraint.name.isEmpty() ? QStringLiteral("PrimaryKey") : constraint.name,
                      constraint.columns, true, true, false, false);
            break;
        case TableConstraint::Kind::Unique:
            // An unnamed constraint is called after its columns: UNIQUE (A, B) becomes A_B.
            makeIndex(table, constraint.name.isEmpty() ? constraint.columns.join(QLatin1Char('_')) : constraint.name,
                      constraint.columns, true, false, false, false);
            break;
        case TableConstraint::Kind::Foreign:
            addRelationship(constraint.name, table, constraint.columns, constraint.referenced,
                            constraint.referencedColumns);
            break;
        }
    }
}

void JetDdl::columnConstraints(const QString &table, const ColumnDef &def)
{
    const QStringList columns{def.field.name};
    if (def.primary)
        makeIndex(table, def.primaryName.isEmpty() ? QStringLiteral("PrimaryKey") : def.primaryName, columns,
                  true, true, false, false);
    if (def.unique)
        makeIndex(table, def.uniqueName.isEmpty() ? def.field.name : def.uniqueName, columns, true, false,
                  false, false);
    if (!def.referenced.isEmpty())
        addRelationship(def.relationshipName, table, columns, def.referenced, def.referencedColumns);
}

void JetDdl::alterTable(DdlCursor &c)
{
    const QString table = m_catalogue.tableName(c.name());
    if (c.acceptWord(QLatin1StringView("ADD"))) {
        if (c.acceptWord(QLatin1StringView("CONSTRAINT"))) {
            // CONSTRAINT and its name are consumed here, so tableConstraint starts at PRIMARY,
            // UNIQUE or FOREIGN and receives the name as an argument.
            addConstraint(table, c, c.name());
        } else if (startsTableConstraint(c)) {
            addConstraint(table, c, QString());
        } else {
            // COLUMN is optional. The result is ignored on purpose: with or without the word, the
            // column name comes next.
            c.acceptWord(QLatin1StringView("COLUMN"));
            addColumn(table, parseColumn(c));
        }
    } else if (c.acceptWord(QLatin1StringView("ALTER"))) {
        c.acceptWord(QLatin1StringView("COLUMN"));
        alterColumn(table, parseColumn(c));
    } else {
        c.expectWord(QLatin1StringView("DROP"));
        if (c.acceptWord(QLatin1StringView("CONSTRAINT"))) {
            dropConstraint(table, c.name());
        } else {
            c.acceptWord(QLatin1StringView("COLUMN"));
            dropColumn(table, c.name());
        }
    }
}

namespace {

// Compares names without regard to case, as Jet does, and returns -1 when the field isn't there.
int fieldIndex(const QVector<JetField> &fields, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool hasAutoIncrement(const QVector<JetField> &fields)
{
    for (const JetField &field : fields) {
        if (field.type.kind() == JetColumnType::Kind::AutoIncrement)
            return true;
    }
    return false;
}

} // namespace

// Picks between a plain ADD COLUMN and a full rebuild. Constraints come last in both cases, once
// the column can be found by makeIndex.
void JetDdl::addColumn(const QString &table, const ColumnDef &def)
{
    const QVector<JetField> fields = m_catalogue.fields(table);
    if (fieldIndex(fields, def.field.name) >= 0)
        throw DbError(QStringLiteral("O campo \"%1\" já existe na tabela \"%2\".").arg(def.field.name, table));
    const bool autoIncrement = def.field.type.kind() == JetColumnType::Kind::AutoIncrement;
    if (autoIncrement && hasAutoIncrement(fields))
        throw DbError(QStringLiteral("Uma tabela só pode ter um campo AutoIncrement."));
    const bool rows = m_catalogue.hasRows(table);
    // SQLite's ADD COLUMN can't add a PRIMARY KEY column, nor a NOT NULL one without a non-Null
    // default. A rebuild gets round both, but NOT NULL is possible only while there are no rows
    // that would be left with a Null.
    if (autoIncrement || (def.field.notNull && !rows)) {
        // A new AutoIncrement numbers the rows it finds, as Jet does.
        QVector<RebuildColumn> columns;
        for (const JetField &field : fields)
            columns.append({field, field.name});
        columns.append({def.field, QString()});
        rebuild(table, columns);
    } else {
        JetField field = def.field;
        // The table has rows if the field was required, so NOT NULL is taken out of the SQL and
        // replaced by the triggers of requireFromNowOn.
        field.notNull = false;
        m_db.ExecuteSqlite(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(q(table), columnSql(field)));
        // Rows already there keep their Null, as in Jet; new values are required.
        if (def.field.notNull)
            requireFromNowOn(table, field.name);
    }
    columnConstraints(table, def);
}

// Replaces the field's whole definition through rebuild, then applies the constraints written in
// the statement. Values are copied into the new definition, so a text longer than a reduced width
// fails the CHECK and stops the change.
void JetDdl::alterColumn(const QString &table, const ColumnDef &def)
{
    const QVector<JetField> fields = m_catalogue.fields(table);
    const int at = fieldIndex(fields, def.field.name);
    if (at < 0)
        throw DbError(fieldMissing(def.field.name, table));
    const JetField &old = fields.at(at);
    JetField field = def.field;
    // Keeps the stored spelling even if the statement used other capitals, so the index SQL that
    // rebuild replays still names the column as before.
    field.name = old.name;
    const bool toAuto = field.type.kind() == JetColumnType::Kind::AutoIncrement
                        && old.type.kind() != JetColumnType::Kind::AutoIncrement;
    // Existing values can't be turned into a counter: the change is allowed only on an empty table
    // with no other AutoIncrement. A field that is already AutoIncrement passes, since toAuto is
    // then false.
    if (toAuto && (hasAutoIncrement(fields) || m_catalogue.hasRows(table)))
        throw DbError(QStringLiteral("Não é possível mudar o campo \"%1\" para AutoIncrement.").arg(old.name));
    // A field of the primary key stays required whatever its new type.
    for (const JetIndex &index : m_catalogue.indexes(table)) {
        if (index.primary && index.columns.contains(old.name, Qt::CaseInsensitive))
            field.notNull = true;
    }
    // A NOT NULL column would reject the old Nulls during the copy. The field is instead marked as
    // required for new values, and rebuild creates the triggers for it.
    if (field.notNull && hasNulls(table, old.name)) {
        field.notNull = false;
        field.requiredForNew = true;
    }
    QVector<RebuildColumn> columns;
    for (int i = 0; i < fields.size(); ++i)
        columns.append({i == at ? field : fields.at(i), fields.at(i).name});
    rebuild(table, columns);
    columnConstraints(table, def);
}

void JetDdl::dropColumn(const QString &table, const QString &column)
{
    const QVector<JetField> fields = m_catalogue.fields(table);
    const int at = fieldIndex(fields, column);
    if (at < 0)
        throw DbError(fieldMissing(column, table));
    // Rebuild replays the SQL of the table's indexes, and one that names a removed column would
    // fail. The check comes first so that the user gets the index's name in the message.
    for (const JetIndex &index : m_catalogue.indexes(table)) {
        if (index.columns.contains(column, Qt::CaseInsensitive))
            throw DbError(QStringLiteral("Não é possível excluir o campo \"%1\": ele faz parte do índice \"%2\".")
                              .arg(column, index.name));
    }
    // Relationships live as plain rows that a rebuild doesn't touch, so they are checked on both
    // sides: the column may be the one that refers or the one referred to.
    const JetRecordset related = m_db.QuerySqlite(
        QStringLiteral("SELECT szRelationship FROM MSysRelationships WHERE (szObject = :t AND szColumn = :c) "
                       "OR (szReferencedObject = :t AND szReferencedColumn = :c)"),
        {{QStringLiteral("t"), table}, {QStringLiteral("c"), column}});
    if (!related.IsEmpty())
        throw DbError(QStringLiteral("Não é possível excluir o campo \"%1\": ele faz parte do relacionamento \"%2\".")
                          .arg(column, related.value(0, 0).toString()));
    if (fields.size() == 1)
        throw DbError(QStringLiteral("Não é possível excluir o único campo da tabela \"%1\".").arg(table));
    QVector<RebuildColumn> columns;
    for (int i = 0; i < fields.size(); ++i) {
        if (i != at)
            columns.append({fields.at(i), fields.at(i).name});
    }
    rebuild(table, columns);
}

void JetDdl::addConstraint(const QString &table, DdlCursor &c, const QString &name)
{
    const TableConstraint constraint = tableConstraint(c, name);
    switch (constraint.kind) {
    case TableConstraint::Kind::Primary:
        makeIndex(table, name.isEmpty() ? QStringLiteral("PrimaryKey") : name, constraint.columns, true, true,
                  false, false);
        break;
    case TableConstraint::Kind::Unique:
        makeIndex(table, name.isEmpty() ? constraint.columns.join(QLatin1Char('_')) : name, constraint.columns,
                  true, false, false, false);
        break;
    case TableConstraint::Kind::Foreign:
        addRelationship(name, table, constraint.columns, constraint.referenced, constraint.referencedColumns);
        break;
    }
}

// Looks among the indexes first and then among the relationships. When both have the name, only
// the index goes. The table may stand on either side of the relationship, and several rows are
// deleted at once if it spans several columns.
void JetDdl::dropConstraint(const QString &table, const QString &name)
{
    for (const JetIndex &index : m_catalogue.indexes(table)) {
        if (index.name.compare(name, Qt::CaseInsensitive) == 0) {
            m_db.ExecuteSqlite(QStringLiteral("DROP INDEX %1").arg(q(index.sqliteName)));
            m_catalogue.removeIndex(table, index.name);
            return;
        }
    }
    const int removed = m_db.ExecuteSqlite(
        QStringLiteral("DELETE FROM MSysRelationships WHERE szRelationship = :n AND (szObject = :t OR szReferencedObject = :t)"),
        {{QStringLiteral("n"), name}, {QStringLiteral("t"), table}});
    if (removed == 0)
        throw DbError(QStringLiteral("A restrição \"%1\" não existe na tabela \"%2\".").arg(name, table));
}

void JetDdl::createIndex(DdlCursor &c, bool unique)
{
    const QString name = c.name();
    c.expectWord(QLatin1StringView("ON"));
    const QString table = m_catalogue.tableName(c.name());
    const QStringList columns = c.nameList();
    bool primary = false, ignoreNulls = false, disallowNulls = false;
    if (c.acceptWord(QLatin1StringView("WITH"))) {
        // Options follow one another without commas until the statement ends, and WITH needs at
        // least one. An unknown word ends up at the IGNORE test and is reported as a syntax error.
        do {
            if (c.acceptWord(QLatin1StringView("PRIMARY"))) {
                primary = true;
            } else if (c.acceptWord(QLatin1StringView("DISALLOW"))) {
                c.expectWord(QLatin1StringView("NULL"));
                disallowNulls = true;
            } else {
                c.expectWord(QLatin1StringView("IGNORE"));
                c.expectWord(QLatin1StringView("NULL"));
                ignoreNulls = true;
            }
        } while (!c.atEnd());
    }
    // PRIMARY implies a unique index even when UNIQUE wasn't written.
    makeIndex(table, name, columns, unique || primary, primary, ignoreNulls, disallowNulls);
}

// The one place where indexes are created, for CREATE INDEX as well as for key and unique
// constraints. Names, columns and Nulls are checked before anything is changed; then the SQLite
// index, the catalogue entry and the rules for required fields follow in that order.
void JetDdl::makeIndex(const QString &table, const QString &name, const QStringList &columns, bool unique,
                       bool primary, bool ignoreNulls, bool disallowNulls)
{
    const QVector<JetField> fields = m_catalogue.fields(table);
    for (const JetIndex &index : m_catalogue.indexes(table)) {
        if (index.name.compare(name, Qt::CaseInsensitive) == 0)
            throw DbError(QStringLiteral("Já existe um índice chamado \"%1\" na tabela \"%2\".").arg(name, table));
        if (primary && index.primary)
            throw DbError(QStringLiteral("A tabela \"%1\" já tem uma chave primária.").arg(table));
    }
    QStringList parts, conditions;
    for (const QString &column : columns) {
        const int at = fieldIndex(fields, column);
        if (at < 0)
            throw DbError(fieldMissing(column, table));
        // SQLite would accept Nulls in a unique index and treat them as different from one
        // another, so a key over a column with Nulls has to be refused here. An empty table
        // passes.
        if ((primary || disallowNulls) && hasNulls(table, column))
            throw DbError(QStringLiteral("O campo \"%1\" da tabela \"%2\" tem valores nulos: não pode fazer parte %3.")
                              .arg(column, table, primary ? QStringLiteral("da chave primária")
                                                          : QStringLiteral("do índice \"%1\"").arg(name)));
        parts << q(fields.at(at).name);
        conditions << q(fields.at(at).name) + QStringLiteral(" IS NOT NULL");
    }
    // SQLite index names are unique across the database, while here a name need only be unique
    // within its table, so two tables can both have a PrimaryKey. The catalogue keeps the two
    // names together, and dropping needs the SQLite one.
    const QString sqliteName = JetCatalogue::sqliteIndexName(table, name);
    // With ignoreNulls the index is partial. For columns A and B it ends in WHERE A IS NOT NULL
    // AND B IS NOT NULL, so a row with a Null in either column is left out.
    m_db.ExecuteSqlite(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
                           .arg(unique ? QStringLiteral("UNIQUE ") : QString(), q(sqliteName), q(table),
                                parts.join(QStringLiteral(", ")),
                                ignoreNulls ? QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) : QString()));
    m_catalogue.addIndex(table, name, sqliteName, primary);
    // The fields of a key (or of a DISALLOW NULL index) are required from now on.
    for (const QString &column : columns) {
        // The lookup can't give -1 here, because the loop above has thrown for an unknown column.
        const JetField &field = fields.at(fieldIndex(fields, column));
        // Fields already required are passed over, as a second set of triggers with the same names
        // would fail. An AutoIncrement is passed over because SQLite fills in its number.
        if ((primary || disallowNulls) && !field.required()
            && field.type.kind() != JetColumnType::Kind::AutoIncrement)
            requireFromNowOn(table, field.name);
    }
}

void JetDdl::dropIndex(DdlCursor &c)
{
    const QString name = c.name();
    if (!c.acceptWord(QLatin1StringView("ON")))
        throw DbError(QStringLiteral("DROP INDEX precisa de \"ON tabela\"."));
    const QString table = m_catalogue.tableName(c.name());
    for (const JetIndex &index : m_catalogue.indexes(table)) {
        if (index.name.compare(name, Qt::CaseInsensitive) == 0) {
            m_db.ExecuteSqlite(QStringLiteral("DROP INDEX %1").arg(q(index.sqliteName)));
            m_catalogue.removeIndex(table, index.name);
            return;
        }
    }
    throw DbError(QStringLiteral("O índice \"%1\" não existe na tabela \"%2\".").arg(name, table));
}

void JetDdl::dropTable(DdlCursor &c)
{
    const QString table = m_catalogue.tableName(c.name());
    if (JetCatalogue::isInternalTable(table))
        throw DbError(QStringLiteral("Nome de tabela reservado: %1").arg(table));
    m_db.ExecuteSqlite(QStringLiteral("DROP TABLE %1").arg(q(table)));
    m_catalogue.removeTable(table);
}

// Records the relationship, one row for each pair of columns. No SQLite foreign key is declared,
// so the rows themselves make SQLite enforce nothing.
void JetDdl::addRelationship(const QString &name, const QString &table, const QStringList &columns,
                             const QString &referenced, QStringList referencedColumns)
{
    const QString referencedTable = m_catalogue.tableName(referenced);
    if (referencedColumns.isEmpty()) {
        for (const JetIndex &index : m_catalogue.indexes(referencedTable)) {
            if (index.primary)
                referencedColumns = index.columns;
        }
    }
    // Also catches a referenced table without a primary key: the list stays empty, and its size 0
    // can't match the one or more columns given.
    if (referencedColumns.size() != columns.size())
        throw DbError(QStringLiteral("O relacionamento não corresponde à chave da tabela \"%1\".").arg(referencedTable));
    // Unnamed relationships join the two names, referenced table first: Pedidos referring to
    // Clientes gives ClientesPedidos.
    const QString relationship = name.isEmpty() ? referencedTable + table : name;
    for (int i = 0; i < columns.size(); ++i) {
        m_db.ExecuteSqlite(QStringLiteral("INSERT INTO MSysRelationships (szRelationship, szObject, szColumn, "
                                          "szReferencedObject, szReferencedColumn, icolumn) VALUES (:n, :t, :c, :rt, :rc, :i)"),
                           {{QStringLiteral("n"), relationship}, {QStringLiteral("t"), table},
                            {QStringLiteral("c"), columns.at(i)}, {QStringLiteral("rt"), referencedTable},
                            {QStringLiteral("rc"), referencedColumns.at(i)}, {QStringLiteral("i"), i}});
    }
}

// Makes a field required without touching the Nulls already stored, which a NOT NULL column
// couldn't do. The triggers belong to the table and vanish when it is dropped, so rebuild has to
// call this again.
void JetDdl::requireFromNowOn(const QString &table, const QString &column)
{
    // The text has the form of SQLite's own NOT NULL error, so code that reads the message meets
    // the same wording for both kinds of required field.
    const QString raise = QStringLiteral("SELECT RAISE(ABORT, %1);")
                              .arg(JetTranslator::quoteText(QStringLiteral("NOT NULL constraint failed: %1.%2").arg(table, column)));
    const QString when = QStringLiteral("WHEN NEW.%1 IS NULL BEGIN %2 END").arg(q(column), raise);
    m_db.ExecuteSqlite(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 %3")
                           .arg(q(QStringLiteral("qv_required:%1:%2:insert").arg(table, column)), q(table), when));
    // UPDATE OF limits the trigger to statements that set this column. An old row with a Null can
    // still have its other fields edited; setting this one to Null is refused.
    m_db.ExecuteSqlite(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 %4")
                           .arg(q(QStringLiteral("qv_required:%1:%2:update").arg(table, column)), q(column), q(table), when));
}

bool JetDdl::hasNulls(const QString &table, const QString &column) const
{
    return m_db.QuerySqlite(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1").arg(q(table), q(column)))
               .RecordCount() > 0;
}

// Expects the table name spelled as stored, since the lookups in sqlite_master and sqlite_sequence
// compare it exactly. What hangs on the old table has to be read before the DROP and restored
// after the rename: its indexes, its counter and the triggers for required fields.
void JetDdl::rebuild(const QString &table, const QVector<RebuildColumn> &columns)
{
    const QString temp = QStringLiteral("qv_rebuild");
    QStringList indexSql;
    // Dropping the table drops its indexes, so their SQL is saved first. Indexes that SQLite
    // creates by itself have no SQL and are left out.
    const JetRecordset indexes = m_db.QuerySqlite(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = :t AND sql IS NOT NULL"),
        {{QStringLiteral("t"), table}});
    for (const auto &row : indexes.rows())
        indexSql << row.at(0).toString();
    // The sequence table exists only once some AUTOINCREMENT table has been created, and querying
    // it earlier would be an error. The value is read now because DROP TABLE deletes the table's
    // row there.
    const bool sequences = m_catalogue.tableExists(QStringLiteral("sqlite_sequence"));
    const QVariant oldSequence = sequences
        ? m_db.QuerySqlite(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = :t"), {{QStringLiteral("t"), table}})
              .rows().value(0).value(0)
        : QVariant();

    QStringList definitions, targets, sources;
    QString keptAutoIncrement;
    for (const RebuildColumn &column : columns) {
        definitions << columnSql(column.field);
        // A new column has a definition but no part in the copy, so its rows get the column's
        // default or, for an AutoIncrement, the next number.
        if (column.source.isEmpty())
            continue;
        targets << q(column.field.name);
        sources << q(column.source);
        if (column.field.type.kind() == JetColumnType::Kind::AutoIncrement)
            keptAutoIncrement = column.field.name;
    }
    m_db.ExecuteSqlite(QStringLiteral("DROP TABLE IF EXISTS %1").arg(q(temp)));
    m_db.ExecuteSqlite(QStringLiteral("CREATE TABLE %1 (%2)").arg(q(temp), definitions.join(QStringLiteral(", "))));
    // Copying in rowid order keeps the rows in sequence, so a new AutoIncrement numbers them 1, 2,
    // 3 in the order they were stored.
    m_db.ExecuteSqlite(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                           .arg(q(temp), targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")), q(table)));
    m_db.ExecuteSqlite(QStringLiteral("DROP TABLE %1").arg(q(table)));
    // The rename must not try to rewrite other schema objects.
    m_db.ExecuteSqlite(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    m_db.ExecuteSqlite(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(temp), q(table)));
    m_db.ExecuteSqlite(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    // The saved SQL names the table by its final name, and index names must be free in the whole
    // database. Both hold only after the old table is gone and the new one renamed.
    for (const QString &sql : indexSql)
        m_db.ExecuteSqlite(sql);
    // Fields that are NOT NULL need no triggers, as the column definition already refuses a Null.
    for (const RebuildColumn &column : columns) {
        if (column.field.requiredForNew && !column.field.notNull)
            requireFromNowOn(table, column.field.name);
    }
    // Empty when the AutoIncrement is new, and then the counter set by the copy already stands.
    if (!keptAutoIncrement.isEmpty()) {
        // Codes are never handed out twice: the counter keeps its highest mark.
        const qlonglong high = qMax(oldSequence.toLongLong(),
                                    m_db.QuerySqlite(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2")
                                                         .arg(q(keptAutoIncrement), q(table))).value(0, 0).toLongLong());
        const QVariantMap params{{QStringLiteral("t"), table}, {QStringLiteral("s"), high}};
        // An empty table has had no insert and so has no row in sqlite_sequence; the UPDATE then
        // changes nothing and the row is inserted instead.
        if (m_db.ExecuteSqlite(QStringLiteral("UPDATE sqlite_sequence SET seq = :s WHERE name = :t"), params) == 0)
            m_db.ExecuteSqlite(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:t, :s)"), params);
    }
}
