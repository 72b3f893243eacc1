// Entry point of the loadable extension. SQLite derives the name from the
// file name "libquorvelle_sqlite.so": sqlite3_quorvellesqlite_init.

#include "core/db/DbError.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTranslator.h"

#include <sqlite3.h>

namespace {

// Body of the SQL function jet_sql: takes a Jet statement and returns its translation as text,
// without running it. NULL gives NULL. A DbError becomes an SQL error, because a C++ exception
// must not pass through SQLite's C code.
void jetSql(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString statement = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                                sqlite3_value_bytes(argv[0]));
    try {
        QString sql;
        switch (JetTranslator::kind(statement)) {
        case JetTranslator::Kind::Plain:
            sql = JetTranslator::translate(statement);
            break;
        case JetTranslator::Kind::Crosstab: {
            // A query for the column values means that the columns depend on the data, so there is
            // no single text to return. With a fixed list, the translation needs no values from
            // outside and gets an empty list.
            if (!JetTranslator::crosstabValuesSql(statement).isEmpty())
                throw DbError(QStringLiteral("TRANSFORM sem lista IN depende dos dados: não tem texto fixo."));
            QVariantMap params;
            sql = JetTranslator::crosstabSql(statement, {}, params);
            break;
        }
        case JetTranslator::Kind::Ddl:
            throw DbError(QStringLiteral("DDL do Jet é executada pela conexão do sistema, não tem texto fixo."));
        }
        const QByteArray utf8 = sql.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is destroyed on
        // leaving the block.
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } catch (const DbError &e) {
        sqlite3_result_error(context, e.message().toUtf8().constData(), -1);
    }
}

} // namespace

// C linkage and default visibility keep the symbol under its exact name, by which the loader looks
// it up.
extern "C" __attribute__((visibility("default"))) int
sqlite3_quorvellesqlite_init(sqlite3 *db, char **, const void *)
{
    JetFunctions::registerAll(db);
    // Declared with one argument, so argv[0] exists in each call. Deterministic lets SQLite reuse
    // the result for equal input.
    return sqlite3_create_function_v2(db, "jet_sql", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, jetSql,
                                      nullptr, nullptr, nullptr);
}
