#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Turns one Jet SQL statement into the SQLite statement that does the same.
// A statement it cannot carry over faithfully is refused with a DbError,
// never run as something else.
class JetTranslator
{
public:
    enum class Kind { Plain, Ddl, Crosstab };

    // What the connection must do with the statement (DDL goes to JetDdl,
    // crosstabs need the pivot values first).
    static Kind kind(const QString &jetSql);
    // A SELECT, INSERT, UPDATE or DELETE.
    static QString translate(const QString &jetSql);

    // TRANSFORM ... PIVOT: the statement that lists the pivot values in
    // column order, or an empty text when the statement names them (IN list).
    static QString crosstabValuesSql(const QString &jetSql);
    // The crosstab itself, one column per pivot value; the values are bound
    // as parameters added to params.
    static QString crosstabSql(const QString &jetSql, const QVariantList &pivotValues,
                               QVariantMap &params);

    // 'text' with inner quotes doubled: the one place SQL text is quoted.
    static QString quoteText(const QString &text);
    // "name" with inner quotes doubled.
    static QString quoteName(const QString &name);
    // #y/m/d h:n:s# (or the American m/d/y) as 'YYYY-MM-DD HH:MM:SS'.
    static QString dateLiteral(const QString &jetDate);
    // The collation of every text column.
    static constexpr const char *kCollation = "QUORVELLE";
};
