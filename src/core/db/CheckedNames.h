#pragma once

#include <QString>

class JetConnection;

// Table and column names that go into a statement come from code; they are
// checked against the catalogue first and given as the catalogue spells
// them, so that no outside text ever becomes a name. An unknown name throws
// DbError.
namespace CheckedNames {

QString Table(JetConnection &db, const QString &table);
QString Column(JetConnection &db, const QString &table, const QString &column);
// A checked name in brackets, ready for a statement.
QString BracketedTable(JetConnection &db, const QString &table);
QString BracketedColumn(JetConnection &db, const QString &table, const QString &column);

} // namespace CheckedNames
